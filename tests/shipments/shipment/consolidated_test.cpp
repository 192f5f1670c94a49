#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "master/partners/tables.h"
#include "outside/exemptions/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/tables.h"
#include "support/office.h"
#include "support/test_printers.h"

#include <QColor>
#include <QFont>
#include <QTableView>

using testing::ElementsAre;

namespace vestar {
namespace {

constexpr const char* importer = "Agrovita_d.o.o.";
constexpr const char* forwarder = "Jantar_špedicija_d.o.o.";
constexpr const char* partner = "Alatnica_Brezje_d.o.o.";

struct Consolidated : testing::Test {
    Office office{{.rows = Rows::Sample, .edition = "DORVALENA"}};

    Consolidated() {
        // The register names the forwarder who clears the importer's goods.
        updateRows(db(), imenik, {{imenik.id_otpr, forwarder}}, equals(imenik.skr_naziv, importer));
    }

    static QList<Record> headers() { return select(zbpos_z).orderBy(zbpos_z.uq_id).rows(db()); }
    static QList<Record> consignments() { return select(pojpos_z).orderBy(pojpos_z.uq_id).rows(db()); }

    /// A new consignment on the open editor, with the arrived figures typed and one value and one charge.
    static void addConsignment(const Screen& editor, const QString& id, const QString& packages, const QString& mass,
                               const QString& charge) {
        editor.page("Pošiljke").press("pgview/cmditemnew");
        editor.fill("id_pojpos", id).fill("id_uvoz", importer);
        editor.fill("brkoleta", packages).fill("brutto", mass);
        editor.within("ctlfakvripos").fillCell("Valuta", "EUR").fillCell("Iznos", "1000");
        editor.page("Obračun troškova").within("ctlobracun").fillCell("Šifra", "13").fillCell("Usluga", charge);
    }

    /// A stored receipt of two consignments, "K-1" and "K-2", open in its editor from the list.
    Screen storedReceipt(const Screen& list) {
        const Screen editor = list.press("cmdnew").fill("inosped_id", partner);
        addConsignment(editor, "K-1", "12", "1250,5", "100");
        editor.press("cmditemsave");
        addConsignment(editor, "K-2", "8", "749,5", "40");
        editor.press("cmdsave");
        return editor;
    }
};

TEST_F(Consolidated, AReceiptOfTwoConsignmentsIsFilledCountedAndNumbered) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    const Screen editor = list.press("cmdnew");
    EXPECT_THAT(editor.pages(), ElementsAre("Osnovni podaci", "Ostali podaci", "Pošiljke"));
    EXPECT_FALSE(editor.shows("vozac_id"));
    editor.fill("pghead/inosped_pozicija", "0000/26-15").fill("inosped_id", partner);
    EXPECT_EQ(editor.text("pghead/inosped_pozicija"), "Alat/26-15");

    addConsignment(editor, "K-1", "12", "1250,5", "100");
    EXPECT_EQ(editor.text("id_koris"), importer);
    EXPECT_EQ(editor.text("id_otpr"), forwarder);
    EXPECT_EQ(editor.text("pgitem/sklbrkol"), "12");
    EXPECT_EQ(editor.text("pgitem/sklbrutto"), "1.250,50");
    EXPECT_FALSE(editor.shows("adr"));
    editor.press("cmditemsave");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "1");

    addConsignment(editor, "K-2", "8", "749,5", "40");
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "2");
    EXPECT_EQ(editor.text("pristiglo_brutto"), "2.000,00");
    EXPECT_EQ(editor.text("pristiglo_koleta"), "20");
    EXPECT_EQ(editor.text("pghead/sklbrutto"), "2.000,00");
    EXPECT_EQ(editor.text("zbirpos_id"), "0000001");

    const QList<Record> stored = headers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][zbpos_z.zbirpos_id], "0000001");
    EXPECT_THAT(stored[0][zbpos_z.inosped_tx], Holds("Alatnica Brezje d.o.o."));
    EXPECT_EQ(stored[0][zbpos_z.pristiglo_brutto], Decimal(2000));
    EXPECT_EQ(stored[0][zbpos_z.sklbrkol], Decimal(20));
    const QList<Record> rows = consignments();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][pojpos_z.id_pojpos], "K-2");
    EXPECT_EQ(rows[1][pojpos_z.id_koris], importer);
    EXPECT_EQ(rows[1][pojpos_z.id_otpr], forwarder);
    EXPECT_THAT(rows[1][pojpos_z.tx_uvoz], Holds("Agrovita d.o.o."));
    EXPECT_THAT(rows[1][pojpos_z.tx_koris], Holds("Agrovita d.o.o."));
    EXPECT_THAT(rows[1][pojpos_z.tx_otpr], Holds("Jantar špedicija d.o.o."));
    EXPECT_EQ(rows[1][pojpos_z.sklbrutto], 749.5_d);

    EXPECT_EQ(list.cell("Ozn.dok"), "0000001");
}

