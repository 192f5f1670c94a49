#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/invoices/tables.h"
#include "platform/sql/select.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/server_ends.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// The server takes a save's commit, and the connection ends before the workstation hears so: the save finds on a new
// connection what became of it, from the rows that only it wrote, and stores nothing twice.
struct LostAnswers : BothEngines {
    void prepare() override { observer = open(); }

    /// The NCTS list, and an editor with a copy of its first declaration, not yet saved.
    Screen copiedDeclaration(Office& office) {
        list.emplace(office.open("NCTS"));
        original = select(gdhead).where(equals(gdhead.locrefnum, list->cell("LRN"))).first(*observer).value();
        before = select(gdhead).orderByDescending(gdhead.uq_id).first(*observer).value()[gdhead.uq_id];
        script().expectMessage("Prijava ima 3 imenovanja");
        return list->key("Ctrl+U");
    }

    /// "headers: items kg" of the declarations stored since the copy was made.
    QString copiesStored() {
        const Sql copies = greaterThan(gdhead.uq_id, before);
        QStringList each;
        for (const Record& head : select(gdhead).where(copies).orderBy(gdhead.uq_id).rows(*observer)) {
            const Sql items = equals(gditem.pcguid, head[gdhead.cguid]);
            Decimal mass;
            for (const Record& item : select(gditem).where(items).rows(*observer))
                mass += item[gditem.grossmass];
            each << QString("%1 items %2 kg (%3 kg on the header)")
                        .arg(select(gditem).where(items).count(*observer))
                        .arg(mass.toString(0), head[gdhead.totalgrossmass].toString(0));
        }
        return QString("%1 headers: ").arg(each.size()) + each.join(", ");
    }

    /// As after a save: the declaration's LRN, stored and shown, and no unsaved change.
    void expectSaved(const Screen& editor) {
        const Record copy = select(gdhead).orderByDescending(gdhead.uq_id).first(*observer).value();
        EXPECT_GT(copy[gdhead.uq_id], before);
        EXPECT_EQ(editor.text("locrefnum"), QString(copy[gdhead.locrefnum]));
        EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    }

    std::unique_ptr<Database> observer;
    std::optional<Screen> list;
    Record original;
    qint64 before = 0;
};
ON_BOTH_ENGINES(LostAnswers);

const QString oneCopy = "1 headers: 3 items 19720 kg (19720 kg on the header)";

TEST_P(LostAnswers, ACopiedDeclarationThatWasStoredIsTheSavedOne) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    Office office{{.rows = Rows::Sample, .location = location()}};
    const Screen editor = copiedDeclaration(office);
    {
        AnswerLoss loss(db(), location());
        editor.press("cmdsave");
        ASSERT_TRUE(loss.happened());
    }
    EXPECT_EQ(copiesStored(), oneCopy);
    expectSaved(editor);
    editor.key("Ctrl+S");
    EXPECT_EQ(copiesStored(), oneCopy);
    expectSaved(editor);
}

// Where the server cannot be asked yet, the save says so; every next save looks first, and once the server answers,
// the one stored is the saved one, with what the operator changed meanwhile stored by that same save. Each press,
// that save's and another window's meanwhile, tells its words as it ends.
TEST_P(LostAnswers, ASaveWhoseOutcomeCannotBeFoundOutIsLookedForByTheNext) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    OwnLogin login(*observer, location());
    Office office{{.rows = Rows::Sample, .location = login.location()}};
    const Screen editor = copiedDeclaration(office);
    const Screen closing = office.open("Zaključenje blagajne");
    expectLoggedError("not permitted to log in");
    expectLoggedError("ne zna jesu li podaci snimljeni");
    const QString unsure = "ne zna jesu li podaci snimljeni. Kad poslužitelj opet bude dostupan, snimite ponovno: "
                           "najprije će se provjeriti jesu li podaci snimljeni";
    {
        AnswerLoss loss(db(), location());
        login.refuse();
        script().expectMessage(unsure);
        editor.press("cmdsave");
        ASSERT_TRUE(loss.happened());
        script().finish();
    }
    EXPECT_EQ(copiesStored(), oneCopy);
    EXPECT_TRUE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    script().expectMessage("Računi nisu odabrani, pa nije napravljen nijedan blagajnički dokument.");
    closing.fill("fldinclinv", false).press("cmddo");
    script().finish();
    script().expectMessage(unsure);
    editor.key("Ctrl+S");
    script().finish();
    EXPECT_EQ(copiesStored(), oneCopy);

    editor.fill({{"idtrmdep", "ZG 4417-AB"}});
    login.admit();
    editor.key("Ctrl+S");
    EXPECT_EQ(copiesStored(), oneCopy);
    expectSaved(editor);
    EXPECT_EQ(editor.text("idtrmdep"), "ZG 4417-AB");
    const Record copy = select(gdhead).orderByDescending(gdhead.uq_id).first(*observer).value();
    EXPECT_EQ(copy[gdhead.idtrmdep], "ZG 4417-AB");
}

