/*
 * Tours the Intrastat forms in the edition MIRDAN. The first test stores a declaration through the
 * data component, then opens it from the list, checks it, sends it and writes out the message that
 * customs got. The other two only look: at the list with its prints and its form wizard, and at
 * the wizard that imports items into a new form. The storing comes before the list is opened, so
 * that the list finds the declaration when it is first read.
 */
#include "tour.h"

#include "app/data/data_controller.h"
#include "framework/component/component.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "platform/files/files.h"
#include "support/customs.h"

#include <QDir>

namespace vestar {
namespace {

/// The declarations belong to that edition.
struct IntrastatDeclarationTour : Tour {
    IntrastatDeclarationTour() : Tour("MIRDAN") {}
};

/// A firm's arrivals of February: screws from Austria and boxes from Italy, as an operator would have checked them.
void storeDeclaration() {
    auto data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    // The task starts the new declaration, so it has to succeed before the header and the items
    // are filled in.
    ASSERT_TRUE(data->execTask("NEW"));
    IntrastatModel& model = data->modelAs<IntrastatModel>();
    const InstHead& h = insthead;
    const InstItem& i = institem;
    // Direction 1 is the arrivals, the same value that the form wizard shows as "1 - Prijem". The
    // month is written with two digits.
    model.cursor(insthead).assign({{h.typeofdecl, "I"},
                                   {h.goodsflowdir, "1"},
                                   {h.refpermonth, "02"},
                                   {h.refperyear, "2026"},
                                   {h.psiparty.type, "SL"},
                                   {h.psiparty.name, "Strojopromet d.o.o."},
                                   {h.psiparty.tin, "HR12345678903"},
                                   {h.psiparty.strandnum, "Industrijska 12"},
                                   {h.psiparty.postcode, "47000"},
                                   {h.psiparty.city, "Karlovac"},
                                   {h.psiparty.ctycode, "HR"},
                                   {h.psiparty.ctyname, "Hrvatska"}});
    const Record items[] = {
        {{i.cn8code, "73181595"},
         {i.goodsdesc, "Vijci šesterokutni"},
         {i.ctydispexpcode, "AT"},
         {i.ctydispexpname, "Austrija"},
         {i.ctyorigcode, "AT"},
         {i.ctyorigname, "Austrija"},
         {i.nettomass, 120},
         {i.goodsinvvalue, 10400},
         {i.goodsstatvalue, 10650}},
        {{i.cn8code, "48191000"},
         {i.goodsdesc, "Kutije od valovitog kartona"},
         {i.ctydispexpcode, "IT"},
         {i.ctydispexpname, "Italija"},
         {i.ctyorigcode, "IT"},
         {i.ctyorigname, "Italija"},
         {i.nettomass, 45.5_d},
         {i.goodsinvvalue, 2300},
         {i.goodsstatvalue, 2380}},
    };
    for (const Record& item : items) {
        // The new declaration already has a row for the first item, so only the second adds one.
        // The loop goes by reference, since a copy would never have the address of the first
        // element.
        if (&item != items)
            model.dataAdd(institem);
        // These values are the same for both items and are merged into a copy of each before it is
        // assigned to the current row.
        model.cursor(institem).assign(Record(item).merge({{i.transactcode, "11"},
                                                          {i.transactdesc, "Kupnja ili prodaja"},
                                                          {i.transmodecode, "3"},
                                                          {i.transmodedesc, "Cestovni promet"},
                                                          {i.dlvtermcode, "DAP"},
                                                          {i.dlvtermdesc, "Isporučeno na mjestu"},
                                                          {i.dlvplacecode, "1"},
                                                          {i.cn8meacode, "22"},
                                                          {i.cn8meadesc, "kilogram"}}));
    }
    // Summed when both items are in and before the save, so that the stored totals are up to date.
    // Together the items have 120 + 45.5 = 165.5 of net mass and 10,650 + 2,380 = 13,030 of
    // statistical value.
    model.sumItems();
    ASSERT_TRUE(model.dataSave());
}

TEST_F(IntrastatDeclarationTour, ADeclarationItsPagesItsCheckAndItsSending) {
    Customs customs{office};
    storeDeclaration();
    const Screen list = office.open("Intrastat obrasci");
    const Screen editor = list.press("cmdedit");
    visit(editor, "intrastat-obrazac");
    // Set before the check is started, as the result comes up during the press. Closing it lets
    // the check return to the editor.
    office.onDialog([this](Screen result) {
        visit(result, "intrastat-rezultat-provjere");
        result.close();
    });
    // The editor is closed after the check, and the sending is then done from the list.
    editor.press("cmdvalidateall").close();

    // The first button is found by its caption and the second by its name. Reading again after the
    // sending lets the list show what customs answered.
    list.press("-> G2B").press("cmdreloadg2b");
    writeFile(QDir(outputFolder("messages")).filePath("IR001A.xml"), customs.lastMessage().document);
    visit(list, "intrastat-obrasci-registriran");
}

TEST_F(IntrastatDeclarationTour, TheListItsPrintsAndItsFormWizard) {
    const Screen list = office.open("Intrastat obrasci");
    visit(list, "intrastat-obrasci");
    const Screen chooser = list.press("cmdprint");
    visit(chooser, "intrastat-obrasci-ispis");
    // The chooser is closed without printing, so that the wizard can be started from the list.
    chooser.close();
    const Screen wizard = list.press("cmdfrmgen");
    // The period and the direction are chosen before the next page is asked for, and the visit in
    // between shows them filled in.
    wizard.choose("refpermonth", "12").choose("refperyear", "2026").choose("goodsflowdir", "1 - Prijem");
    visit(wizard, "intrastat-obrasci-period");
    visit(wizard.press("cmdnext"), "intrastat-obrasci-jedinice");
}

TEST_F(IntrastatDeclarationTour, ItemImportWizard) {
    const Screen shown = office.open("Intrastat obrasci").press("cmdnew").press("cmdimport");
    visit(shown.choose("dataformat", "QTX").fill("datafile", "qtx.csv"), "intrastat-uvoz-stavaka");
    // The page stands before the button's name, which picks the button of that page when others
    // have one of the same name.
    visit(shown.press("pgfilecho/cmdnext"), "intrastat-uvoz-stavaka-pocetak");
}

} // namespace
} // namespace vestar
