#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"

namespace vestar {
namespace {

// The office's server is restarted at night, with the workstations left open.
struct ClosedConnection : BothEngines {
    void prepare() override { observer = open(); }

    std::unique_ptr<Database> observer;
};
ON_BOTH_ENGINES(ClosedConnection);

TEST_P(ClosedConnection, TheNextRefreshAndSaveGoOnWithoutAWord) {
    if (!onServer())
        GTEST_SKIP() << "only a server closes a connection";
    Office office{{.location = location()}};
    const Screen list = office.open("Države");
    const int countries = list.rows();

    closeConnection(db(), *observer);
    EXPECT_EQ(list.press("cmdreload").rows(), countries);
    closeConnection(db(), *observer);
    list.press("cmdnew").fill({{"isoa2", "XK"}, {"naziv", "Kosovo"}}).press("cmdsave").close();
    EXPECT_EQ(select(drzave).where(equals(drzave.isoa2, "XK")).count(*observer), 1);
    EXPECT_EQ(list.rows(), countries + 1);
}

} // namespace
} // namespace vestar
