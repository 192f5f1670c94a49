/*
 * Drives the tariff browser through its screen and reads the measures from its tree. It is opened
 * either by itself or from a lookup field, in which case an item's data goes into the search and
 * the choice comes back to the item. The tests follow what country, preference and clicked
 * conditions do to the tree and to the code fields. The last two cover measures that cannot be
 * read and a stopped service.
 */
#include "app/screens.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "platform/settings/settings.h"
#include "tariff/taric/browser/pick.h"
#include "tariff/taric/service/taric_service.h"
#include "tariff/taric/taric_office.h"

#include <QTreeWidget>

namespace vestar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Green marks the measures that fit the chosen preference, grey those that do not. Changing the
// preference from 100 to 200 swaps the colours of 103 and 142.
const QColor green(0, 128, 0), grey(128, 128, 128);

/// Stands for an import item.
struct ItemView : Container {
    TextField code{ColumnSpec{"commodcode", ColumnType::Text, 10},
                   {.rules = FieldRules{.lookup = {taricLookup.id, taricLookup.returnField}}}};
    TaricData item;

    ItemView() : Container("item") {
        setContent(Form{code});
        // The item's data travels in two notes: `CallLookup` comes before the browser opens and
        // adds the data to the search, `Callback` brings the choice back. Without a choice the
        // item stays as it was.
        onNote = [this](Note& note) {
            if (note.kind == Note::CallLookup)
                addToSearch(note.data, item, GoodsFlow::Import);
            if (note.kind == Note::Callback)
                item = chosenTaricData(*note.callback).value_or(item);
        };
    }
};

struct ItemFactory : Factory {
    ItemFactory() { addComponent("editor").controlledBy<FormController>().shownIn<ItemView>(); }
};

struct TaricBrowsing : TaricOffice {
    TaricBrowsing() : TaricOffice({.module = [](Registry& registry) { registry.addFactory<ItemFactory>("item"); }}) {}

    Screen openOn(const QString& tariffNumber) {
        return office.open("Carinska tarifa (TARIC)").select("Tar. broj", tariffNumber);
    }

    // Lists the texts of closed nodes too, and evens out their spacing so that they can be
    // compared whole.
    static QStringList tree(const Screen& browser) {
        QStringList texts;
        for (const QString& text : browser.entries("meatree"))
            texts << text.simplified();
        return texts;
    }

    // Gives the first node at any depth that holds the text, so the text has to be distinctive.
    // When there is none, the error carries the whole tree, which shows what was there instead.
    static QTreeWidgetItem& node(const Screen& browser, const QString& text) {
        const auto found =
            browser.control<QTreeWidget>("meatree").findItems(text, Qt::MatchContains | Qt::MatchRecursive);
        if (found.isEmpty())
            throw DriverError("no node holds " + text + " in " + tree(browser).join('\n'));
        return *found.first();
    }

    static void click(const Screen& browser, const QString& text) {
        browser.choose("meatree", node(browser, text).text(0));
    }
};

TEST_F(TaricBrowsing, TreeFollowsRowOriginAndPreference) {
    const Screen browser = openOn("0702000000").fill({{"Država", "pk"}, {"Preferencijal", "100"}});
    EXPECT_EQ(browser.caption(), "Carinska tarifa (TARIC) - pregled");
    EXPECT_THAT(browser.headers(), ElementsAre("Tar. broj", "Opis", "Mjera", "Mjera", "Vrijedi od"));
    EXPECT_THAT(
        tree(browser),
        ElementsAre(
            "Tarifne mjere - stope davanja", Holds("103 - Carina za treće zemlje"), "16 %",
            Holds("142 - Tarifna povlastica (Vrijedi za: OSP - Opći sustav povlastica (Osim: IN)) (01.01.2021 - )"),
            "8.5 %", Holds("305 - "), "25 %", "Kontrolne mjere - ograničenja i zabrane",
            Holds("(Propisi: R212500) (Fusnote: CD370;TM510)"), "Uvjet: B - Predočenje potvrde ili dozvole",
            "1 - Uvoz ili izvoz dopušten je nakon nadzora ( N851 Fitosanitarni certifikat )", Holds("( N002 "),
            "3 - Uvoz ili izvoz nije dopušten nakon nadzora", "Ostalo"));
    EXPECT_EQ(node(browser, "103 - ").foreground(0).color(), green);
    EXPECT_EQ(node(browser, "142 - ").foreground(0).color(), grey);
    EXPECT_FALSE(node(browser, "142 - ").isExpanded());

    browser.fill("Preferencijal", "200");
    EXPECT_EQ(node(browser, "103 - ").foreground(0).color(), grey);
    EXPECT_EQ(node(browser, "142 - ").foreground(0).color(), green);
    // The preference 142 excludes IN, so its rate disappears together with it.
    EXPECT_THAT(tree(browser.fill("Država", "IN")), Not(Contains("8.5 %")));
    EXPECT_THAT(tree(browser.select("Tar. broj", "2208601100")),
                testing::AllOf(Contains("5 % + 6.4 EUR 100 kg"), Not(Contains(Holds("109 - ")))));
    browser.press("cmdreload").close();
    EXPECT_FALSE(browser.isOpen());
}

