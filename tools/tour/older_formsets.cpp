/*
 * Takes the harbour forms and one bare list through their states and hands each state to visit
 * under its own name. The fixture installs the harbour module and loads luke.xml before a test
 * body runs. Forms opened by doForm are picked up through office.front(), and a key pressed on one
 * screen yields the next.
 */
#include "tour.h"

#include "support/harbours.h"
#include "support/test_printers.h"

#include <QVBoxLayout>

namespace vestar {
namespace {

struct OlderFormsets : Tour {
    OlderFormsets() : Tour(OfficeOptions{.module = installHarbours}) {
        addHarbours(QDir(outputFolder("forms")).filePath("luke.xml"));
    }
    TestPrinters printers;
};

TEST_F(OlderFormsets, HarboursWithTheirSearchAndPrintForm) {
    withDialogs([] { doForm("harbours"); });
    Screen formset = office.front();
    visit(formset, "stariji-formset-pregled");
    Screen search = formset.focus("browsegrid").key("F7");
    visit(search.type("Sp"), "stariji-formset-trazenje");
    // The search is left before Ctrl+I, and the entry before F2, because both keys go to the
    // formset itself.
    search.key("Esc");
    visit(formset.key("Ctrl+I"), "stariji-formset-unos");
    formset.key("Esc");
    Screen print = formset.key("F2");
    visit(print, "stariji-formset-ispis");
    print.press("Izlaz");
}

TEST_F(OlderFormsets, LookupFormsetBesideItsCrossing) {
    withDialogs([] { doForm("crossing"); });
    Screen crossing = office.front();
    Screen list = crossing.focus("harbour").key("F5");
    visit(list.select("Luka", "Split"), "stariji-formset-odabir");
    list.key("Esc");
}

TEST_F(OlderFormsets, InMemoryFormsetOverTheSharedHarbours) {
    withDialogs([] { doForm("harbourprint"); });
    auto memory = makeController<HarbourMemory>();
    memory->parseParam({{"datasource", "ca__harbours"}, {"StartMode", "DATAENTRY"}, {"caption", "Luka"}});
    visit(Screen(&memory->window()).fill("country", "XX"), "stariji-formset-u-memoriji");
    // Comes after the visit, so that the visited screen still holds the typed XX.
    memory->revertForm();
}

TEST_F(OlderFormsets, ListOfOneColumn) {
    DataSession session;
    Cursor& names = session.create("luke", {{"name", ColumnType::Text, 20}});
    for (const char* name : {"Koper", "Rijeka", "Split", "Zadar", "Pula", "Šibenik", "Ploče", "Dubrovnik", "Trst",
                             "Venecija", "Ancona", "Bari", "Durrës"})
        names.append({{"name", name}});
    names.moveTo(2);
    // Declared after the session, so it is destroyed first and takes the list, its child through
    // the layout, while the bound cursor still exists.
    QWidget host;
    auto* list = new ListGrid(GridColumn("name"));
    list->bind(names);
    auto* column = new QVBoxLayout(&host);
    column->addWidget(list);
    host.resize(220, list->height() + 24);
    host.show();
    visit(Screen(&host), "stariji-lista");
}

} // namespace
} // namespace vestar
