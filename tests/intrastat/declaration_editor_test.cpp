/*
 * Drives the declaration screens as an operator would, by pressing buttons and keys, filling
 * fields and answering prompts, and compares what the form shows with what the tables hold. Most
 * tests start from compiled(), which leaves a compiled but unsaved declaration of two items on
 * screen. Answers, expected messages and dialog handlers have to be set up before the action that
 * calls for them. The last tests use the sample office instead, since they need its tariff of
 * commodity codes.
 */
#include "source_invoices.h"

#include "data/database/db.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/partners/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

#include <QPushButton>

namespace vestar {
namespace {

inline constexpr char unitTin[] = "HR12345678903";

/// A firm in the partner register with two invoices of March 2013 that it bought from Austria in kuna: screws and
/// nuts on one, DAP, and more screws on the other, which the compilation sums into one item with the first.
struct DeclarationEditor : testing::Test {
    Office office{{.edition = "MIRDAN"}};

    // The base data is stored before a test opens any screen. Header values shared by both
    // invoices sit in one record, and each invoice merges its own number into a copy.
    DeclarationEditor() {
        registerFirm("Vijak d.o.o.", "VIJAK", "12345678903", "Karlovac");
        const Record arrival{{"customertin", unitTin}, {"ctydestcode", "HR"},  {"ctydispexpcode", "AT"},
                             {"transactcode", "11"},   {"transmeancode", "3"}, {"dlvtermcode", "DAP"},
                             {"dlvplacecode", "1"},    {"cid_val", "HRK"},     {"docdate", QDate(2013, 3, 14)}};
        invoice(Record(arrival).merge({{"docrefnum", "B-7"}}), {{{"itemnum", "   1"},
                                                                 {"commodcode", "7318159000"},
                                                                 {"ctyorigcode", "AT"},
                                                                 {"nettoamount", 1000_d},
                                                                 {"nettomass", 25_d},
                                                                 {"goodsdesc", "Vijci"}},
                                                                {{"itemnum", "   2"},
                                                                 {"commodcode", "7318160000"},
                                                                 {"ctyorigcode", "AT"},
                                                                 {"nettoamount", 400_d},
                                                                 {"nettomass", 5_d},
                                                                 {"goodsdesc", "Matice"}}});
        // Code, origin and the header's terms equal those of the first line of B-7, so the two
        // lines sum into one item of 25 + 3 = 28 kg. Changing one of them here could split that
        // item and upset the counts in the tests.
        invoice(Record(arrival).merge({{"docrefnum", "B-9"}}), {{{"itemnum", "   1"},
                                                                 {"commodcode", "7318159000"},
                                                                 {"ctyorigcode", "AT"},
                                                                 {"nettoamount", 200_d},
                                                                 {"nettomass", 3_d},
                                                                 {"goodsdesc", "Vijci"}}});
    }

    static void invoice(const Record& values, const QList<Record>& lines) { storeSourceInvoice(values, lines); }

    /// A new declaration for the firm's March 2013 arrivals, compiled.
    Screen compiled() {
        // The rebuild takes unit, period and flow from the form, so these are filled in before it
        // is pressed. The returned screen is unsaved; a test that needs stored rows presses
        // "cmdsave" itself.
        const Screen editor = office.open("Intrastat obrasci").press("cmdnew");
        editor.fill({{"psipartytype", "Sl. unos"},
                     {"psipartyname", "Vijak d.o.o."},
                     {"psipartytin", unitTin},
                     {"refpermonth", "03"},
                     {"refperyear", "2013"},
                     {"goodsflowdir", "1 - Prijem"},
                     {"typeofdecl", "I - Izvorni obrazac"}});
        return editor.press("cmdrebuild");
    }

