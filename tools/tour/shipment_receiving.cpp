#include "tour.h"

#include <QDir>

namespace vestar {
namespace {

/// The consolidated receipt, its single dispatch and the overview as the README walks them.
struct ShipmentTour : Tour {
    ShipmentTour() : Tour("DORVALENA") {}

    /// Previews each chosen form in turn, by its title, and keeps it as `forms/<name>.pdf`; the preview of the last
    /// is also kept as a screen.
    void previewAll(const Screen& list, const QList<std::pair<QString, QString>>& forms) {
        const Screen chooser = list.press("cmdprint");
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
        chooser.press("Pregled");
    }

    /// A new consignment of the open receipt, begun with the button given, its charges typed as service and amount.
    static void addConsignment(const Screen& editor, const QString& button, const Record& parties, const Record& goods,
                               const QString& value, const QList<std::pair<QString, QString>>& charges) {
        editor.page("Pošiljke").press(button);
        editor.fill(parties).fill(goods);
        editor.within("ctlfakvripos").fillCell("Valuta", "EUR").fillCell("Iznos", value);
        const Screen costs = editor.page("Obračun troškova").within("ctlobracun");
        for (int row = 0; row < charges.size(); ++row)
            costs.select(row).fillCell("Šifra", charges[row].first).fillCell("Usluga", charges[row].second);
    }
};

TEST_F(ShipmentTour, ReceivingAConsolidatedShipmentAndDispatchingASingleOne) {
    const Screen receipts = office.open("Zbirne pošiljke - prijem");
    const Screen receipt = receipts.press("cmdnew");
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
    addConsignment(receipt, "pgview/cmditemnew",
                   {{"id_posilj", "Alpenwerk_Maschinen_GmbH"},
                    {"id_uvoz", "Agrovita_d.o.o."},
                    {"id_ci_carin", "HR070068"},
                    {"id_pojpos", "AW-4472-1"}},
                   {{"opirobe", "Rezervni dijelovi za traktore"},
                    {"opikoleta", "12 drvenih sanduka"},
                    {"brkoleta", 12},
                    {"brutto", "980"},
                    {"id_parit", "DAP"},
                    {"opiparit", "Zagreb"}},
                   "14250", {{"13", "120"}, {"6", "85"}, {"12", "40"}});
    visit(receipt.page("Pošiljke"), "zbirni-prijem-posiljka");
    receipt.press("cmditemsave");
    // The second begins with the Unos above the first one's form, which is still in front.
    addConsignment(receipt, "pgedit/cmditemnew",
                   {{"id_posilj", "Alpenwerk_Maschinen_GmbH"},
                    {"id_uvoz", "Alatnica_Brezje_d.o.o."},
                    {"id_ci_carin", "HR070068"},
                    {"id_pojpos", "AW-4472-2"}},
                   {{"opirobe", "Tokarski noževi"},
                    {"opikoleta", "8 kartona"},
                    {"brkoleta", 8},
                    {"brutto", "520"},
                    {"id_parit", "DAP"},
                    {"opiparit", "Zagreb"}},
                   "6400", {{"13", "120"}, {"19-2", "95"}});
    receipt.press("cmditemsave").press("cmdsave");
    visit(receipt.page("Osnovni podaci"), "zbirni-prijem-snimljen");
    receipt.close();

    const Screen status = receipts.press("cmdsetstatus").choose("cbostatcode", "Otpremnik obaviješten");
    visit(status, "zbirni-prijem-status-obrazac");
    status.press("Snimi");
    visit(receipts, "zbirni-prijem-status");
    previewAll(receipts, {{"Obavijest o prispijeću pošiljke", "zbirni-prijem-obavijest"},
                          {"Popis za istovar", "zbirni-prijem-popis-za-istovar"},
                          {"Obračun troškova prijevoza", "zbirni-prijem-obracun-troskova"}});
    receipts.close();

    const Screen dispatches = office.open("Pojedinačne pošiljke - otprema");
    const Screen dispatch = dispatches.press("cmdnew");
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
    dispatch.press("cmdsave");
    visit(dispatch.page("Pošiljke"), "pojedinacna-otprema");
    dispatch.close();
    previewAll(dispatches, {{"Otpremnica", "pojedinacna-otprema-otpremnica"}});

    const Screen overview = office.open("Pošiljke - pregled");
    visit(overview, "pregled-posiljaka");
    visit(overview.select("Id pošiljke", "AW-4472-2").press("cmdedit"), "pregled-posiljka");
}

TEST_F(ShipmentTour, PartnerPickList) {
    const Screen receipt = office.open("Zbirne pošiljke - prijem").press("cmdnew");
    visit(receipt.type("inosped_id", "Alp").key("F5"), "zbirni-prijem-partner-odabir");
}

} // namespace
} // namespace vestar
