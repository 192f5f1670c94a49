#pragma once

#include "platform/values/decimal.h"

#include <QList>

namespace vestar {

class TaricReader;

/// One term of a measure's duty. What its text does not give is empty.
struct MeasureComponent {
    QString dtyExpId;   ///< a code of `taric_dty_exp`
    QString amountText; ///< as it is stored, with a decimal point
    QString monUntCode;
    QString meaUntCode;
    QString meaUntQlfCode;

    /// The number that the amount begins with, or 0.
    Decimal dtyAmt() const;
    bool operator==(const MeasureComponent&) const = default;
};

using MeasureComponents = QList<MeasureComponent>;

/// Reads "D01:A12.5;D04:A3.2:VEUR:MDTN:QG". Empty pieces and unknown tags are passed over.
MeasureComponents getMeaComp(const QString& dutyExpression);

/// The components as one line for the operator: "12.5 % + 3.2 EUR 100 kg". Empty pieces keep their blanks.
QString getMeaCompTxt(TaricReader& tables, const MeasureComponents& components);

} // namespace vestar
