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

} // namespace
} // namespace vestar
