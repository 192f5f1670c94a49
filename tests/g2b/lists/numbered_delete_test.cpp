// A list refuses to delete a document that customs has numbered, also while another workstation's press is storing
// that number: the delete waits for the press and reads the number under the document's lock. What it tells, it
// tells once that lock is gone.

#include "data/database/db.h"
#include "import/declaration/tables.h"
#include "intrastat/declaration/tables.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/screen.h"
#include "support/server_ends.h"
#include "support/workstation.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct Kind {
    const char* name;
    const char* list;
    const Table& header;
    const Text& reference;
    const Text& number;
    const char* told;
};

const Kind kinds[] = {
    {"transit", "NCTS", gdhead, gdhead.locrefnum, gdhead.movrefnum, "MRN je dodijeljen"},
    {"import", "AIS - pregled", aisgdhead, aisgdhead.locrefnum, aisgdhead.movrefnum, "MRN je dodijeljen"},
    {"intrastat", nullptr, insthead, insthead.declrefnum, insthead.regrefnum, "Evidencijski broj  je dodijeljen"},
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
            EXPECT_TRUE(deleting.runUntilItWaitsForUs()) << deleting.log();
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
        EXPECT_THAT(asked, ElementsAre(Holds("obrisati dokument"), Holds(kind.told))) << kind.name;
        EXPECT_TRUE(kept) << kind.name;
        EXPECT_TRUE(select(kind.header).where(equals(kind.reference, reference)).exists(db())) << kind.name;
    }
}

// The refusal of a delete is told with no transaction open (the prompts of the tests fail a question asked inside
// one): on a server, another workstation's press of the document would wait until the operator closed the message,
// and on SQLite every other workstation's write would fail.
TEST_P(NumberedDelete, ARefusalIsToldOnceTheDocumentsLockIsGone) {
    int n = 0;
    for (const Kind& kind : kinds) {
        if (!kind.list)
            continue;
        SCOPED_TRACE(kind.name);
        const QString reference = QString("47182059363260000001%1").arg(++n, 2, 10, QChar('0'));
        insertRow(db(), kind.header, {{kind.reference.name, reference}});
        const Screen list = office->open(kind.list).select("LRN", reference);
        const Screen editor = list.press("cmdedit");
        script().answer("obrisati dokument", "Da");
        script().expectMessage(QString("Dokument je otvoren u prozoru \"%1\"").arg(editor.caption()));
        list.press("cmddelete");
        EXPECT_TRUE(select(kind.header).where(equals(kind.reference, reference)).exists(db()));
        editor.close();
        list.close();
    }
}

// The server ends the delete so that another workstation can go on, at its commit or at the model's delete of the
// header or of its items, and the delete is done again: each try deletes the document chosen, the one beside it stays,
// and the list stands on the row before only once the delete stands. The operator is asked once and told nothing.
// Where the server ends every try, the document chosen stays stored, the list still stands on it, and the operator is
// told why once.
TEST_P(NumberedDelete, ADeleteThatTheServerEndsIsDoneAgainOnTheDocumentChosen) {
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    struct Listed {
        const Kind& kind;
        const char* module; ///< of the list
        const char* column;
        const Table& items;
    };
    const Listed lists[] = {
        {kinds[0], "ncts", "LRN", gditem}, {kinds[1], "ais", "LRN", aisgditem}, {kinds[2], "inst", "Broj", institem}};
    // Closed at its commit before it is stored, the delete finds its rows still there and is done again; stored and
    // its answer lost, it finds them gone and stands, with nothing told.
    struct Case {
        const char* name;
        bool ofItems;
        Ending ending;
        bool answerLost = false;
    };
    const Case cases[] = {
        {"at its commit", false, {.operation = "DELETE", .sqlState = "40001", .atCommit = true}},
        {"at the header's delete", false, {.operation = "DELETE"}},
        {"at its items' delete", true, {.operation = "DELETE"}},
        {"at every try", false, {.operation = "DELETE", .times = stepAttempts}},
        {"at its commit at every try",
         false,
         {.operation = "DELETE", .times = stepAttempts, .sqlState = "40001", .atCommit = true}},
        {"closed at its commit", false, {.operation = "DELETE", .atCommit = true, .closing = true}},
        {"its answer lost", false, {.times = 0}, true},
    };
    int n = 0;
    for (const Listed& listed : lists) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(listed.kind.name) + ", " + each.name);
            // The list orders by the reference, the higher first: the other one stands before the one chosen.
            const QString chosen = QString("471820593632600000%1%2").arg(++n, 2, 10, QChar('0')).arg(1);
            const QString other = QString("471820593632600000%1%2").arg(n, 2, 10, QChar('0')).arg(2);
            for (const QString& reference : {other, chosen}) {
                const qint64 id = insertRow(db(), listed.kind.header, {{listed.kind.reference.name, reference}});
                const Record header =
                    select(listed.kind.header).where(equals(listed.kind.header.uq_id, id)).first(db()).value();
                insertRow(db(), listed.items, {{"pcguid", header.value("cguid")}, {"puq_id", id}});
            }
            const Screen list = office->openComponent("viewer", listed.module).select(listed.column, chosen);
            const bool stands = each.ending.times < stepAttempts;
            {
                ServerEnds ends(db(), (each.ofItems ? listed.items : listed.kind.header).layoutName(), each.ending);
                std::optional<AnswerLoss> loss;
                if (each.answerLost)
                    loss.emplace(db(), location(), listed.kind.header.layoutName());
                script().answer("obrisati dokument", "Da");
                if (!stands) {
                    expectLoggedError("prekinuo je");
                    script().expectMessage("prekinuo je");
                }
                list.press("cmddelete");
                EXPECT_EQ(ends.ended(), each.ending.times);
                EXPECT_EQ(loss && loss->happened(), each.answerLost);
            }
            EXPECT_EQ(select(listed.kind.header).where(equals(listed.kind.reference, chosen)).exists(db()), !stands);
            EXPECT_TRUE(select(listed.kind.header).where(equals(listed.kind.reference, other)).exists(db()));
            EXPECT_EQ(list.cell(listed.column), stands ? other : chosen);
            list.close();
        }
    }
}

} // namespace
} // namespace vestar
