#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints the forms of an import declaration: "IE415OSNPOD", "INTERNAUCD" and "DV1TXT" over the header,
/// "INTERNAUCDBIS" over the items and "DV1VAL" over `c_dv1vp`, three items to a row. One that cannot be read is
/// not printed. The barcodes of LRN and MRN are drawn on the page from the header, and `sheets` counts the sheets of
/// the set for box 3: the declaration's, with the first item, and a continuation sheet for each three items more.
class ImportDeclarationPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

/// The values of three items side by side, in slots 1 to 3: `rbr_1`, `goodsvalue_1`, `custvalue_1`, `cv001_1` to
/// `cv018_1`, then the same for `_2` and `_3`.
struct ValueStatementRow : Layout {
    ValueStatementRow();
    /// The column of a slot, from 1: `column("cv015", 2)` is `cv015_2`.
    const Number& column(const QString& name, int slot) const;

private:
    std::vector<std::unique_ptr<Number>> m_columns;
};

extern const ValueStatementRow c_dv1vp;

/// The rows of `c_dv1vp` for these items in their order. An item's customs value stands in its CV001, and each of
/// its further elements (CV019 to CV034) is added to the cost that it stands for: CV021 to CV015.
QList<Record> valueStatementRows(const QList<Record>& items);

} // namespace vestar
