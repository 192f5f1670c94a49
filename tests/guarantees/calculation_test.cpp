/*
 * Types into the calculation grid of the declaration form and checks the national values, the
 * possible debt and the sums that reach the item. The fixture adds a rate for currency 978 and two
 * tariff numbers, then restarts the office before a form is opened. The tests move by keys through
 * currency, foreign value, value in kuna and tariff number, so their key sequences depend on that
 * order of columns.
 */
#include "data/database/db.h"
#include "guarantees/declaration_module.h"
#include "tariff/national/tables.h"

namespace vestar {
namespace {

struct CalculationGrid : DeclarationOffice {
    CalculationGrid() {
        insertRow(db(), cartecaji,
                  {{cartecaji.nid_val, "978"},
                   {cartecaji.vsdt, QDateTime({2000, 1, 1}, {0, 0})},
                   {cartecaji.vedt, QDateTime({2099, 1, 1}, {0, 0})},
                   {cartecaji.stecaj, 7.456_d}});
        for (const auto& [number, duty] : {std::pair{"07099990", "20 %"}, {"08081080", "10 %"}})
            insertRow(db(), custtariff,
                      {{custtariff.tarbr, number}, {custtariff.wto_stopa, duty}, {custtariff.pdv_stope, "25"}});
        office.restart();
    }
};

TEST_F(CalculationGrid, SumsReachTheItemEvenWhenItIsSavedFromACell) {
    auto editor = start().page("pgitem");
    auto lines = editor.within("ctlitemguaamtcalc").select(0);
    EXPECT_EQ(lines.cell("Valuta"), "978");

    // 100 EUR is 746 kn, and without a tariff number the debt is 30 % of that.
    lines.key("Tab").type("100").key("Tab");
    // 100 × 7.456 is 745.60, rounded to whole kuna.
    EXPECT_EQ(lines.cell("Vrijednost(Kn)"), "746,00");
    EXPECT_EQ(editor.text("Mogući dug (Kn)"), "223,80");

    // Down keeps the column, so the 1000 is typed as kuna in the second line. The cell is still
    // being edited at the save, which must take it in: 746 + 1000 = 1746, and 30 % of that is
    // 523.80.
    lines.key("Down").type("1000");
    const Record stored = save(editor);
    EXPECT_EQ(stored[head.goodsvalue], 1746);
    EXPECT_EQ(stored[head.izndav], 523.8_d);
}

TEST_F(CalculationGrid, PassingThroughKeepsATypedNationalValue) {
    auto editor = start().page("pgitem");
    auto lines = editor.within("ctlitemguaamtcalc").select(0);
    // The 500 stands in a line without a foreign value. Going back to the currency and forward
    // again must not recalculate it, so the sum stays 746 + 500.
    lines.key("Tab").type("100").key("Tab, Down").type("500").key("Shift+Tab, Shift+Tab, Tab, Tab");
    EXPECT_EQ(lines.cell("Valuta"), "978");
    EXPECT_EQ(lines.cell("Vrijednost(Kn)"), "500,00");
    EXPECT_EQ(editor.text("goodsvalue"), "1.246,00");
}

TEST_F(CalculationGrid, APickedTariffNumberIsCalculatedWhenItsCellIsLeft) {
    auto editor = start().page("pgitem");
    auto lines = editor.within("ctlitemguaamtcalc").select(0);
    auto tariff = lines.key("Tab, Tab").type("1000").key("Tab").type("0808").key("F5");
    tariff.key("F7, Return, Return");
    EXPECT_EQ(lines.cell("Tar. br."), "08081080");
    // Picking the number does not recalculate yet: this is still 30 % of 1000.
    EXPECT_EQ(editor.text("Mogući dug (Kn)"), "300,00");

    // Duty of 100, and VAT of 275 on 1100.
    editor.key("Tab");
    EXPECT_EQ(editor.text("Mogući dug (Kn)"), "375,00");
}

TEST_F(CalculationGrid, ACurrencyWithoutRateIsToldOnceAndTheValueInKunaCanBeTypedNext) {
    auto editor = start().page("pgitem");
    auto lines = editor.within("ctlitemguaamtcalc").select(0);
    // No rate exists for 840, so the kuna are typed by hand and 30 % of 700 gives 210. Leaving the
    // later cells must not repeat the notice.
    lines.type("840").key("Return").type("100").key("Return").type("700").key("Return");
    EXPECT_EQ(lines.cell("Valuta"), "840");
    EXPECT_EQ(lines.cell("Vrijednost(val)"), "100,00");
    EXPECT_EQ(lines.cell("Vrijednost(Kn)"), "700,00");
    EXPECT_EQ(script().notices.filter("Nema tečaja za valutu 840").size(), 1);
    EXPECT_EQ(editor.text("Mogući dug (Kn)"), "210,00");
}

TEST_F(CalculationGrid, TabLeavesItFromALineWithoutValues) {
    auto editor = start().page("pgitem");
    // Four Tabs pass the four columns, and the last one leaves the grid instead of going to the
    // next line.
    editor.within("ctlitemguaamtcalc").select(0).key("Tab, Tab, Tab, Tab");
    EXPECT_EQ(editor.focused(), "goodsvalue");
}

} // namespace
} // namespace vestar
