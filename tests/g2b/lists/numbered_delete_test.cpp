// A list refuses to delete a document that customs has numbered, also while another workstation's press is storing
// that number: the delete waits for the press and reads the number under the document's lock.

#include "data/database/db.h"
#include "import/declaration/tables.h"
#include "intrastat/declaration/tables.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/workstation.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct Kind {
    const char* name;
    const Table& header;
    const Text& reference;
    const Text& number;
    const char* told;
};

const Kind kinds[] = {
    {"transit", gdhead, gdhead.locrefnum, gdhead.movrefnum, "MRN je dodijeljen"},
    {"import", aisgdhead, aisgdhead.locrefnum, aisgdhead.movrefnum, "MRN je dodijeljen"},
    {"intrastat", insthead, insthead.declrefnum, insthead.regrefnum, "Evidencijski broj  je dodijeljen"},
};

struct NumberedDelete : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
    }

    /// A workstation deletes the document through its list while this one, as a press, gives it its number in a
    /// transaction that it ends only once the delete waits for it. Gives the questions and notices of the workstation,
    /// and whether it kept the document.
    std::pair<QStringList, bool> deleteWhileNumbering(const Kind& kind, const QString& reference) {
        const Sql document = equals(kind.reference, reference);
        Workstation deleting(*office, {"delete", kind.name, reference});
        deleting.runUntil([&] { return !deleting.reported("ready").isEmpty(); });
        {
            Transaction press(db());
            updateRows(db(), kind.header, {{kind.number.name, QString("26HR0300000000017")}}, document);
            deleting.write("go\n");
            deleting.runUntilItWaitsForUs();
            EXPECT_EQ(deleting.state(), QProcess::Running) << deleting.log();
            press.commit();
        }
        EXPECT_TRUE(deleting.finish()) << deleting.log();
        return {deleting.reported("asked"), !deleting.reported("kept").isEmpty()};
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
};
ON_BOTH_ENGINES(NumberedDelete);

TEST_P(NumberedDelete, ADocumentNumberedWhileItsDeleteWaitedIsKept) {
    int n = 0;
    for (const Kind& kind : kinds) {
        const QString reference = QString("47182059363260000000%1").arg(++n, 2, 10, QChar('0'));
        insertRow(db(), kind.header, {{kind.reference.name, reference}});
        const auto [asked, kept] = deleteWhileNumbering(kind, reference);
        EXPECT_THAT(asked, ElementsAre(Holds(kind.told))) << kind.name;
        EXPECT_TRUE(kept) << kind.name;
        EXPECT_TRUE(select(kind.header).where(equals(kind.reference, reference)).exists(db())) << kind.name;
    }
}

} // namespace
} // namespace vestar
