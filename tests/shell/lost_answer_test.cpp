#include "data/database/db.h"
#include "framework/context/app.h"
#include "import/declaration/tables.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/code_lists/tables.h"
#include "master/office/tables.h"
#include "master/partners/tables.h"
#include "platform/sql/select.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/register_records.h"
#include "support/server_ends.h"
#include "support/silent_server.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"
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
    expectLoggedError("server closed the connection unexpectedly");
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

// Where the server is still committing the save when the look has waited its time, the save says only that it is not
// yet known whether it was stored, and that the next save looks first: the server answers, and is not told as gone.
// The next finds it stored, and stores nothing twice.
TEST_P(LostAnswers, ASaveStillInProgressOnTheServerIsLookedForByTheNext) {
    if (!onServer())
        GTEST_SKIP() << "only a server keeps a commit in progress";
    SilentServer way(location());
    Office office{{.rows = Rows::Sample, .location = way.location()}};
    const Screen editor = copiedDeclaration(office);
    expectLoggedError("lock timeout");
    expectLoggedError("još ne zna jesu li podaci snimljeni");
    {
        AnswerLoss loss(db(), location(), {}, [&] { way.cut(); });
        script().expectMessage("Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj to snimanje još "
                               "nije dovršio, pa se još ne zna jesu li podaci snimljeni. Snimite ponovno malo kasnije: "
                               "najprije će se provjeriti jesu li podaci snimljeni, pa neće biti snimljeni dvaput.");
        editor.press("cmdsave");
        ASSERT_TRUE(loss.happened());
        script().finish();
    }
    EXPECT_EQ(copiesStored(), oneCopy);
    EXPECT_TRUE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    editor.key("Ctrl+S");
    EXPECT_EQ(copiesStored(), oneCopy);
    expectSaved(editor);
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

// A save whose commit was closed before it was stored, while the server could not be asked, is not found in another
// workstation's one save of the same document, however alike what that wrote, the raised version among it: the next
// save stores it anew and so meets the other's save, as any save over another's does, and nothing of the other's
// is taken as its own or written over unseen.
TEST_P(LostAnswers, ASaveThatWasNotStoredIsNotFoundInAnotherWorkstationsSave) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    OwnLogin login(*observer, location());
    Office office{{.rows = Rows::Sample, .location = login.location()}};
    expectLoggedError("server closed the connection unexpectedly");
    expectLoggedError("prekinuta je upravo pri snimanju");
    // A transit declaration as it is stored, by its LRN.
    const auto transit = [&](const QString& lrn) {
        return select(gdhead).where(equals(gdhead.locrefnum, lrn)).first(*observer).value();
    };
    const auto transitStored = [&](const Record& read) {
        const Record head = transit(read[gdhead.locrefnum]);
        return QString("%1, %2, %3 items")
            .arg(head[gdhead.idtrmdep], head[gdhead.declplace])
            .arg(select(gditem).where(equals(gditem.puq_id, head[gdhead.uq_id])).count(*observer));
    };
    // Another workstation's one save of the declaration, with `change` of it made first.
    const auto otherSave = [&](const std::function<void(DeclarationModel&)>& change) {
        return [&, change](const Record& read) {
            DataSession elsewhere;
            DeclarationModel other(elsewhere, declarationSources());
            ASSERT_TRUE(other.dataRead(gdhead, {{gdhead.uq_id, read[gdhead.uq_id]}}));
            change(other);
            ASSERT_TRUE(other.dataSave()) << qPrintable(other.lastError());
        };
    };
    const auto otherHeader = [&](const Record& values) {
        return otherSave([values](DeclarationModel& other) { other.cursor().assign(values); });
    };
    const auto importStored = [&](const Record& read) {
        QStringList goods;
        for (const Record& item : select(aisgditem)
                                      .where(equals(aisgditem.pcguid, read[aisgdhead.cguid]))
                                      .orderBy(aisgditem.uq_id)
                                      .rows(*observer))
            goods << item[aisgditem.goodsdesc];
        return select(aisgdhead)
                   .where(equals(aisgdhead.uq_id, read[aisgdhead.uq_id]))
                   .first(*observer)
                   .value()[aisgdhead.declplace] +
               ": " + goods.join(", ");
    };
    const Record imported = select(aisgdhead).where(equals(aisgdhead.comrefnum, "UV-2")).first(*observer).value();
    const QString firstLrn = office.open("NCTS").cell("LRN");
    const Record three = transit(firstLrn);
    const auto sample = [&](const char* reference) {
        return select(gdhead).where(equals(gdhead.commrefnum, reference)).first(*observer).value();
    };
    const auto lorryAndPlace = [](const Screen& editor) {
        editor.fill({{"idtrmdep", "ZG 1111-AA"}, {"declplace", "Sesvete"}});
    };
    const auto save = [](const Screen& editor) { editor.key("Ctrl+S"); };
    const struct {
        const char* name;
        Record read;
        std::function<void(const Screen&)> change; ///< what the operator changes; the commit of its save is closed
        std::function<void(const Record&)> other;  ///< another workstation's save meanwhile
        std::function<void(const Screen&)> next;   ///< the operator's next save
        QString expected;
    } transitCases[] = {
        {"a header whose same values another saved", sample("UZ-3"), lorryAndPlace,
         otherHeader({{gdhead.idtrmdep, "ZG 1111-AA"}, {gdhead.declplace, "Sesvete"}}), save, "ZG 1111-AA, Sesvete"},
        {"a header whose other values another saved", sample("UZ-4"), lorryAndPlace,
         otherHeader({{gdhead.idtrmdep, "ZG8841-GČ"}, {gdhead.declplace, "Split"}}), save, "ZG8841-GČ, Split"},
        {"an item removed, which another removed too, with the lorry that it set", three,
         [](const Screen& editor) {
             editor.page("pgview").within("grid1").select(0);
             script().answer("obrisati stavku", "Da");
             editor.press("cmditemdelete");
         },
         otherSave([](DeclarationModel& other) {
             other.cursor(gditem).first();
             other.removeRow(gditem);
             other.numberItems();
             other.cursor().assign(other.totals());
             other.cursor().set(gdhead.idtrmdep, "ZG 2222-BB");
         }),
         [](const Screen& editor) { editor.fill("pghead/idtrmdep", "ZG 1111-AA").key("Ctrl+S"); },
         QString("ZG 2222-BB, %1, 2 items").arg(three[gdhead.declplace])},
    };
    const auto run = [&](const char* table, const Screen& editor, const std::function<void(const Screen&)>& change,
                         const std::function<void()>& other, const std::function<void(const Screen&)>& next,
                         const char* refused) {
        change(editor);
        script().finish();
        {
            ServerEnds ends(*observer, table, {.operation = "UPDATE", .atCommit = true, .closing = true});
            login.refuse();
            script().expectMessage("ne zna jesu li podaci snimljeni");
            // Among the items Ctrl+S saves only the item: the document is saved from its own fields.
            editor.key("Alt+1, Ctrl+S");
            EXPECT_EQ(ends.ended(), 1);
            script().finish();
        }
        login.admit();
        other();
        script().answer(refused, "Ne");
        next(editor);
        script().finish();
        EXPECT_TRUE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    };
    for (const auto& [name, read, change, other, next, expected] : transitCases) {
        SCOPED_TRACE(name);
        const Screen editor = office.open("NCTS").select("LRN", read[gdhead.locrefnum]).press("cmdedit");
        const QString before = transitStored(read);
        run(
            "gdhead", editor, change, [&] { other(read); }, next, "Prijavu je u međuvremenu promijenio drugi korisnik");
        // What the other stored, with the items that it left.
        EXPECT_EQ(transitStored(read),
                  expected.count(", ") == 1 ? expected + ", " + before.section(", ", 2) : expected);
    }
    {
        SCOPED_TRACE("an import declaration's place, which another saved too, and then an item");
        const QString before = importStored(imported);
        const Screen editor =
            office.open("AIS - pregled").select("LRN", imported[aisgdhead.locrefnum]).press("cmdedit");
        run(
            "aisgdhead", editor, [](const Screen& shown) { shown.fill("ctldeclplace", "Sesvete"); },
            [&] {
                updateRows(
                    *observer, aisgdhead,
                    {{aisgdhead.declplace, "Sesvete"}, {aisgdhead.docversion, imported[aisgdhead.docversion] + 1}},
                    equals(aisgdhead.uq_id, imported[aisgdhead.uq_id]));
            },
            [](const Screen& shown) {
                shown.page("pgitem").press("cmditemedit").fill("fldgoodsdesc", "Vijci").key("Ctrl+S");
            },
            "Deklaraciju je u međuvremenu promijenio drugi korisnik");
        EXPECT_EQ(importStored(imported), "Sesvete: " + before.section(": ", 1));
    }
    {
        SCOPED_TRACE("an invoice's emptied line, which another dropped too, with the place that it set");
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
        const Record invoice = storeInvoice("GOT", {{{invitem.amounts.tekst, QString("Carinsko posredovanje")},
                                                     {invitem.amounts.iznbp, 10_d},
                                                     {invitem.amounts.por_stopa, 25_d}},
                                                    {{invitem.amounts.tekst, QString("Vaganje")},
                                                     {invitem.amounts.iznbp, 20_d},
                                                     {invitem.amounts.por_stopa, 25_d}}});
        const auto invoiceStored = [&] {
            const Record head =
                select(invhead).where(equals(invhead.uq_id, invoice[invhead.uq_id])).first(*observer).value();
            QStringList lines;
            for (const Record& line : select(invitem)
                                          .where(equals(invitem.pcguid, invoice[invhead.cguid]))
                                          .orderBy(invitem.uq_id)
                                          .rows(*observer))
                lines << line[invitem.amounts.tekst];
            return head[invhead.docplace] + ": " + lines.join(", ");
        };
        const Screen editor = office.open("Računi").select("Račun br.", invoice[invhead.docrefnum]).press("cmdedit");
        run(
            "invhead", editor,
            [](const Screen& shown) {
                shown.within("pgitem")
                    .page("Pregled")
                    .select(0)
                    .press("cmditemedit")
                    .fill({{"sifra", ""}, {"tekst", ""}, {"iznbp", ""}})
                    .press("cmditemsave");
            },
            [&] {
                DataSession elsewhere;
                InvoiceModel other(elsewhere, invoiceSources());
                ASSERT_TRUE(other.dataRead(invhead, {{invhead.uq_id, invoice[invhead.uq_id]}}));
                other.cursor(invitem).first();
                other.removeRow(invitem);
                other.cursor().set(invhead.docplace, "Split");
                ASSERT_TRUE(other.dataSave()) << qPrintable(other.lastError());
            },
            [](const Screen& shown) { shown.page("Ostalo").fill("docplace", "Zadar").key("Ctrl+S"); },
            "Račun je u međuvremenu promijenio drugi korisnik");
        EXPECT_EQ(invoiceStored(), "Split: Vaganje");
    }
}

