#include "../shipment/shipment_screens.h"
#include "platform/cursor/cursor_xml.h"
#include "shipments/contracts/tables.h"
#include "support/test_printers.h"

using testing::ElementsAre;

namespace vestar {
namespace {

struct Contracts : ShipmentScreens {
    static constexpr const char* customer = "Agrovita_d.o.o.";

    static QList<Record> contracts() { return select(ugo_zagl).orderBy(ugo_zagl.uq_id).rows(db()); }
    static QList<Record> services() { return select(ugo_sta).orderBy(ugo_sta.uq_id).rows(db()); }

    /// A contract entered from the list, with the customer and the currency chosen with F5.
    Screen newContract(const Screen& list, const QString& mark) {
        const Screen editor = list.press("cmdnew");
        editor.fill({{"ozn_ugo", mark},
                     {"datum_ugo", "15.12.2026"},
                     {"vrijedi_od", "01.01.2027"},
                     {"vrijedi_do", "31.12.2027"},
                     {"volkg", "333"},
                     {"lademkg", "1850"}});
        editor.type("id_kupca", "agro").key("F5").select("Naziv poduzeća", "Agrovita d.o.o.").key("Return");
        editor.type("cid_val", "eu").key("F5").select("3-s", "EUR").key("Return");
        return editor;
    }
};

TEST_F(Contracts, AContractKeepsItsCustomerCurrencyAndServicesAcrossReopening) {
    const Screen list = office.open("Ugovori");
    const Screen editor = newContract(list, "UG-2027/01");
    EXPECT_THAT(editor.pages(), ElementsAre("Osnovni podaci", "Usluge"));
    editor.page("Usluge").press("pgview/cmditemnew").fill("tekst", "Prijevoz Rijeka - Zagreb");
    editor.press("cmditemsave").press("pgview/cmditemnew").fill("tekst", "Skladištenje");
    editor.press("cmdsave").close();

    const QList<Record> stored = contracts();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][ugo_zagl.id_kupca], customer);
    EXPECT_THAT(stored[0][ugo_zagl.tx_kupca], Holds("NAZIV=Agrovita d.o.o."));
    EXPECT_EQ(stored[0][ugo_zagl.cid_val], "EUR");
    EXPECT_EQ(stored[0][ugo_zagl.nid_val], "978");
    EXPECT_EQ(stored[0][ugo_zagl.kid_val], "€");
    EXPECT_EQ(stored[0][ugo_zagl.lademKg], Decimal(1850));
    const QList<Record> kept = services();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[1][ugo_sta.tekst], "Skladištenje");
    EXPECT_EQ(kept[1][ugo_sta.pcguid], stored[0][ugo_zagl.cguid]);

    EXPECT_EQ(list.cell("Broj ugovora"), "UG-2027/01");
    const Screen reopened = list.press("cmdedit");
    EXPECT_EQ(reopened.text("id_kupca"), customer);
    EXPECT_EQ(reopened.text("volkg"), "333,00");
    EXPECT_THAT(reopened.page("Usluge").within("pgview").column("Opis usluge:"),
                ElementsAre("Prijevoz Rijeka - Zagreb", "Skladištenje"));
    reopened.close();

    script().answer("obrisati", "Da");
    list.press("cmddelete");
    EXPECT_TRUE(contracts().isEmpty());
    EXPECT_TRUE(services().isEmpty()) << "a contract takes its services along";
}

TEST_F(Contracts, EmptyingTheCustomerOrCurrencyEmptiesWhatTheyWrote) {
    const Screen list = office.open("Ugovori");
    newContract(list, "UG-2027/02").fill("id_kupca", "").fill("cid_val", "").press("cmdsave");
    const Record stored = contracts().value(0);
    EXPECT_EQ(stored[ugo_zagl.tx_kupca], "");
    EXPECT_EQ(stored[ugo_zagl.nid_val], "");
    EXPECT_EQ(stored[ugo_zagl.kid_val], "");
}

TEST_F(Contracts, AChargeNamesAContractFromTheirListOrNone) {
    newContract(office.open("Ugovori"), "UG-2027/03").press("cmdsave").close();
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew").fill("inosped_id", partner);
    editor.page("Pošiljke").press("pgview/cmditemnew").fill("id_pojpos", "K-1");
    const Screen charges = editor.page("Obračun troškova").within("ctlobracun").fillCell("Šifra", "13");
    charges.fillCell("Ugovor", "NEMA");
    editor.press("cmditemsave");
    EXPECT_TRUE(editor.enabled("cmditemsave")) << "an unknown mark is refused";

    charges.fillCell("Ugovor", "").key("Shift+Tab, F5").select("Broj ugovora", "UG-2027/03").key("Return");
    editor.press("cmditemsave");
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    editor.press("cmdsave");
    const QList<Record> rows = rowsFromXml(consignments().value(0)[pojpos_z.obracun], pojpos_zobracun);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][pojpos_zobracun.ozn_ugo], "UG-2027/03");
}

TEST_F(Contracts, TheirShipmentListEntersAndPrintsConsolidatedReceipts) {
    const Screen list = office.openComponent("viewer", "ugovori");
    storedReceipt(list).close();
    const Record header = headers().value(0);
    EXPECT_EQ(header[zbpos_z.item_id], "ZBPOS");
    EXPECT_EQ(header[zbpos_z.oper_id], "ULAZ");
    EXPECT_EQ(header[zbpos_z.zbirpos_id], "0000001");
    EXPECT_EQ(consignments().size(), 2);
    EXPECT_EQ(office.open("Zbirne pošiljke - prijem").cell("Ozn.dok"), "0000001");

    TestPrinters printers;
    const Screen chooser = list.key("F2");
    EXPECT_THAT(chooser.column("Naziv dokumenta"),
                ElementsAre("Obavijest o prispijeću pošiljke", "Popis za istovar", "Obračun troškova prijevoza"));
    chooser.press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 3);
    // Service 13 at 25 %: K-1 100,00 + 25,00, K-2 40,00 + 10,00; with neither 19-1 nor 19-2 both totals agree.
    const QString costs = printers.jobs[2].text();
    EXPECT_THAT(costs, Holds("2 K-2 40,00 40,00 40,00"));
    EXPECT_THAT(costs, Holds("Ukupno 140,00 140,00 140,00"));
    EXPECT_THAT(costs, Holds("35,00 35,00 35,00"));
}

} // namespace
} // namespace vestar
