#include "tour.h"

#include <QColor>
#include <QDir>
#include <QTableView>

namespace vestar {
namespace {

/// The consolidated receipt, its single dispatch and the overview as the README walks them.
struct ShipmentTour : Tour {
    ShipmentTour() : Tour("DORVALENA") {}

    /// The colour of a shipment whose forwarder has been told.
    static constexpr QColor yellow{255, 255, 128};
    static QColor backgroundOf(const Screen& list) {
        return list.control<QTableView>("grid1").currentIndex().data(Qt::BackgroundRole).value<QColor>();
    }

    /// Previews each chosen form in turn, by its title, and keeps it as `forms/<name>.pdf`; the preview of the last
    /// is also kept as a screen.
    /// Gives the titles of the forms that the list offers.
    QStringList previewAll(const Screen& list, const QList<std::pair<QString, QString>>& forms) {
        const Screen chooser = list.key("Ctrl+P");
        const QStringList offered = chooser.column("Naziv dokumenta");
        QStringList titles;
        for (const auto& [title, name] : forms)
            titles << title;
        for (int row = 0; row < chooser.rows(); ++row)
            chooser.select(row).fillCell("", titles.contains(chooser.cell(row, "Naziv dokumenta")));
        for (const auto& [title, name] : forms) {
            office.onDialog([this, name, last = title == titles.last()](Screen preview) {
                if (last)
                    visit(preview, name);
                script().chooseFile(QDir(outputFolder("forms")).filePath(name + ".pdf"));
                preview.press("Spremi PDF").press("Zatvori");
            });
        }
        chooser.key("Alt+P");
        return offered;
    }