// A row without a version whose save stood is the saved one.
TEST_P(LostAnswers, AChangedCountryThatWasStoredIsTheSavedOne) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    Office office{{.location = location()}};
    const Screen list = office.open("Države");
    const Screen editor = list.select("Naziv", "Hrvatska").press("cmdedit");
    editor.fill({{"naziv", "Republika Hrvatska"}});
    {
        AnswerLoss loss(db(), location());
        editor.key("Ctrl+S");
        ASSERT_TRUE(loss.happened());
    }
    EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
    editor.fill({{"naziv", "Hrvatska"}}).key("Ctrl+S");
    EXPECT_EQ(select(drzave).where(equals(drzave.naziv, "Hrvatska")).count(*observer), 1);
    EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
}

// A row without a version whose save stood, its answer lost while the server could not be asked, is found stood by
// the next save, though another workstation has set the row back meanwhile: the change is not written again over the
// other's, and the editor holds it as stored.
TEST_P(LostAnswers, AChangeOfARowWithoutAVersionThatStoodIsNotWrittenAgain) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    OwnLogin login(*observer, location());
    Office office{{.rows = Rows::Sample, .location = login.location()}};
    expectLoggedError("server closed the connection unexpectedly");
    expectLoggedError("ne zna jesu li podaci snimljeni");
    for (const auto& [name, open, table, column, row, typed] : registerRecords()) {
        SCOPED_TRACE(name);
        const Record before = select(table).where(row).first(*observer).value();
        const Sql stored = equals(table.uq_id, before.at(table.uq_id.name));
        const auto now = [&] { return select(table).where(stored).first(*observer).value().at(column.name).text(); };
        const Screen editor = open(office);
        editor.fill(column.name, typed);
        {
            AnswerLoss loss(db(), location(), table.layoutName());
            login.refuse();
            script().expectMessage(outcomeNotKnown);
            editor.key("Ctrl+S");
            ASSERT_TRUE(loss.happened());
            script().finish();
        }
        EXPECT_EQ(now(), typed);
        updateRows(*observer, table, {{column.name, before.at(column.name)}}, stored);
        login.admit();
        editor.key("Ctrl+S");
        EXPECT_EQ(now(), before.at(column.name).text()) << "the other's stays";
        EXPECT_EQ(editor.text(column.name), typed);
        EXPECT_FALSE(editor.caption().startsWith("* ")) << qPrintable(editor.caption());
        editor.close();
    }
}