    // Sorting by key gives the rows a fixed order, so tests can address them by index. Rows of all
    // declarations are returned, which is why counts double after a copy.
    static QList<Record> storedItems() { return select(institem).orderBy(institem.uq_id).rows(db()); }
};

TEST_F(DeclarationEditor, ANewDeclarationOpensOnItsHeaderWithWhatCannotBeTyped) {
    // The clock is set before the screen opens, because the list of years and the preset year
    // depend on it.
    setNow({{2031, 5, 6}, {9, 0}});
    const Screen editor = office.open("Intrastat obrasci").press("cmdnew");
    EXPECT_EQ(editor.pages(), (QStringList{"Osnovni podaci", "Računi", "Stavke"}));
    EXPECT_EQ(editor.currentPage(), "Osnovni podaci");
    for (const char* shown :
         {"regrefnum", "totalnumitems", "totalnettomass", "totalgoodsinvvalue", "totalgoodsstatvalue"})
        EXPECT_FALSE(editor.enabled(shown)) << shown;
    // The years run up to the current one, which a new declaration takes.
    const QStringList years = editor.entries("refperyear");
    EXPECT_EQ(years.first(), "2013");
    EXPECT_EQ(years.last(), "2031");
    EXPECT_EQ(editor.text("refperyear"), "2031");
    EXPECT_EQ(editor.entries("typeofdecl"),
              (QStringList{"", "I - Izvorni obrazac", "N - Nadomjesni obrazac", "B - Brisanje", "0 - Prazan obrazac"}));
}

TEST_F(DeclarationEditor, ARebuildSumsTheMonthsInvoicesIntoItemsAndTheSaveStoresThemAll) {
    const Screen editor = compiled();
    // Three invoice lines give two items, and their mass is 25 + 5 + 3 = 33 kg, shown with a
    // decimal comma and three places.
    EXPECT_EQ(editor.text("totalnumitems"), "2");
    EXPECT_EQ(editor.text("totalnettomass"), "33,000");
    EXPECT_EQ(editor.page("Računi").column("Broj računa"), (QStringList{"B-7", "B-9"}));
    const Screen items = editor.page("Stavke");
    EXPECT_EQ(items.column("Tarifna oznaka"), (QStringList{"73181590", "73181600"}));
    EXPECT_EQ(items.column("Neto masa"), (QStringList{"28,000", "5,000"}));
    EXPECT_TRUE(storedItems().isEmpty()) << "nothing is stored before the save";

    editor.press("cmdsave");
    // The size is asserted as a precondition of the rest: one save has to store both items, the
    // links to both invoices and the numbered header.
    ASSERT_EQ(storedItems().size(), 2);
    EXPECT_EQ(select(instinvlink).count(db()), 2);
    EXPECT_EQ(select(insthead).first(db()).value()[insthead.declrefnum], "0000001");

    // The first item stands for the screws of both invoices.
    office.onDialog([](Screen info) {
        EXPECT_EQ(info.column("Račun"), (QStringList{"B-7", "B-9"}));
        EXPECT_EQ(info.column("Neto (kg)"), (QStringList{"25,000", "3,000"}));
        info.close();
    });
    // This press opens the dialog, so its handler is registered above. The handler also closes the
    // dialog again.
    items.select(0).press("cmdinfo");
}

TEST_F(DeclarationEditor, AMonthWithoutTheInvoicesRateNamesItAndLeavesTheItemsAsTheyWere) {
    const Screen editor = compiled();
    // The new invoice is in March as well, so changing the year alone brings it into the period
    // that is compiled next.
    invoice({{"docrefnum", "E-1"}, {"customertin", unitTin}, {"cid_val", "EUR"}, {"docdate", QDate(2026, 3, 2)}},
            {{{"commodcode", "7318159000"}, {"nettoamount", 100_d}}});
    editor.page("Osnovni podaci").choose("refperyear", "2026");
    // A refusal with what to do about it, which is no fault to log.
    script().expectMessage("Stavke obrasca nisu izrađene.");
    editor.press("cmdrebuild");
    EXPECT_THAT(script().asked.last().text, Holds("EUR"));
    // The form now says 2026 but the lists still show the items and invoices of 2013, since a
    // refused rebuild replaces neither.
    EXPECT_EQ(editor.page("Stavke").column("Tarifna oznaka"), (QStringList{"73181590", "73181600"}));
    EXPECT_EQ(editor.page("Računi").column("Broj računa"), (QStringList{"B-7", "B-9"}));
}

TEST_F(DeclarationEditor, AnItemBeingEditedHoldsBackTheSaveAndItsDeletionRenumbersTheRest) {
    const Screen editor = compiled();
    editor.press("cmdsave");
    const Screen items = editor.page("Stavke");

    // The item is left open in its editing page on purpose. Its 30 kg must not reach the table
    // through the declaration's save, so the stored mass stays at 28 until the item is saved.
    items.select(0).press("cmditemedit").fill("nettomass", 30);
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");
    EXPECT_EQ(storedItems()[0][institem.nettomass], 28_d);
    items.press("cmditemsave");
    // Saving the item updates the header's total at once: 30 + 5 = 35 kg.
    EXPECT_EQ(editor.text("totalnettomass"), "35,000");

    // The answer is queued before the delete button asks its question.
    script().answer("obrisati stavku", "Da");
    items.page("Pregled").select(0).press("cmditemdelete");
    EXPECT_EQ(items.column("Tarifna oznaka"), QStringList{"73181600"});
    // The nuts move up from number 2 to 1. The number is padded with blanks, hence the trimming.
    EXPECT_EQ(items.column("Br.").value(0).trimmed(), "1");
    EXPECT_EQ(editor.text("totalnumitems"), "1");
    EXPECT_EQ(storedItems().size(), 2) << "the deletion waits for the declaration's save";
    editor.press("cmdsave");
    EXPECT_EQ(storedItems().size(), 1);
    // Only the nuts are left, so the stored total falls to their 5 kg.
    EXPECT_EQ(select(insthead).first(db()).value()[insthead.totalnettomass], 5_d);
}

// An item goes by its delete button and its question, which Ctrl+Shift+B presses in the list of the items. Ctrl+B,
// which deletes a whole declaration from the list of declarations, deletes no item and tells nothing, on either page.
TEST_F(DeclarationEditor, CtrlShiftBDeletesAnItemOfTheListAfterItsQuestionAndCtrlBNone) {
    const Screen editor = compiled();
    editor.press("cmdsave");
    const Screen items = editor.page("Stavke");
    items.page("Pregled").select(0).key("Ctrl+B, Ctrl+I");
    EXPECT_EQ(editor.within("items").currentPage(), "Unos/ispravak");
    // On the editing page neither combination may delete, not even the one that works in the list.
    // No answer is scripted at this point, as no question is expected.
    items.key("Ctrl+B, Ctrl+Shift+B");
    EXPECT_EQ(items.page("Pregled").column("Tarifna oznaka"), (QStringList{"73181590", "73181600"}));
    EXPECT_TRUE(script().notices.isEmpty()) << script().notices.join('\n').toStdString();
    EXPECT_TRUE(items.control<QPushButton>("pgview/cmditemdelete").toolTip().contains("Ctrl+Shift+B"));

    // Declining comes first, on the same row, to show that the key alone deletes nothing. After
    // "Da" the item leaves the list, and the stored row follows with the declaration's save.
    script().answer("obrisati stavku", "Ne");
    items.page("Pregled").select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(items.rows(), 2);
    script().answer("obrisati stavku", "Da");
    items.page("Pregled").select(0).key("Ctrl+Shift+B");
    EXPECT_EQ(items.column("Tarifna oznaka"), QStringList{"73181600"});
    editor.press("cmdsave");
    EXPECT_EQ(storedItems().size(), 1);
}

// Items saved one by one into a stored declaration store its totals and their numbers with them, so that the header,
// the form and what goes to customs agree with the stored items also when the declaration's own edits are given up.
TEST_F(DeclarationEditor, ItemsSavedIntoAStoredDeclarationKeepItsStoredTotalsAndNumbersThoseOfTheItems) {
    const Screen editor = compiled();
    editor.press("cmdsave");
    // This edit is never saved. It serves to show later that the revert drops the header's own
    // changes while it keeps what the items' saves have stored.
    editor.page("Osnovni podaci").fill("declplace", "Ozalj");
    const Screen items = editor.page("Stavke");
    // The declaration already has a stored row, so saving the item writes to the table right away,
    // together with the totals.
    items.select(0).press("cmditemedit").fill("nettomass", 30).key("Ctrl+S");
    // A deletion waits for the declaration's save, and the items stored meanwhile are numbered as stored.
    script().answer("obrisati stavku", "Da");
    // This removes the nuts from the form only. When the new item is stored next, the nuts are
    // still in the table and count as number 2, so the new item must be stored as number 3.
    items.page("Pregled").select(1).press("cmditemdelete");
    items.press("pgview/cmditemnew")
        .fill({{"cn8code", "73182200"}, {"ctyorigcode", "AT"}, {"nettomass", 7}, {"goodsinvvalue", 150}})
        .key("Ctrl+S");
    // The revert brings the nuts back into the form along with the old place, so form and table
    // must agree on three items.
    editor.press("cmdrevert");

    // 30 + 5 + 7 kg of three items, numbered in their order.
    const Record head = select(insthead).first(db()).value();
    EXPECT_EQ(head[insthead.declplace], "Zagreb") << "the declaration's own edit is given up";
    EXPECT_EQ(head[insthead.totalnumitems], 3_d);
    EXPECT_EQ(head[insthead.totalnettomass], 42_d);
    QStringList numbers;
    for (const Record& item : storedItems())
        numbers << item[institem.itemnum] + ':' + item[institem.nettomass].toString();
    EXPECT_EQ(numbers, (QStringList{"   1:30", "   2:5", "   3:7"}));
    EXPECT_EQ(editor.page("Osnovni podaci").text("totalnettomass"), "42,000");
    EXPECT_EQ(editor.text("totalnumitems"), "3");

    // The file name is supplied ahead of the export, which asks for it. The editor is closed so
    // that the export starts from the list and the stored declaration.
    script().chooseFile("form.xml");
    editor.close();
    office.open("Intrastat obrasci").select("Broj", "0000001").press("-> XML");
    // Matching by local-name() finds the elements whatever namespace the document puts them in.
    const auto count = [](const QString& path) {
        return runTool("xmllint", {"--xpath", "count(//*[local-name()='" + path + "'])", "form.xml"}).trimmed();
    };
    EXPECT_EQ(count("Item"), "3");
    EXPECT_EQ(count("ItemNr"), "3");
    // The stated total has to equal the number of items written, which would fail if the header
    // had kept the total of two from the first save.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//*[local-name()='TotalItems'])", "form.xml"}).trimmed(), "3");
}

TEST_F(DeclarationEditor, TheCheckShowsItsFindingsAndStopsNothing) {
    const Screen editor = compiled();
    // The handler fills this list while the button is being pressed. If no dialog opened, it would
    // stay empty and the check below would fail.
    QStringList places;
    office.onDialog([&](Screen result) {
        places = result.column("Mjesto greške");
        result.close();
    });
    editor.press("cmdvalidateall");
    EXPECT_FALSE(places.isEmpty());
    editor.press("cmdsave");
    // The findings above do not hold back the save: both items are stored.
    EXPECT_EQ(storedItems().size(), 2);
}

TEST_F(DeclarationEditor, ACopyHasNoNumberRegistrationStatusOrCreatorOfItsOwn) {
    compiled().press("cmdsave").close();
    // The registration number cannot be typed in the form, so it is written to the table together
    // with the status. The list is opened afterwards and copies from the stored row.
    updateRows(db(), insthead, {{insthead.regrefnum, "26HR0000418273"}, {insthead.custstatcode, "905"}},
               equals(insthead.declrefnum, "0000001"));
    const Screen copy = office.open("Intrastat obrasci").select("Broj", "0000001").press("cmdclone");
    EXPECT_EQ(copy.text("declrefnum"), "");
    EXPECT_EQ(copy.text("regrefnum"), "");
    EXPECT_EQ(copy.text("psipartytin"), unitTin);
    EXPECT_EQ(copy.page("Stavke").rows(), 2);
    copy.press("cmdsave");
    // The newest key belongs to the copy, so sorting downwards picks it and not the declaration it
    // came from.
    const Record stored = select(insthead).orderByDescending(insthead.uq_id).first(db()).value();
    EXPECT_EQ(stored[insthead.declrefnum], "0000002");
    // Joining the two texts checks both at once, because the result is empty only if each of them
    // is.
    EXPECT_EQ(stored[insthead.custstatcode] + stored[insthead.regrefnum], "");
    EXPECT_EQ(storedItems().size(), 4);
}

} // namespace
} // namespace vestar