// Where the connection goes before the commit is stored, at the commit or before it, nothing is, and the save done
// again stores the declaration once.
TEST_P(LostAnswers, ACopiedDeclarationThatWasNotStoredIsStoredOnceByTheNextSave) {
    if (!onServer())
        GTEST_SKIP() << "only a server closes a connection";
    Office office{{.rows = Rows::Sample, .location = location()}};
    const struct {
        const char* name;
        bool atCommit;
        const char* told;
    } cases[] = {
        {"at the commit", true, "pokazala je da podaci nisu snimljeni, pa posao možete ponoviti"},
        {"before the commit", false, "prekinuta je usred posla, pa od njega ništa nije snimljeno"},
    };
    for (const auto& [name, atCommit, told] : cases) {
        SCOPED_TRACE(name);
        expectLoggedError(told);
        const Screen editor = copiedDeclaration(office);
        {
            ServerEnds ends(*observer, "gdhead", {.operation = "INSERT", .atCommit = atCommit, .closing = true});
            script().expectMessage(told);
            editor.press("cmdsave");
            EXPECT_EQ(ends.ended(), 1);
        }
        EXPECT_EQ(copiesStored(), "0 headers: ");
        EXPECT_TRUE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
        editor.key("Ctrl+S");
        EXPECT_EQ(copiesStored(), oneCopy);
        expectSaved(editor);
        editor.close();
        deleteRows(*observer, gditem, greaterThan(gditem.puq_id, before));
        deleteRows(*observer, gdhead, greaterThan(gdhead.uq_id, before));
    }
}

// A cash invoice of a declaration keeps the one number of its premises' sequence that its save took.
TEST_P(LostAnswers, ACashInvoiceThatWasStoredKeepsItsOneNumber) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    Office office{{.rows = Rows::Sample, .location = location()}};
    app().ou.accntcode = "ZG1";
    app().device.fisdevcode = "2";
    deleteRows(db(), invitem, Sql("1 = 1"));
    deleteRows(db(), invhead, Sql("1 = 1"));
    const Record declaration = select(gdhead).where(equals(gdhead.commrefnum, "UZ-3")).first(db()).value();
    const Screen editor = office.open("NCTS").select("LRN", declaration[gdhead.locrefnum]).press("RAČUN");
    editor.page("Račun").choose("doctype", "Gotovinski račun").key("Tab");
    editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
    const auto stored = [&] {
        QStringList numbers;
        for (const Record& head : select(invhead).orderBy(invhead.uq_id).rows(*observer))
            numbers << head[invhead.docrefnum] + " " + head[invhead.cguid];
        return numbers;
    };
    {
        AnswerLoss loss(db(), location());
        editor.key("Ctrl+S");
        ASSERT_TRUE(loss.happened());
    }
    const QStringList once = stored();
    ASSERT_EQ(once.size(), 1);
    EXPECT_TRUE(once.first().startsWith("1/ZG1/2 ")) << qPrintable(once.first());
    EXPECT_EQ(editor.text("docrefnum"), "1/ZG1/2");
    EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    editor.key("Ctrl+S");
    EXPECT_EQ(stored(), once);
}

} // namespace
} // namespace vestar