    /// A new consignment of the open receipt, begun with the keys given. From its packaging four Tab pass "Signo",
    /// "Napomena" and "Popratni dokumenti" to "Vrijednost", where the value is typed (and then shown as the pair's
    /// second), and Enter on the empty line leaves it for the figures. Its charges are typed as service and amount,
    /// Enter going from cell to cell and past "TipStranke", "Ugovor" and "Fiksno" to the next line.
    static void addConsignment(const Screen& editor, const QString& keys, const Record& parties,
                               const std::pair<QString, QString>& goods, const std::pair<QString, QString>& value,
                               const Record& figures, const QList<std::pair<QString, QString>>& charges) {
        EXPECT_EQ(editor.key(keys).focused(), "id_posilj");
        editor.fill(parties).fill({{"opirobe", goods.first}}).type("opikoleta", goods.second);
        EXPECT_EQ(editor.key("Tab, Tab, Tab, Tab").focused(), "cid_val");
        EXPECT_EQ(editor.type("EUR").key("Return").type(value.first).key("Return, Return").focused(), "brkoleta");
        EXPECT_EQ(editor.within("ctlfakvripos").cell(0, "Iznos"), value.second);
        editor.fill(figures);
        editor.focus("volumen").key("Ctrl+Tab");
        for (const auto& [service, amount] : charges)
            editor.type(service).key("Return").type(amount).key("Return, Return, Return, Return");
        const Screen costs = editor.page("Obračun troškova").within("ctlobracun");
        for (int row = 0; row < charges.size(); ++row)
            EXPECT_EQ(costs.cell(row, "Šifra") + " " + costs.cell(row, "Usluga"),
                      charges[row].first + " " + charges[row].second + ",00");
    }
};

TEST_F(ShipmentTour, ReceivingAConsolidatedShipmentAndDispatchingASingleOne) {
    const Screen receipts = office.open("Zbirne pošiljke - prijem");
    const Screen receipt = receipts.key("Ctrl+N");
    receipt.fill({{"issuerrep", "Ana Horvat"},
                  {"pozicija", "PR-2026-119"},
                  {"inosped_id", "Alpenwerk_Maschinen_GmbH"},
                  {"inosped_pozicija", "Alpe/4472"},
                  {"prev_id", "Bura_transporti_d.o.o."},
                  {"vozilo_vrsta_id", "Kamion"},
                  {"vozilo_regbr", "RI 5120-BT"},
                  {"vozilo_regbr_prik", "RI 301-AP"},
                  {"vrsta_provoznog_dokumenta", "T1"},
                  {"oznaka_provoznog_dokumenta", "26ATA0010000228841"},
                  {"ci_granica_id", "HR070238"},
                  {"ci_gr_kontbr", "26ATA0010000228841"},
                  {"ci_prijave_id", "HR070068"},
                  {"prijavljeno_posiljki", 2},
                  {"prijavljeno_brutto", "1500"},
                  {"prijavljeno_koleta", 20}});
    addConsignment(receipt, "Alt+3, Ctrl+N",
                   {{"id_posilj", "Alpenwerk_Maschinen_GmbH"},
                    {"id_uvoz", "Agrovita_d.o.o."},
                    {"id_ci_carin", "HR070068"},
                    {"id_pojpos", "AW-4472-1"}},
                   {"Rezervni dijelovi za traktore", "12 drvenih sanduka"}, {"14250", "14.250,00"},
                   {{"brkoleta", 12}, {"brutto", "980"}, {"id_parit", "DAP"}, {"opiparit", "Zagreb"}},
                   {{"13", "120"}, {"6", "85"}, {"12", "40"}});
    visit(receipt.page("Pošiljke"), "zbirni-prijem-posiljka");
    EXPECT_EQ(receipt.key("Ctrl+S").focused(), "ctlobracun");
    // The second begins with the Unos above the first one's form, which is still in front, once Ctrl+Tab has taken the
    // keyboard out of the charges, where Ctrl+N adds a line.
    addConsignment(receipt, "Ctrl+Tab, Ctrl+N",
                   {{"id_posilj", "Alpenwerk_Maschinen_GmbH"},
                    {"id_uvoz", "Alatnica_Brezje_d.o.o."},
                    {"id_ci_carin", "HR070068"},
                    {"id_pojpos", "AW-4472-2"}},
                   {"Tokarski noževi", "8 kartona"}, {"6400", "6.400,00"},
                   {{"brkoleta", 8}, {"brutto", "520"}, {"id_parit", "DAP"}, {"opiparit", "Zagreb"}},
                   {{"13", "120"}, {"19-2", "95"}});
    receipt.key("Ctrl+S, Alt+1, Ctrl+S");
    // The next number of its kind, and what arrived and went into the warehouse summed from its consignments.
    EXPECT_EQ(receipt.page("Osnovni podaci").text("zbirpos_id"), "0000002");
    EXPECT_EQ(QStringList({receipt.text("pristiglo_posiljki"), receipt.text("pristiglo_brutto"),
                           receipt.text("pristiglo_koleta"), receipt.text("sklbrutto"), receipt.text("sklbrkol")}),
              QStringList({"2", "1.500,00", "20", "1.500,00", "20"}));
    visit(receipt.page("Osnovni podaci"), "zbirni-prijem-snimljen");
    receipt.key("Ctrl+Tab, Esc");
    EXPECT_FALSE(receipt.isOpen());

    const Screen status = receipts.key("Ctrl+Shift+T").choose("cbostatcode", "Otpremnik obaviješten");
    visit(status, "zbirni-prijem-status-obrazac");
    status.key("Ctrl+S");
    EXPECT_EQ(receipts.cell("Ozn.dok"), "0000002");
    EXPECT_EQ(backgroundOf(receipts), yellow);
    visit(receipts, "zbirni-prijem-status");
    const QStringList receiptForms =
        previewAll(receipts, {{"Obavijest o prispijeću pošiljke", "zbirni-prijem-obavijest"},
                              {"Popis za istovar", "zbirni-prijem-popis-za-istovar"},
                              {"Obračun troškova prijevoza", "zbirni-prijem-obracun-troskova"}});
    EXPECT_EQ(receiptForms,
              QStringList({"Obavijest o prispijeću pošiljke", "Popis za istovar", "Obračun troškova prijevoza"}));
    receipts.close();

    const Screen dispatches = office.open("Pojedinačne pošiljke - otprema");
    const Screen dispatch = dispatches.key("Ctrl+N");
    dispatch.fill({{"issuerrep", "Ana Horvat"},
                   {"pozicija", "OT-2026-035"},
                   {"inosped_id", "Istra_vina_i_ulja_d.o.o."},
                   {"prev_id", "Panon_prijevoz_d.o.o."},
                   {"vozilo_vrsta_id", "Kamion"},
                   {"vozilo_regbr", "PU 415-IV"},
                   {"prijavljeno_posiljki", 1},
                   {"prijavljeno_brutto", "510"},
                   {"prijavljeno_koleta", 30}});
    dispatch.page("Pošiljke")
        .fill({{"id_posilj", "Istra_vina_i_ulja_d.o.o."},
               {"id_uvoz", "Bosnadrvo_d.o.o."},
               {"id_otpr", "Kvarner_šped_d.o.o."},
               {"opirobe", "Maslinovo ulje u bocama"},
               {"opikoleta", "30 kartona"},
               {"brkoleta", 30},
               {"brutto", "510"},
               {"id_parit", "FCA"},
               {"opiparit", "Poreč"}});
    dispatch.within("ctlfakvripos").fillCell("Valuta", "EUR").fillCell("Iznos", "4850");
    dispatch.page("Obračun").within("ctlobracun").fillCell("Šifra", "5").fillCell("Usluga", "150");
    dispatch.key("Ctrl+S");
    const QString dispatchNumber = dispatch.page("Osnovni podaci").text("zbirpos_id");
    EXPECT_FALSE(dispatchNumber.isEmpty());
    EXPECT_EQ(dispatch.page("Pošiljke").text("id_pojpos"), dispatchNumber);
    visit(dispatch.page("Pošiljke"), "pojedinacna-otprema");
    dispatch.key("Ctrl+Tab, Esc");
    EXPECT_FALSE(dispatch.isOpen());
    EXPECT_EQ(previewAll(dispatches, {{"Otpremnica", "pojedinacna-otprema-otpremnica"}}),
              QStringList({"Otpremnica", "Popis za utovar", "Bordero"}));

    // The consignments of every kind, the last entered first, those of the receipt in its status's colour.
    const Screen overview = office.open("Pošiljke - pregled");
    EXPECT_EQ(overview.column("Id pošiljke").mid(0, 3), QStringList({dispatchNumber, "AW-4472-1", "AW-4472-2"}));
    EXPECT_EQ(backgroundOf(overview.select("Id pošiljke", "AW-4472-1")), yellow);
    visit(overview, "pregled-posiljaka");
    const Screen consignment = overview.select("Id pošiljke", "AW-4472-2").key("Ctrl+I");
    EXPECT_EQ(consignment.text("pozicija"), "PR-2026-119");
    visit(consignment, "pregled-posiljka");
    consignment.key("Esc");
    const Screen chooser = overview.key("Ctrl+P");
    EXPECT_EQ(chooser.column("Naziv dokumenta"),
              QStringList({"Obavijest o prispijeću pošiljke", "Obračun troškova prijevoza"}));
    chooser.close();
}

TEST_F(ShipmentTour, PartnerPickList) {
    const Screen receipt = office.open("Zbirne pošiljke - prijem").press("cmdnew");
    visit(receipt.type("inosped_id", "Alp").key("F5"), "zbirni-prijem-partner-odabir");
}

} // namespace
} // namespace vestar
