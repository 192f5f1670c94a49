/*
 * Tests the blocks that fill a party or a driver of a document from the partner and driver tables.
 * A small waybill table, its view and its factory are registered as a module, so the blocks run
 * inside a real list and editor. The fixture opens that editor; the tests type a name or a type,
 * then compare the texts shown, the fields that are open and the saved row. Two further tests
 * cover the rules for writing the tax number and the treatment of an unknown country in the
 * document modules that use such blocks.
 */
#include "app/editor/editor_view.h"
#include "app/factory/standard_factory.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "master/drivers/driver_block.h"
#include "master/partners/trader_block.h"
#include "support/both_engines.h"
#include "support/office.h"

using testing::ElementsAre;

namespace vestar {
namespace {

struct Waybill : Table {
    Waybill() : Table("waybill") {}
    Text number{this, "number", 10, {.caption = "Broj"}};
    // The second argument is the beginning of the party's column names: "consignee" gives
    // consigneename, consigneecity and so on, which is how the test over several modules addresses
    // its fields.
    Trader consignee{this, "consignee"};
    Trader consigneesec{this, "consigneesec"};
    Trader principal{this, "principal"};
    Text representativename{this, "representativename", 35};
    Text representativecompany{this, "representativecompany", 35};
    TransitDriver driver{this};
};
// The view, the factory and the fixture refer to the columns of this one object, so it has to
// outlive them all.
const Waybill waybill;
const Trader& consignee = waybill.consignee;

struct WaybillView : EditorView {
    TextField number{waybill.number};
    TraderBlock ordinary{waybill.consignee, roles::consignee};
    TraderBlock security{waybill.consigneesec, roles::consigneeSec};
    PrincipalBlock principal{waybill.principal, waybill.representativename, waybill.representativecompany};
    DriverBlock driver{waybill.driver};

    WaybillView() {
        setScrollingContent(Column{number, Row{ordinary, security}, Row{principal, driver}});
        // Plays the part of a document that reacts to the principal's tax number. Comparing the
        // sender keeps notes from other fields from touching the representing firm; an empty
        // number empties the firm again.
        onNote = [this](Note& note) {
            if (note.kind == Note::UpdateRuledObjects && note.sender == &principal.fldTin)
                principal.fldRepresentativeCompany.setValue(isEmpty(principal.fldTin.value()) ? "" : "Jantar");
        };
    }
};

struct WaybillFactory : StandardFactory {
    WaybillFactory() : StandardFactory(waybill, "Tovarni listovi", {waybill.number}) {
        viewer().columns({waybill.number});
        editor().shownIn<WaybillView>();
    }
};

void installWaybills(Registry& registry) {
    registry.addTables({&waybill});
    registry.addFactory<WaybillFactory>("waybill");
}

// The members are built before this constructor's body runs, so the list and a new waybill are
// already open when the partners are inserted. The blocks must therefore find partners that were
// added after the editor was opened.
struct PartyBlocks : testing::Test {
    PartyBlocks() {
        addPartner({{"naziv", "Alfa"},
                    {"skr_naziv", "Alfa"},
                    {"sjedadr", "Ilica 1,\r\n ulaz B"},
                    {"sjedpb", "10000"},
                    {"sjedmje", "Zagreb"},
                    {"sif_drza2", "HR"},
                    {"drzava", "HRV"},
                    {"oib", "47182059363"}});
        addPartner({{"naziv", "Alfa"},
                    {"skr_naziv", "Alfa_1"},
                    {"sjedmje", "Celje"},
                    {"sif_drza2", "SI"},
                    {"drzava", "Slovenija"},
                    {"oib", "123"},
                    {"eori", "SI55512345"}});
        // The name contains "al" but does not begin with it, and the partner has no country; the
        // pick list and the leftover country are tested with this row.
        addPartner({{"naziv", "Beta Alfa"}, {"skr_naziv", "Beta"}, {"sjedmje", "Negdje"}, {"oib", "777"}});
    }

    static void addPartner(const Record& row) { insertRow(db(), imenik, row); }

    QStringList texts(const Trader& party) const {
        QStringList shown;
        for (const Text* column :
             {&party.name, &party.strandnum, &party.postcode, &party.city, &party.ctycode, &party.ctyname, &party.tin})
            shown << editor.text(*column);
        return shown;
    }