namespace vestar {
namespace {

/// The sample office, whose tariff knows boxes of plastics by the kilogram.
struct DeclarationItemFields : testing::Test {
    // The sample rows are needed for the tariff; the code filled in below has to exist there to
    // bring its unit.
    Office office{{.rows = Rows::Sample, .edition = "MIRDAN"}};
};

TEST_F(DeclarationItemFields, ACommodityBringsItsUnitAndOnlyAClosedYearTakesOneThatTheTariffLacks) {
    const Screen editor = office.open("Intrastat obrasci").press("cmdnew");
    const Screen items = editor.page("Stavke");
    items.press("pgview/cmditemnew").fill("cn8code", "39231090");
    EXPECT_EQ(editor.text("cn8meacode"), "22");
    EXPECT_EQ(editor.text("cn8meadesc"), "kilogram");

    // The years are taken from the clock, so the pair stays one current and one past year whenever
    // the test runs.
    const struct {
        QString year;
        bool accepted;
    } years[] = {{QString::number(today().year()), false}, {QString::number(today().year() - 1), true}};
    for (const auto& [year, accepted] : years) {
        SCOPED_TRACE(year.toStdString());
        // Notices pile up, so the refusal from the current year would otherwise still be found in
        // the round for the past year, where none is expected.
        script().notices.clear();
        // The year is chosen before the code is filled in, since the check of the code depends on
        // the year in the header.
        editor.page("Osnovni podaci").choose("refperyear", year);
        editor.page("Stavke").fill("cn8code", "99999998");
        EXPECT_EQ(script().noticed("nije ispravna"), !accepted);
    }
}

TEST_F(DeclarationItemFields, AnInvoiceOfTheListOpensOnItsOwn) {
    const Screen editor = office.open("Intrastat obrasci").press("cmdnew");
    // The invoice opens in a screen of its own, with its own caption, and starts without a
    // document number even though the declaration has not been saved.
    const Screen invoice = editor.page("Računi").press("cmdinvnew");
    EXPECT_EQ(invoice.caption(), "Računi za INTRASTAT obrazac");
    EXPECT_EQ(invoice.text("docrefnum"), "");
}

} // namespace
} // namespace vestar