TEST_F(TaricBrowsing, PickListExchangesTheItemsData) {
    const Screen editor = office.openComponent("editor", "item");
    TaricData& item = editor.control<ItemView>("item").item;
    // Of the two certificates only N954 reaches the search. N380 is not shown in the browser and
    // is gone from the item after the choice.
    item = {"CN", "100", {"A999", ""}, {"", "V020"}, {"N380", "N954"}};

    Screen browser = editor.type("commodcode", "73181595").key("F5");
    EXPECT_EQ(browser.cell("Tar. broj"), "73181595");
    EXPECT_EQ(browser.text("fldproddoccert"), "N954;");
    EXPECT_THAT(tree(browser), Not(Contains(Holds("478 - ")))) << "an export measure";
    browser.key("Down, Down");
    click(browser, "D008");
    // Return in a search field only applies the field and leaves the browser open. It takes the
    // row once the tree has the focus.
    EXPECT_TRUE(browser.type("Preferencijal", "300").key("Return").isOpen());
    browser.focus("meatree").key("Return");

    EXPECT_EQ(editor.text("commodcode"), "7318159590");
    // The additional code A924 comes from the chosen measure and goes before A999. The clicked
    // D008 joins N954, and the preference is the one typed in the browser.
    EXPECT_EQ(item, (TaricData{"CN", "300", {"A924", "A999"}, {"", "V020"}, {"N954", "D008"}}));

    // A search that finds nothing leaves nothing to choose.
    item = {"US"};
    browser = editor.focus("commodcode").key("F5");
    EXPECT_EQ(browser.text("fldproddoccert"), "");
    browser.key("Ctrl+F").type("555").key("Return");
    // Only the three headings are left, with no measure below them.
    EXPECT_EQ(tree(browser).size(), 3);
    browser.key("Return").close();
    EXPECT_FALSE(browser.isOpen());
    EXPECT_EQ(editor.text("commodcode"), "7318159590");

    EXPECT_EQ(dbGetLookupRec("TARIC", "gdnomecode", "2208601100").value()[taric_nom.sucode], "LPA");
}

TEST_F(TaricBrowsing, ClicksKeepTwoCodesAndSwapCertificates) {
    addMeasure("2208000000", "1011", "410",
               conditions({"B 1 N990 29", "B 2 N002 29", "B 3 - 09", "Z 4 Y900 29", "Z 5 Y901 29", "D 6 C400 29"})
                   .merge({{taric_mea.addcodtyp, "B"}, {taric_mea.addcod, "200"}}));
    const Screen browser =
        openOn("2208601100")
            .fill({{"fldaddcodeeu", "A100;A200"}, {"fldaddcodehr", "T303;V202;"}, {"fldproddoccert", "N990;U166"}});

    // T101 takes the place of T303, which has the same letter, and V202 stays.
    click(browser, "T101");
    EXPECT_EQ(browser.text("fldaddcodehr"), "T101;V202;");
    // The clicks build on each other, so their order matters. N002 replaces N990 because both meet
    // condition B, and the line of B without a certificate removes N002 again. Y900 and Y901 stand
    // side by side, and the heading of a condition changes nothing.
    const std::pair<const char*, const char*> clicks[] = {
        {"( C400", "N990;U166"},  {"( N002", "U166;N002;"},      {"3 - Uvoz", "U166;"},
        {"( Y900", "U166;Y900;"}, {"( Y901", "U166;Y900;Y901;"}, {"Uvjet: Z", "U166;Y900;Y901;"}};
    for (const auto& [text, certificates] : clicks) {
        click(browser, text);
        EXPECT_EQ(browser.text("fldproddoccert"), certificates) << text;
        // The measure's own code B200 goes first. Two codes are kept, so A200 drops out, and later
        // clicks do not add B200 again.
        EXPECT_EQ(browser.text("fldaddcodeeu"), "B200;A100") << text;
    }
}

