#include "tour.h"

#include "support/harbours.h"
#include "support/test_printers.h"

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
    memory->revertForm();
}

} // namespace
} // namespace vestar
