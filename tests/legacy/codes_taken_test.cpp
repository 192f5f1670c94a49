#include "app/printing/tables.h"
#include "data/database/db.h"
#include "legacy/install.h"
#include "legacy/lookups/order_mark_box.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct CodesTaken : BothEngines {};
ON_BOTH_ENGINES(CodesTaken);

// A code that the operator types and that another row holds already, stored here or by another workstation, is told
// in words that say so, and the other row stays alone.
TEST_P(CodesTaken, ACodeThatAnotherRowHoldsIsToldThatItIsTaken) {
    Office office{{.module = addLegacyTables, .location = location()}};
    const auto workstation = open();
    const struct {
        const Table& table;
        const Text& code;
        const char* value;
        const char* told;
    } cases[] = {
        {obrasci, obrasci.id_obr, "RACUN", "Obrazac s tom šifrom već postoji."},
        {oznal, oznal.oz_nal, "RN", "Nalog s tom oznakom već postoji."},
    };
    for (const auto& [table, code, value, told] : cases) {
        SCOPED_TRACE(told);
        for (Database* first : {workstation.get(), &db()}) {
            insertRow(*first, table, {{code, value}});
            try {
                insertRow(db(), table, {{code, value}});
                ADD_FAILURE() << "stored";
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.message(), QString(told));
                EXPECT_EQ(error.kind(), DatabaseError::Kind::RecordRefused);
            }
            EXPECT_EQ(select(table).where(equals(code, value)).count(db()), 1);
            deleteRows(db(), table, equals(code, value));
        }
    }
}

} // namespace
} // namespace vestar
