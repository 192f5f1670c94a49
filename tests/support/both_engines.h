#pragma once

#include "platform/sql/database.h"

#include <gtest/gtest.h>

namespace vestar {

enum class Engine { Sqlite, PostgreSql };
void PrintTo(Engine engine, std::ostream* out);

/// Gives each test an empty database, once on SQLite and once on PostgreSQL. `scripts/test` starts that server
/// and names it in VESTAR_TEST_POSTGRES; without it those cases are skipped.
///
///     struct Counters : BothEngines {
///         void prepare() override { connectDatabase(open({&dbcounters})); }
///     };
///     ON_BOTH_ENGINES(Counters);
///     TEST_P(Counters, StartAtOne) { ... }
class BothEngines : public testing::TestWithParam<Engine> {
protected:
    /// Runs before each test that is not skipped.
    virtual void prepare() {}

    /// A further connection to this test's database, in which the schema's missing tables are made.
    std::unique_ptr<Database> open(const Schema& schema = {}) const;
    /// The file or the connection text.
    const QString& location() const { return m_location; }
    bool onServer() const { return GetParam() == Engine::PostgreSql; }

private:
    void SetUp() final;
    QString m_location;
};

#define ON_BOTH_ENGINES(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Engine::Sqlite, Engine::PostgreSql),                             \
                             testing::PrintToStringParamName())

} // namespace vestar