TEST_F(TaricBrowsing, SearchMovesOnAndWebButtonsOpenTheCodesPages) {
    setNow(QDate(2026, 3, 7).startOfDay());
    setSetting("taric.hrsite", "http://hr.example:81");
    const Screen browser = office.open("Carinska tarifa (TARIC)").fill("Država", "CN");
    const int lines = browser.rows();
    // Right moves to the description, the column that F7 then searches. The search moves through
    // the rows and hides none, so their number stays the same.
    browser.focus("grid1").key("Right").key("F7").type("VIJCI").key("Return");
    EXPECT_EQ(browser.cell("Tar. broj"), "7318");
    EXPECT_EQ(browser.key("F8, F8").cell("Tar. broj"), "731815");
    EXPECT_THAT(tree(browser), Contains("3.7 %"));
    EXPECT_EQ(browser.rows(), lines);
    EXPECT_TRUE(browser.enabled("Država"));

    browser.press("TARIC - HR").press("TARIC -EU");
    // `value` gives an empty address when no page was opened, so the comparison fails without an
    // index out of range.
    EXPECT_EQ(script().openedUrls.value(0).toEncoded(),
              "http://hr.example:81/tariccm/tariccm/browsetariffi2_HR?expandelem=731815&section=Odsjek%20II&Year=2026"
              "&Month=03&Day=07&codeToTaric=&codeToTaricForm=&codeToTaricAttr=&Country=CN&isSection=n&checkfinal=y"
              "&maxIndent=1&importexport=import#POS");
    EXPECT_EQ(script().openedUrls.value(1).toEncoded(),
              "https://ec.europa.eu/taxation_customs/dds2/taric/taric_consultation.jsp?Lang=hr&Taric=731815"
              "&Expand=true&SimDate=20260307#7318150000");
}

TEST_F(TaricBrowsing, UnreadableMeasuresAreNotShownAsNone) {
    // The conditions are XML that is never closed. The measure belongs to the heading 8471 and so
    // also reaches 8471300000, where one message has to stand in place of the whole tree.
    addMeasure("8471000000", "1011", "410", {{taric_mea.meacond, "<measureConditions>"}});
    expectLoggedError("Uvjeti TARIC mjere");
    EXPECT_THAT(tree(openOn("8471300000")), ElementsAre(Holds("Mjere nije moguće prikazati")));
}

TEST_F(TaricBrowsing, WithoutTheServiceMeasuresStandByAreaAndPickNothing) {
    addMeasure("6109000000", "2020", "410",
               conditions({"B 10 - 09", "B 2 N990 29", "A 1 - 01"}).set(taric_mea.exgeoarea, "IN"));
    stopTaricService();
    const Screen browser = office.open("Carinska tarifa (TARIC)").fill("Država", "IN");
    // The table goes only after the browser is open, so the tree has to be built from measures
    // read by then.
    dropTable("taric_mea");
    browser.select("Tar. broj", "6109100000");
    EXPECT_THAT(tree(browser),
                ElementsAre("ERGA OMNES - Sve treće zemlje", Holds("103 - Carina za treće zemlje (01.01.2021 - )"),
                            "12 %", Holds("305 - "), "25 %", "OSP - Opći sustav povlastica", Holds("142 - "), "9.6 %",
                            "OSP - Opći sustav povlastica (Osim: IN)", "410 - Veterinarski nadzor", Holds("Uvjet: A"),
                            Holds("1 - "), Holds("Uvjet: B"), Holds("2 - "), Holds("10 - ")));
    click(browser, "N990");
    EXPECT_EQ(browser.text("fldproddoccert"), "");
}

} // namespace
} // namespace vestar