// An item removed from the screen after a save whose outcome was not known is removed by the next save, which finds
// that the first stood.
TEST_P(LostAnswers, AnItemRemovedAfterAnUnknownSaveIsRemovedByTheNext) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    OwnLogin login(*observer, location());
    Office office{{.rows = Rows::Sample, .location = login.location()}};
    const Screen editor = copiedDeclaration(office);
    expectLoggedError("server closed the connection unexpectedly");
    expectLoggedError("ne zna jesu li podaci snimljeni");
    {
        AnswerLoss loss(db(), location());
        login.refuse();
        script().expectMessage("ne zna jesu li podaci snimljeni");
        editor.press("cmdsave");
        ASSERT_TRUE(loss.happened());
    }
    EXPECT_EQ(copiesStored(), oneCopy);
    editor.page("pgview").within("grid1").select(1);
    script().answer("obrisati stavku", "Da");
    editor.press("cmditemdelete");
    login.admit();
    editor.key("Alt+1, Ctrl+S");
    EXPECT_TRUE(copiesStored().startsWith("1 headers: 2 items ")) << qPrintable(copiesStored());
    EXPECT_EQ(editor.page("pgview").within("grid1").rows(), 2);
    expectSaved(editor);
}

// A list's delete is found by its mark: where it stood, it is done; where it was not stored, it is done
// again; where the server cannot be asked, the operator is told only that.
TEST_P(LostAnswers, AListsDeleteIsFoundByItsMark) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    OwnLogin login(*observer, location());
    Office office{{.rows = Rows::Sample, .location = login.location()}};
    const Screen list = office.open("NCTS");
    const QList<Record> unsent = select(gdhead).where(isBlank(gdhead.movrefnum)).orderBy(gdhead.uq_id).rows(*observer);
    ASSERT_GE(unsent.size(), 2);
    const QString unknown = "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj još nije dostupan "
                            "pa se ne zna jesu li podaci snimljeni.";
    // The first declaration outlives the delete whose outcome is not known.
    const struct {
        const char* name;
        int declaration;
        bool stored;  ///< the server stores the commit, else it closes the connection before
        bool unasked; ///< new connections are refused meanwhile
        bool gone;
    } cases[] = {
        {"not known", 0, false, true, false},
        {"stored", 0, true, false, true},
        {"not stored", 1, false, false, true},
    };
    for (const auto& [name, declaration, stored, unasked, gone] : cases) {
        SCOPED_TRACE(name);
        const Record& head = unsent[declaration];
        list.select("LRN", head[gdhead.locrefnum]);
        std::optional<AnswerLoss> loss;
        std::optional<ServerEnds> ends;
        if (stored)
            loss.emplace(db(), location());
        else
            ends.emplace(*observer, "gdhead", Ending{.operation = "DELETE", .atCommit = true, .closing = true});
        if (unasked) {
            login.refuse();
            expectLoggedError("server closed the connection unexpectedly");
            expectLoggedError(unknown);
        }
        script().answer("obrisati", "Da");
        if (unasked)
            script().expectMessage(unknown);
        list.press("cmddelete");
        EXPECT_TRUE(loss ? loss->happened() : ends->ended() == 1);
        if (unasked) {
            EXPECT_EQ(script().asked.last().text, unknown);
        }
        login.admit();
        const Sql document = equals(gdhead.uq_id, head[gdhead.uq_id]);
        EXPECT_EQ(select(gdhead).where(document).exists(*observer), !gone);
        EXPECT_EQ(select(gditem).where(equals(gditem.puq_id, head[gdhead.uq_id])).exists(*observer), !gone);
        EXPECT_EQ(list.column("LRN").contains(head[gdhead.locrefnum]), !gone);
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
        editor.key("Alt+1, Ctrl+S");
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
