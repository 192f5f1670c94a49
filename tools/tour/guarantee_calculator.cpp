#include "tour.h"

#include "platform/cursor/cursor.h"
#include "tariff/calculator/calculator.h"
#include "tariff/calculator/dialogs.h"

namespace vestar {
namespace {

TEST_F(Tour, GuaranteeCalculatorWindows) {
    const GuaAmtCalc& line = gditemguaamtcalc;
    Cursor row{line};
    row.append();
    row.set(line.fakvrido, 10000);
    CalculatorWindows windows;

    // Gas oil is charged excise by its kind, on the litres that the operator gives.
    office.onDialog([this](Screen chooser) {
        visit(chooser, "izracun-duga-proizvod");
        chooser.key("Down, Return");
    });
    office.onDialog([this](Screen bases) {
        visit(bases.fill("fldtriosn", 2), "izracun-duga-osnovice");
        bases.press("Snimi");
    });
    row.set(line.tar_br, "27101943");
    withDialogs([&] { valProc2(row, line.tar_br, windows); });
}

} // namespace
} // namespace vestar
