/*
 * Connects a grid of calculation lines with three total fields. An edit of the currency, either
 * goods value or the tariff number runs the calculator on the current row and then renews the
 * totals, while an edit of the debt renews only the totals. The handlers work on the cursor bound
 * to the grid, so one has to be bound before they run.
 */
#include "guarantees/controls/calculation_group.h"

#include "platform/cursor/cursor.h"
#include "tariff/calculator/calculator.h"

namespace vestar {
namespace {

GridColumn amount(const Number& column) {
    return GridColumn::editable(column).masked("999,999,999.99", "Z");
}

} // namespace

CalculationGroup::CalculationGroup(const Number& goodsValue, const Number& debt, const Number& sensitiveQuantity,
                                   int rows)
    : Group("Izračun mogućeg duga", "ctlitemguaamtcalc"),
      grdData(gditemguaamtcalc, {.rows = rows, .localNavigation = true}),
      fldGoodsValue(goodsValue, {.caption = "Vrijednost robe (Kn)", .width = 14}),
      fldIznDav(debt, {.caption = "Mogući dug (Kn)", .width = 14}),
      fldSensGoodsQuantity(
          sensitiveQuantity,
          {.caption = "Količina osj robe", .toolTip = "Količina osjetljive robe koja se prevozi ", .width = 14}) {
    const GuaAmtCalc& line = gditemguaamtcalc;
    grdData.setColumns(
        {GridColumn::editable(line.valuta, {.mask = "XXX"}).pixelsWide(33), amount(line.fakvrival).pixelsWide(96),
         amount(line.fakvrido).pixelsWide(96),
         GridColumn::editable(line.tar_br, {.pickMode = PickMode::Beginning, .checksOnPick = false}).pixelsWide(82),
         amount(line.izndav).pixelsWide(103), amount(line.izntar).pixelsWide(103),
         amount(line.iznmin).pixelsWide(103)});

    // Each handler copies the pointer and not the loop variable. It stays valid because it points
    // into the shared gditemguaamtcalc.
    for (const DeclaredColumn* input :
         std::initializer_list<const DeclaredColumn*>{&line.valuta, &line.fakvrival, &line.fakvrido, &line.tar_br}) {
        grdData.cellField(*input).onValueChanged = [this, input] {
            // The calculation comes before the sums, so that they include its results.
            valProc2(*grdData.boundCursor(), *input, m_windows);
            sumLines();
        };
    }
    // A debt typed by hand stands as typed, since the calculator does not run here.
    grdData.cellField(line.izndav).onValueChanged = [this] { sumLines(); };
    grdData.afterRowColChange = [this] { sumLines(); };
    grdData.cellField(line.valuta).onEnter = [this] { offerEuro(); };
    // Entry ends at the tariff number when that and both goods values are empty. The currency does
    // not count, because offerEuro fills it on entry: a row with nothing but the euro still ends
    // the entry.
    grdData.endsEntry = [this](const QString& column) {
        const Record& row = grdData.boundCursor()->row();
        return column == line.tar_br.name && isEmpty(row[line.tar_br]) && isEmpty(row[line.fakvrival]) &&
               isEmpty(row[line.fakvrido]);
    };

    setContent(Row{grdData, Form{fldGoodsValue, fldIznDav, fldSensGoodsQuantity}});
}

void CalculationGroup::offerEuro() {
    Field& currency = grdData.cellField(gditemguaamtcalc.valuta);
    // A currency that is already there is kept, whatever it is.
    if (!isEmpty(currency.value()))
        return;
    // With no foreign value, a calculation would only wipe a national value that was typed.
    if (isEmpty(grdData.boundCursor()->row()[gditemguaamtcalc.fakvrival]))
        currency.assign(euroCode);
    else
        currency.setValue(euroCode);
}

void CalculationGroup::sumLines() {
    const Cursor& lines = *grdData.boundCursor();
    // Debts of 100.00 and 250.50 give 350.50. Each call overwrites all three totals, so a figure
    // typed into one of them lasts only until the next sum.
    fldGoodsValue.setValue(lines.sum(gditemguaamtcalc.fakvrido));
    fldIznDav.setValue(lines.sum(gditemguaamtcalc.izndav));
    fldSensGoodsQuantity.setValue(lines.sum(gditemguaamtcalc.kolmin));
}

} // namespace vestar
