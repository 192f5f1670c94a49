#include "tour.h"

#include "framework/context/app.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/messages/sending.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "support/customs.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

/// Two items of machine parts from China, as an operator would have entered them.
Record storeDeclaration() {
    const auto& h = aisgdhead;
    const auto& i = aisgditem;
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
    declaration.dataAdd();
    declaration.cursor().assign({{h.exporter.name, "Shenzhen Gear Co."},
                                 {h.exporter.tin, "CN9144030012"},
                                 {h.consignee.name, "Strojopromet d.o.o."},
                                 {h.consignee.tin, "HR12345678903"},
                                 {h.declarant.tin, "HR" + app().company.oib},
                                 {h.declarantrepcode, "2"},
                                 {h.ctydispexpcode, "CN"},
                                 {h.ctydestcode, "HR"},
                                 {h.dlvtermcode, "CIF"},
                                 {h.dlvplacename, "Rijeka"},
                                 {h.impcustoffrefnum, "HR030007"},
                                 {h.placeofgoods, "HR030007 Skladište Jankomir"},
                                 {h.reqproc, "40"},
                                 {h.prevproc, "00"},
                                 {h.transactcode, "11"},
                                 {h.transactdesc, "Kupnja ili prodaja"},
                                 {h.datatrancurr, "EUR"},
                                 {h.exchgrate, 1},
                                 {h.totalnumitems, 2},
                                 {h.totalnumpackages, 12},
                                 {h.totalgrossmass, 860}});
    const Record items[] = {
        {{i.goodsdesc, "Zupčanici od čelika"}, {i.commodcode, "8483409000"}, {i.nettomass, 500}, {i.goodsvalue, 7300}},
        {{i.goodsdesc, "Ležajevi s kuglicama"}, {i.commodcode, "8482100000"}, {i.nettomass, 300}, {i.goodsvalue, 2700}},
    };
    for (const Record& item : items) {
        if (&item != items)
            declaration.dataAdd(aisgditem);
        declaration.cursor(aisgditem).assign(
            Record(item).merge({{i.ctyorigcode, "CN"}, {i.reqproc, "40"}, {i.prevproc, "00"}}));
    }
    declaration.adjSumValues();
    declaration.raspVal("cv001");
    EXPECT_TRUE(declaration.dataSave());
    return declaration.getObjId();
}

TEST_F(Tour, SendingAnImportDeclaration) {
    Customs customs{office};
    ASSERT_TRUE(sendImportDeclaration(storeDeclaration(), {{"scheme", "CC415A"}}));
    writeFile(QDir(outputFolder("messages")).filePath("CC415A.xml"), customs.lastMessage().document);
}

TEST_F(Tour, WalkingAnImportDeclarationToCustoms) {
    Customs customs{office};
    app().testMode = true; // the invoice lines are read from a file only in test mode
    const Screen list = office.open("AIS - pregled");
    const Screen editor = list.press("cmdnew");
    editor.fill({{"ctlcomrefnum", "UV-3"},
                 {"ctlourrefnum", "P-2026/0902"},
                 {"exportertype", "Strani"},
                 {"exportername", "Ningbo Haifeng Trading Co."},
                 {"consigneetype", "Domaći"},
                 {"consigneename", "Elektro Vid d.o.o."},
                 {"declaranttype", "Sl. unos"},
                 {"declarantname", app().company.naziv},
                 {"declaranttin", "HR" + app().company.oib},
                 {"ctldeclarantrepcode", "2 - izravno zastupanje"},
                 {"ctlctydispexp", "CN"},
                 {"ctlctydest", "HR"},
                 {"idtrmdest", "ZG4410-KT"},
                 {"nattrmdest", "HR"},
                 {"ctldlvterm", "CIF"},
                 {"ctldlvplacecode", "1 - teritorij Hrvatske"},
                 {"ctldlvplacename", "Rijeka"},
                 {"ctldatatrancurr", "EUR"},
                 {"ctltotalgrossmass", 819},
                 {"ctltotalnettomass", "743,4"},
                 {"ctltransact", "11"},
                 {"ctlbrdtransmode", "1"},
                 {"ctlentcustoff", "HR030163"},
                 {"ctlimpcustoff", "HR070068"},
                 {"ctlplaceofgoods", "Skladište Jankomir"},
                 {"ctlctyorig", "CN"},
                 {"fldreqproc", "40 - Puštanje robe u slobodan promet"},
                 {"fldprevproc", "00 - Nije bilo prethodnog postupka."},
                 {"ctltaxmethpay", "A - Plaćanje gotovinom"},
                 {"ctlmethdetval", "1 - Transakcijska vrijednost uvezene robe CZ 29(1)"}});
    const Screen other = editor.page("pgostalo");
    other.within("ctlpackagesgrid").select(0).fillCell("Šifra", "CT").fillCell("Kol.", 12);
    other.within("ctlproddoccert")
        .select(0)
        .fillCell("Vrsta", "N380")
        .fillCell("Broj isprave/potvrde i odobrenja", "NH-2026-0417");

    const Screen wizard = editor.page("pginvoice").press("cmdimport");
    wizard.choose("ctldataformat", "Zuv CSV datoteka v1.0")
        .fill("ctldatafile", resourcePath("test_data/invoices/racun.csv"))
        .press("cmdnext")
        .press("cmdimport");
    wizard.close();
    visit(editor.page("pginvoice"), "ais-uvoz-faktura");
    editor.press("cmditemrebuild");
    // The file gives neither gross masses nor a preference: each item is taxed at the duty for third countries.
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    const int grossMasses[] = {105, 680, 34};
    for (int item = 0; item < 3; ++item) {
        editor.fill({{"ctlitemgrossmass", grossMasses[item]}, {"ctlitempref", "100"}}).press("cmditemsave");
        if (item < 2)
            editor.press("cmditemnext").press("cmditemedit");
    }
    visit(editor.page("pgitem").within("items").page("pgview"), "ais-uvoz-imenovanja");
    editor.press("cmdsave");
    visit(editor.page("pghead"), "ais-uvoz-snimljeno");
    office.onDialog([this](Screen result) {
        visit(result, "ais-uvoz-provjera");
        result.key("Esc");
    });
    editor.press("cmdvalidateall");
    editor.close();

    list.press("-> G2B").press("cmdreloadg2b");
    visit(list, "ais-uvoz-pusteno");
    // Pressed again unchanged, it sends nothing: customs took the declaration and gave its MRN.
    visitQuestion("Od tada se u deklaraciji nije promijenilo ništa", "ais-uvoz-nepromijenjena");
    list.press("-> G2B");
    list.press("cmdg2bmsgtree");
    visit(office.window("Prikaz poruka"), "ais-uvoz-poruke");
    office.window("Prikaz poruka").close();

    const Screen fulfilment = list.press("cmdnew423");
    fulfilment.press("cmdsave").press("cmdexpg2b_cc423");
    visit(fulfilment, "ais-uvoz-ispunjenje-uvjeta");
    fulfilment.close();

    const Screen chooser = list.press("cmdprint");
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", chooser.cell(row, "Naziv dokumenta") == "Uvozna carinska deklaracija");
    visit(chooser, "ais-uvoz-ispis");
    office.onDialog([this](Screen preview) {
        visit(preview, "ais-uvoz-pregled-ispisa");
        script().chooseFile(QDir(outputFolder("forms")).filePath("ais-uvoz-deklaracija.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.press("Pregled");
}

} // namespace
} // namespace vestar
