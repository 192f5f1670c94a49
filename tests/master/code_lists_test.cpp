/*
 * Drives the code list windows by menu title, keys and field names, and checks both what they show
 * and which rows reach the database. GoogleTest makes a new CodeLists, and with it a new Office,
 * for each test. Three tests begin with newLocation, which opens a location editor whose country
 * field is then tried out.
 */
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/lookup/tables.h"
#include "framework/procedures/data_access.h"
#include "master/code_lists/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "support/office.h"
#include "support/test_support.h"

using testing::ElementsAre;

namespace vestar {
namespace {

// Colours read off a code field: green for a known code still being typed, blue once the field is
// left, red for a refused code and black after a save.
const QColor black(0, 0, 0), blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0);

struct CodeLists : testing::Test {
    Screen newLocation() { return office.open("UN šifre lokacija").press("cmdnew").fill("loccode", "RJK"); }

    Office office;
};

TEST_F(CodeLists, EveryListStoresWhatIsTypedIntoItsFirstField) {
    const char* const modules[] = {
        "gdpackageskind", "gdctrlrescodes", "gddoctype",        "gdguatype",    "gdtransmean", "gdtransmode",
        "gdprevdoctype",  "specment",       "specmentgua",      "specmentoth",  "specmentpip", "specmentval",
        "undangoods",     "geoinfo",        "ctyreg",           "custproc",     "comnatproc",  "pref",
        "taric_add_cod",  "taric_cer_cod",  "taric_mea_unt",    "gdsanpoisons", "sensgoods",   "custtariffquote",
        "ntarules",       "valuta",         "tecaji",           "paritet",      "taxtariff",   "taxtypes",
        "jedmje",         "usertarifftext", "goodstariffnames", "teclist",      "unloccode",   "lookup",
        "invtypes",       "usluge",         "rcptypes",         "prilozi",      "blgsif"};
    for (const QString module : modules) {
        SCOPED_TRACE(module.toStdString());
        const auto list = office.openComponent("viewer", module);
        // A lower-case first letter is taken for a raw column name. A caption may begin with a
        // digit, as 3-s does, because isLower is false for digits.
        for (const QString& header : list.headers())
            EXPECT_FALSE(header.at(0).isLower()) << header.toStdString() << " has no caption";
        const int before = list.rows();
        const auto editor = list.key("Ctrl+N");
        EXPECT_EQ(editor.caption() + " - pregled", list.caption());

        // No field is named, so the text goes where the focus is when the editor opens. The list
        // gdguatype gets a single character.
        editor.type(module == "gdguatype" ? "7" : "77");
        if (module == "valuta")
            editor.fill("tekst", "ZZZ");
        editor.key("Ctrl+S, Esc");
        EXPECT_EQ(list.rows(), before + 1);
        list.close();
    }
}

TEST_F(CodeLists, ListsHaveTheirOwnColumnsOrderAndMasks) {
    EXPECT_THAT(office.open("Tečajna lista").headers(), ElementsAre("3-s", "3 -z", "Jedinica", "Tečaj"));
    EXPECT_THAT(office.open("TARIC - jedinice mjere").headers(), ElementsAre("Šifra", "Opis (EN)", "Opis"));
    EXPECT_EQ(office.open("Posebne napomene - vrijednost").caption(), "Posebne napomene - pregled");
    // Croatian order puts Č after C and before D. Sorting by bare letters would put Češka before
    // Crna Gora, and sorting by character codes would put it after Danska, so the two comparisons
    // rule out both.
    const QStringList countries = office.open("Države").column("Naziv");
    EXPECT_LT(countries.indexOf("Crna Gora"), countries.indexOf("Češka"));
    EXPECT_LT(countries.indexOf("Češka"), countries.indexOf("Danska"));

    // The masks drop what does not fit during typing: a1b23 loses its letters and is cut after two
    // digits to 12, and -V7x loses the dash and the x.
    EXPECT_EQ(office.open("Vrste prometa").press("cmdnew").type("a1b23").text("sifra"), "12");
    EXPECT_EQ(office.open("Vrste pakiranja").press("cmdnew").type("-V7x").text("sifra"), "V7");
}

TEST_F(CodeLists, ACodeIsRefusedWhenAnotherRowHasIt) {
    const auto list = office.open("Pariteti (INCOTERMS)");
    const auto editor = list.select("Šifra", "CIF").press("cmdedit");
    editor.fill("sifra", "FOB").press("cmdsave");
    EXPECT_EQ(editor.colour("sifra"), red);
    EXPECT_EQ(select(parit).where(equals(parit.sifra, "FOB")).count(db()), 1);

    // The row may keep its own code: the duplicate check must leave out the row being edited, or a
    // change of the text alone could not be saved.
    editor.fill({{"sifra", "CIF"}, {"tekst", "Novi opis"}}).press("cmdsave");
    EXPECT_EQ(list.cell("Opis"), "Novi opis");
}

TEST_F(CodeLists, ACountryCodeIsCheckedAndBringsItsName) {
    // The three-letter code is accepted during typing, but leaving the field swaps it for the
    // two-letter HR and brings the name.
    const auto editor = newLocation().type("ctycode", "hrv");
    EXPECT_EQ(editor.colour("ctycode"), green);
    editor.key("Shift+Tab");
    EXPECT_EQ(editor.text("ctycode") + editor.text("ctyname"), "HRHrvatska");
    EXPECT_EQ(editor.colour("ctycode"), blue);
    EXPECT_FALSE(editor.enabled("ctyname"));

    // Ctrl+S is pressed with the focus still in the field, so saving itself has to check the code.
    // The refused qq leaves the earlier name in place and stores no row.
    editor.type("ctycode", "qq").key("Ctrl+S");
    EXPECT_EQ(editor.colour("ctycode"), red);
    EXPECT_EQ(editor.text("ctyname"), "Hrvatska");
    EXPECT_TRUE(script().noticed("Unešena vrijednost nije ispravna"));
    EXPECT_EQ(select(unloccode).count(db()), 0);

    EXPECT_EQ(editor.fill("ctycode", "").text("ctyname"), "");
    editor.type("ctycode", "si").key("Ctrl+S");
    EXPECT_EQ(editor.colour("ctycode"), black);
    EXPECT_EQ(select(unloccode).columns({unloccode.ctyname}).value(db()), "Slovenija");
}

TEST_F(CodeLists, F5PicksACountryAndClosingTheListKeepsTheValue) {
    const auto editor = newLocation();
    // The typed de places the list on its row, and Esc keeps the code, now in capitals.
    auto picker = editor.type("ctycode", "de").key("F5");
    EXPECT_EQ(picker.cell("Naziv"), "Njemačka");
    picker.key("Esc");
    EXPECT_EQ(editor.text("ctycode"), "DE");

    picker = editor.key("F5");
    // The arrows change the column before Ctrl+F opens the search. Down then goes on one row to
    // Slovenija, and the last Return picks it.
    picker.key("Right, Right, Right, Ctrl+F").type("slov").key("Return, Down, Return");
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(editor.text("ctycode") + editor.text("ctyname"), "SISlovenija");
    EXPECT_EQ(office.front().focused(), "ctycode");
}

TEST_F(CodeLists, AMissingCodeIsAddedFromThePickList) {
    const auto editor = newLocation();
    const auto picker = editor.focus("ctycode").key("F5");
    const auto country = picker.key("Ctrl+N").type("xk").fill("naziv", "Kosovo");
    country.key("Ctrl+S");
    EXPECT_FALSE(country.isOpen());

    // Saving has closed the country editor, so the pick list is in front again with the new row
    // current.
    office.front().key("Return");
    EXPECT_EQ(editor.text("ctycode") + editor.text("ctyname"), "XKKosovo");
    EXPECT_THAT(office.captions(), ElementsAre("UN šifre lokacija - pregled", "* UN šifre lokacija"));
}

TEST_F(CodeLists, InvoicesAndTheCashDeskStartWithTypesAServiceAndACashDesk) {
    EXPECT_THAT(office.open("Vrste računa").column("Šifra"), ElementsAre("GOT", "GRA", "VIR"));
    EXPECT_THAT(office.open("Vrste potvrda").column("Šifra"), ElementsAre("RCP001"));
    const Record service = dbGetLookupRec("USLUGA_ID", "sifra", "USL001").value();
    EXPECT_EQ(service[usluge.iznsapor], service[usluge.iznbezpor] + service[usluge.iznpor]);
    EXPECT_EQ(service[usluge.knjfaktpoz], "00");
    EXPECT_EQ(dbGetLookupRec("INVTYPES_ID", "sifra", "GRA").value()[invtypes.notpayable], true);

    // Opening amounts are kept per business unit and currency; a row without a currency is none.
    const auto desks = office.open("Blagajne");
    const auto desk = desks.select("Šifra", "B001").press("cmdedit");
    desk.within("grdbgnamnts")
        .fillCell("Poslovnica", "ZG")
        .fillCell("Valuta", "EUR")
        .fillCell("Početni iznos", "150,5");
    desk.key("Ctrl+S");
    // The grid's rows are kept as XML in one column of the desk's row and are read back through
    // the column specs of bgnamnts.
    const QString stored = select(blgsif).columns({blgsif.bgnamnts}).value(db()).text();
    const QList<Record> openings = rowsFromXml(stored, bgnamnts.columnSpecs());
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings[0][bgnamnts.ouaccntcode], "ZG");
    EXPECT_EQ(openings[0][bgnamnts.amount], 150.5_d);
}

TEST_F(CodeLists, StarterRowsAnswerTheLookUpsOfOtherModules) {
    // A look-up row names the module that serves it, and that module has to be installed.
    for (const Record& row : select(lookupTable).rows(db()))
        EXPECT_TRUE(ComponentRef{row[lookupTable.module]}.isInstalled()) << row[lookupTable.module].toStdString();
    EXPECT_EQ(dbGetLookupRec("DRZAVE_ID", "ison3", "191").value()[drzave.isoa2], "HR");
    EXPECT_EQ(dbGetLookupRec("VALUTA", "tekst", "EUR").value()[valuta.sifra], "978");
    EXPECT_EQ(dbGetLookupRec("TRANSMODE", "sifra", "3").value()[gdtransmode.opis], "Cestovni promet");
    EXPECT_FALSE(dbGetLookupRec("DRZAVE_ID", "ison3", "000"));
    EXPECT_EQ(dbGetDataByFieldValue("TaxTariff", "Sifra", "25")[por_tarifa.stopa], 25);
}

} // namespace
} // namespace vestar