TEST_F(Consolidated, ForwardersAreToldFromTheListAndTheRowShowsIt) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    storedReceipt(list).close();
    list.press("cmdsetstatus").choose("cbostatcode", "Otpremnik obaviješten").press("Snimi");
    EXPECT_EQ(headers()[0][zbpos_z.logstatcode], "020");
    for (const Record& consignment : consignments())
        EXPECT_EQ(consignment[pojpos_z.logstatcode], "020");
    EXPECT_EQ(list.cell("Ozn.dok"), "0000001");
    const QModelIndex row = list.widget().findChild<QTableView*>("grid1")->currentIndex();
    EXPECT_EQ(row.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    EXPECT_TRUE(row.data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(Consolidated, AReceiptPrintsItsNoticeItsUnloadingListAndItsCostsPerConsignment) {
    // Unloading is half exempt from VAT.
    insertRow(
        db(), osldav,
        {{osldav.sifra, "OSL50"},
         {osldav.osl_dav, rowsToXml(osldavrows.columnSpecs(), {{{osldavrows.f1, "PDV"}, {osldavrows.f2, 50_d}}})}});
    updateRows(db(), usluge, {{usluge.id_porosl, "OSL50"}}, equals(usluge.sifra, "6"));
    const Screen list = office.open("Zbirne pošiljke - prijem");
    const Screen editor = storedReceipt(list).page("Pošiljke").press("cmditemfirst").press("cmditemedit");
    const Screen charges = editor.page("Obračun troškova").within("ctlobracun");
    charges.select(1).fillCell("Šifra", "19-1").fillCell("Usluga", "80");
    charges.select(2).fillCell("Šifra", "19-2").fillCell("Usluga", "60");
    charges.select(3).fillCell("Šifra", "6").fillCell("Usluga", "200");
    editor.press("cmditemsave").press("cmdsave").close();

    TestPrinters printers;
    const Screen chooser = list.key("F2");
    EXPECT_THAT(chooser.column("Naziv dokumenta"),
                ElementsAre("Obavijest o prispijeću pošiljke", "Popis za istovar", "Obračun troškova prijevoza"));
    chooser.press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 3);
    EXPECT_THAT(printers.jobs[0].text(), testing::AllOf(Holds("OBAVIJEST O PRISPIJEĆU POŠILJKE K-1"),
                                                        Holds("Jantar špedicija d.o.o."), Holds("1.000,00 EUR")));
    EXPECT_THAT(printers.jobs[1].text(),
                testing::AllOf(Holds("POPIS ZA ISTOVAR"), Holds("K-2"), Holds("Ukupno 20 2.000,00 20 2.000,00")));
    // K-1: 13 at 100,00 + 25,00; 19-1 at 80,00 + 20,00; 19-2 at 60,00 + 15,00; 6 at 200,00 + 25,00 (half exempt).
    // K-2: 13 at 40,00 + 10,00.
    const QString costs = printers.jobs[2].text();
    EXPECT_THAT(costs, Holds("1 K-1 200,00 100,00 80,00 60,00 380,00 360,00"));
    EXPECT_THAT(costs, Holds("25,00 25,00 20,00 15,00 70,00 65,00"));
    EXPECT_THAT(costs, Holds("2 K-2 40,00 40,00 40,00"));
    EXPECT_THAT(costs, Holds("Ukupno 200,00 140,00 80,00 60,00 420,00 400,00"));
    EXPECT_THAT(costs, Holds("25,00 35,00 20,00 15,00 80,00 75,00"));
}

} // namespace
} // namespace vestar