    /// Whether the name, the address and the tax number can be typed.
    std::vector<bool> open(const Trader& party) const {
        // The other address fields must be locked or open together with the city, so the city
        // alone can stand for the address in the result.
        for (const Text* column : {&party.strandnum, &party.postcode, &party.ctycode, &party.ctyname})
            EXPECT_EQ(editor.enabled(*column), editor.enabled(party.city));
        return {editor.enabled(party.name), editor.enabled(party.city), editor.enabled(party.tin)};
    }

    // Returns an empty record when the save was refused and the table has no row. It reads the
    // first waybill, so a test that calls it should store no more than one.
    Record saved() const {
        editor.press("cmdsave");
        return select(waybill).first(db()).value_or(Record());
    }

    Office office{{.module = installWaybills}};
    Screen list = office.openComponent("viewer", "waybill");
    // Built from list, which is built from office, so the three members have to keep this order.
    Screen editor = list.press("cmdnew");
};

// One empty text for each of the seven columns that texts() collects.
const QStringList blank(7, QString());

TEST_F(PartyBlocks, PickListOffersTheTypedBeginningAndTheChosenNamesakeFillsTheBlock) {
    auto partners = editor.fill(consignee.type, "Domaći").type(consignee.name, "al").key("F5");
    EXPECT_THAT(partners.column("Mjesto"), ElementsAre("Zagreb", "Celje"));
    partners.select("Mjesto", "Zagreb").key("Return");
    // The line break in the address becomes a single blank, the country name follows from the code
    // "HR" and not from the partner's own "HRV", and the OIB gets the country code in front.
    EXPECT_THAT(texts(consignee),
                ElementsAre("Alfa", "Ilica 1, ulaz B", "10000", "Zagreb", "HR", "Hrvatska", "HR47182059363"));

    editor.focus(consignee.name).key("F5").select("Mjesto", "Celje").key("Return");
    // Leaving the name unchanged must not start a new search by name, since "Alfa" fits two
    // partners and the choice of Alfa_1 could be lost. The same is tried again below after a save.
    editor.key("Tab").focus(consignee.name).key("Tab");
    EXPECT_THAT(texts(consignee), ElementsAre("Alfa", "", "", "Celje", "SI", "Slovenija", "SI55512345"));
    EXPECT_EQ(saved()[consignee.id], "Alfa_1");

    editor.focus(consignee.name).key("Tab").fill("number", "1");
    EXPECT_EQ(saved()[consignee.id], "Alfa_1");
}

TEST_F(PartyBlocks, PartnerWhoseNameIsLongerThanTheColumnCanBeChosen) {
    // The name has 39 characters. The saved city shows that the partner was found and stayed
    // chosen after the field was left, even though the column holds a shorter name.
    addPartner({{"naziv", "Dugačko ime poduzeća za trgovinu d.o.o."}, {"skr_naziv", "D"}, {"sjedmje", "Sisak"}});
    editor.fill(consignee.type, "Domaći").type(consignee.name, "dug").key("F5").key("Return").key("Tab");
    EXPECT_EQ(saved()[consignee.city], "Sisak");
}

TEST_F(PartyBlocks, NothingOfThePreviousPartnerStaysButTheCountryThatTheNextOneLacks) {
    editor.fill(consignee.name, "Alfa").fill(consignee.name, "Beta Alfa");
    // Beta Alfa has no country, so "HR" stays from the partner before and also goes in front of
    // its OIB: 777 becomes HR777. Street and postcode are emptied.
    EXPECT_THAT(texts(consignee), ElementsAre("Beta Alfa", "", "", "Negdje", "HR", "Hrvatska", "HR777"));

    editor.fill(consignee.name, "");
    EXPECT_EQ(texts(consignee), blank);
    EXPECT_EQ(saved()[consignee.id], "");
}

TEST_F(PartyBlocks, UnknownNameHoldsBackTheSaveUntilTheTypeAllowsIt) {
    // Both types demand a partner from the table, so an unknown name turns red under each of them
    // and the save that follows stores no row.
    for (const char* type : {"Domaći", "Strani"}) {
        editor.fill(consignee.type, type).fill(consignee.name, QString("Gama ") + type);
        EXPECT_EQ(editor.colour(consignee.name), QColor(Qt::red));
    }
    EXPECT_TRUE(saved().isEmpty());

    // This type accepts a free entry, so the name that was red a moment ago is saved as it stands.
    // In the tax number the two leading letters are capitalised and the rest is kept: "de123x"
    // becomes "DE123x".
    editor.fill(consignee.type, "Sl. unos").fill(consignee.ctycode, "de").fill(consignee.tin, "de123x");
    const Record row = saved();
    EXPECT_EQ(row[consignee.name], "Gama Strani");
    EXPECT_EQ(row[consignee.ctyname], "Njemačka");
    EXPECT_EQ(row[consignee.tin], "DE123x");
}

TEST_F(PartyBlocks, TypeLocksTheFieldsAndVariousOrSameEmptiesThem) {
    const Trader& security = waybill.consigneesec;
    EXPECT_THAT(editor.entries(consignee.type), ElementsAre("Domaći", "Strani", "Razni", "Sl. unos"));
    EXPECT_THAT(editor.entries(security.type), ElementsAre("Isti", "Domaći", "Strani", "Razni", "Sl. unos"));

    editor.fill(consignee.type, "Domaći").fill(consignee.name, "Alfa").fill(security.name, "Alfa");
    // The flags stand for name, address and tax number. "Domaći" locks the address, "Strani" the
    // tax number too, "Razni" and "Isti" everything, and "Sl. unos" opens all three.
    EXPECT_THAT(open(consignee), ElementsAre(true, false, true));
    editor.fill(consignee.type, "Strani");
    EXPECT_THAT(open(consignee), ElementsAre(true, false, false));

    editor.fill(consignee.type, "Razni").fill(security.type, "Isti");
    for (const Trader* party : {&consignee, &security}) {
        EXPECT_THAT(open(*party), ElementsAre(false, false, false));
        EXPECT_EQ(texts(*party), blank);
    }
    editor.fill(security.type, "Sl. unos");
    EXPECT_THAT(open(security), ElementsAre(true, true, true));
    // Under "Razni" the fields shown are empty, yet the saved row still carries the id of the
    // partner chosen before. Emptying the name, by contrast, clears the id.
    EXPECT_EQ(saved()[consignee.id], "Alfa");
}

TEST_F(PartyBlocks, ArrowingOverATypeAppliesNothingUntilTheChoiceIsMade) {
    editor.fill(consignee.type, "Domaći").fill(consignee.name, "Alfa");
    const QStringList filled = texts(consignee);

    // Two steps down from "Domaći" pass "Strani" and stop at "Razni". The list shows it, but the
    // block keeps its texts and locks until Return or Tab settles the choice.
    editor.focus(consignee.type).key("Down, Down");
    EXPECT_EQ(editor.text(consignee.type), "Razni");
    EXPECT_EQ(texts(consignee), filled);
    EXPECT_THAT(open(consignee), ElementsAre(true, false, true));
    // Back at "Domaći" before the field is left, so Tab confirms the type that was already in
    // force and nothing is emptied.
    editor.key("Up, Up, Tab");
    EXPECT_EQ(texts(consignee), filled);
    EXPECT_EQ(saved()[consignee.type], "DO");

    editor.focus(consignee.type).key("Down, Down, Return");
    EXPECT_EQ(texts(consignee), blank);
    EXPECT_THAT(open(consignee), ElementsAre(false, false, false));
}

TEST_F(PartyBlocks, LocksFollowTheDocumentThatIsShown) {
    editor.fill("number", "1").fill(consignee.type, "Razni").press("cmdsave").close();
    // The locks must come from the type in the record that is loaded, not from the last choice
    // made by hand. Reopening, reverting and starting a new document each change the record
    // without such a choice.
    editor = list.press("cmdedit");
    EXPECT_THAT(open(consignee), ElementsAre(false, false, false));

    editor.fill(consignee.type, "Sl. unos");
    editor.press("cmdrevert");
    EXPECT_THAT(open(consignee), ElementsAre(false, false, false));

    editor = list.press("cmdnew");
    EXPECT_THAT(open(consignee), ElementsAre(true, true, true));
}

TEST_F(PartyBlocks, PrincipalsTaxNumberIsAnnouncedAndTheRepresentingFirmShowsWhileThereIsOne) {
    EXPECT_FALSE(editor.shows("representativecompany"));
    // The name brings the partner's tax number, whose note lets the view set the representing
    // firm; the field shows while it has a value.
    editor.fill(waybill.principal.name, "Alfa");
    EXPECT_TRUE(editor.shows("representativecompany"));
    editor.fill(waybill.principal.name, "");
    EXPECT_FALSE(editor.shows("representativecompany"));
}

TEST_F(PartyBlocks, DriverIsFilledFromTheDrivers) {
    const TransitDriver& driver = waybill.driver;
    insertRow(db(), vozac,
              {{"sifra", "Ivo_Ivić"},
               {"vozac", "Ivo Ivić"},
               {"adresa", "Riva 2"},
               {"postcode", "51000"},
               {"mjesto", "Rijeka"},
               {"ctycode", "HR"},
               {"oib", "62039184578"},
               {"tel1", "091 1"},
               {"broj_isprave", "114"}});
    // This driver has a country but no code or address. His number stays "555" without "SI", while
    // the Croatian driver's gets "HR" in front.
    insertRow(db(), vozac, {{"vozac", "Janez Kos"}, {"ctycode", "SI"}, {"oib", "555"}, {"tel1", "041 2"}});

    editor.fill(driver.type, "Strani").fill(driver.name, "Janez Kos");
    EXPECT_EQ(editor.text(driver.tin), "555");
    editor.fill(driver.name, "");
    EXPECT_EQ(editor.text(driver.tel), "");

    editor.type(driver.name, "IV").key("F5").key("Return");
    EXPECT_THAT(texts(driver), ElementsAre("Ivo Ivić", "Riva 2", "51000", "Rijeka", "HR", "Hrvatska", "HR62039184578"));
    const Record row = saved();
    EXPECT_THAT((QStringList{row[driver.id], row[driver.tel], row[driver.icrefnum]}),
                ElementsAre("Ivo_Ivić", "091 1", "114"));
}

TEST_F(PartyBlocks, EachKindOfDocumentWritesTheTaxNumberItsOwnWay) {
    const struct {
        Record partner;
        QString country;
        // One expected number for each rule, in the order of the loop below. For a Slovenian
        // partner with OIB 11 and EORI DE9 they are DE9, SI11 and DE9; without the EORI the last
        // rule gives the bare 11.
        QStringList tins;
        // Steps in when the partner's country cannot be told: with 999 and "HR" kept, the first
        // two rules write HR11, but the third writes 11, as the partner is not known to be
        // Croatian. A partner's own country wins, as AT does over SI.
        QString kept = {}; ///< the party's country before
    } cases[] = {
        {{{"sif_drza2", "HR"}, {"oib", "11"}}, "HR", {"HR11", "HR11", "HR11"}},
        {{{"sif_drzave", "191"}, {"oib", "11"}}, "HR", {"HR11", "HR11", "HR11"}},
        {{{"sif_drza2", "SI"}, {"oib", "11"}}, "SI", {"SI11", "SI11", "11"}},
        {{{"sif_drza2", "SI"}, {"oib", "11"}, {"eori", "DE9"}}, "SI", {"DE9", "SI11", "DE9"}},
        {{{"sif_drzave", "999"}, {"oib", "11"}}, "", {"11", "11", "11"}},
        {{{"sif_drzave", "999"}, {"oib", "11"}}, "HR", {"HR11", "HR11", "11"}, "HR"},
        {{{"sif_drza2", "AT"}, {"oib", "11"}}, "AT", {"AT11", "AT11", "11"}, "SI"},
        {{{"sif_drza2", "HR"}}, "HR", {"", "", ""}},
    };
    for (const auto& [partner, country, tins, kept] : cases) {
        QStringList written;
        for (const auto rule : {TinRule::EoriOrCountryAndOib, TinRule::CountryAndOib, TinRule::EoriOrOib}) {
            // Merging into a blank row gives the columns that a case leaves out their blank
            // values.
            const Record party = partnerAsTrader(imenik.blankRow().merge(partner), consignee, rule, {kept});
            EXPECT_EQ(party[consignee.ctycode], country);
            written << party[consignee.tin];
        }
        EXPECT_EQ(written, tins) << testing::PrintToString(partner);
    }
}

using PartnerCountry = BothEngines;
ON_BOTH_ENGINES(PartnerCountry);

TEST_P(PartnerCountry, APartnerWhoseCountryIsUnknownTakesTheBlocksCountryOnlyWhereTheBlockKeepsIt) {
    Office office{{.module = installWaybills, .location = location()}};
    insertRow(db(), imenik,
              {{"naziv", "Soča d.o.o."},
               {"skr_naziv", "Soca"},
               {"sjedmje", "Koper"},
               {"sif_drza2", "SI"},
               {"drzava", "Slovenija"},
               {"oib", "12345678903"}});
    insertRow(db(), imenik,
              {{"naziv", "Kupa d.o.o."},
               {"skr_naziv", "Kupa"},
               {"sjedmje", "Sisak"},
               {"sif_drza2", "HR"},
               {"drzava", "Hrvatska"},
               {"oib", "47182059363"}});
    // The number 999 leads to no country and there is no letter code, so the text "Kina" is all
    // that the partner brings.
    insertRow(db(), imenik,
              {{"naziv", "Bez države d.o.o."},
               {"skr_naziv", "Bez"},
               {"sjedmje", "Negdje"},
               {"sif_drzave", "999"},
               {"drzava", "Kina"},
               {"oib", "62039184578"}});
    const QString oib = "62039184578";
    // Kept leaves the code and name of the partner before in the block. PartnersNameOnly empties
    // the code and shows the partner's own text, here "Kina".
    enum Country { Kept, PartnersNameOnly };
    const struct {
        const char* module;
        QString role;
        Country country;
        QString afterSlovenian, afterCroatian; ///< the tax number
        const char* opening = "cmdnew";
    } blocks[] = {
        {"waybill", "consignee", Kept, "SI" + oib, "HR" + oib},
        {"ncts", "consignor", Kept, "SI" + oib, "HR" + oib},
        {"ncts.gdarrfactory", "desttrader", Kept, "SI" + oib, "HR" + oib},
        {"ncts.gdunlfactory", "desttrader", Kept, "SI" + oib, "HR" + oib},
        {"ncts.gdmrpfactory", "actconsignee", Kept, "SI" + oib, "HR" + oib},
        {"gua", "owner", Kept, "SI" + oib, "HR" + oib},
        {"gdsan", "consignee", Kept, "SI" + oib, "HR" + oib},
        {"gdfito", "consignee", Kept, "SI" + oib, "HR" + oib},
        {"invoice", "customer", Kept, "SI" + oib, "HR" + oib},
        {"receipt", "customer", Kept, "SI" + oib, "HR" + oib},
        {"inst", "psiparty", Kept, "SI" + oib, "HR" + oib},
        // Statistics write "HR" before the OIB of a Croatian partner only.
        {"instinvoice", "customer", Kept, oib, oib},
        {"instinvoice", "customer", Kept, oib, oib, "cmdimport"},
        // Customs would take the country code of the party before as this one's.
        {"ais", "consignee", PartnersNameOnly, oib, oib},
        {"ais.gdmrpfactory", "principal", PartnersNameOnly, oib, oib},
    };
    for (const auto& [module, party, country, afterSlovenian, afterCroatian, opening] : blocks) {
        SCOPED_TRACE(std::string(module) + " " + opening);
        const Screen editor = office.openComponent("viewer", module).press(opening);
        editor.fill(party + "type", "Domaći");
        const std::tuple<QString, QString, QString, QString> before[] = {
            {"Soča d.o.o.", "SI", "Slovenija", afterSlovenian}, {"Kupa d.o.o.", "HR", "Hrvatska", afterCroatian}};
        // The second round runs in the same editor, so the country left behind must be that of the
        // latest known partner: first SI, then HR.
        for (const auto& [name, code, countryName, tin] : before) {
            editor.fill(party + "name", name).fill(party + "name", "Bez države d.o.o.");
            // Shows that the new partner really was taken over; without this, a block that had not
            // changed at all would also pass the country checks for Kept.
            EXPECT_EQ(editor.text(party + "city"), "Negdje");
            EXPECT_EQ(editor.text(party + "ctycode"), country == Kept ? code : "") << name.toStdString();
            EXPECT_EQ(editor.text(party + "ctyname"), country == Kept ? countryName : "Kina") << name.toStdString();
            EXPECT_EQ(editor.text(party + "tin"), tin) << name.toStdString();
        }
    }
}

TEST_F(PartyBlocks, BlockIsSmallEnoughForSixInAnEditor) {
    // The blocks are filled before they are measured, so the limits hold for blocks with content
    // and with the representing firm shown.
    editor.fill(waybill.principal.name, "Alfa").fill(consignee.type, "Strani").fill(consignee.name, "Alfa");
    for (const char* role : {"consignee", "principal", "driver"}) {
        const QSize size = editor.control(role).minimumSizeHint();
        EXPECT_LE(size.width(), 480) << role;
        EXPECT_LE(size.height(), 135) << role;
    }
}

} // namespace
} // namespace vestar
