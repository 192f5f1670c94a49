#pragma once

#include "controls/controls.h"
#include "tariff/calculator/dialogs.h"

namespace vestar {

/// "Izračun mogućeg duga": an item's calculation lines, each computed by the guarantee calculator as it is entered,
/// and their sums, which are written into the item with every change of a line and every move in the grid.
///
///     CalculationGroup calculation{gditem.goodsvalue, gditem.izndav, gditem.sensgoodsquantity};
struct CalculationGroup : Group {
    /// The grid is `rows` high; 0 takes the spare height.
    CalculationGroup(const Number& goodsValue, const Number& debt, const Number& sensitiveQuantity, int rows = 3);

    Grid grdData;
    TextField fldGoodsValue, fldIznDav, fldSensGoodsQuantity;

private:
    void offerEuro();
    void sumLines();

    CalculatorWindows m_windows;
};

} // namespace vestar
