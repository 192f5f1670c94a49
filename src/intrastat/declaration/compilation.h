#pragma once

#include <QString>

namespace vestar {

class IntrastatModel;
class Record;

/// What a declaration is compiled for.
struct CompileParameter {
    QString repounittin; ///< the reporting unit's tax number with its two-letter country prefix
    QString refmonth;    ///< "01" to "12"
    QString refyear;
    QString goodsflowdir; ///< "1" arrivals: the unit is the buyer; otherwise dispatches: the issuer
    QString typeofdecl;

    /// The parameter of a rebuild: the header's own unit, period, flow and type.
    static CompileParameter ofHeader(const Record& head);
    /// The hand-over of "AUTOGEN", by the names of the members.
    static CompileParameter fromRecord(const Record& parameter);
    Record toRecord() const;
};

/// Makes the items of the model's current declaration those of the unit's source invoices of the month: links the
/// invoices, turns their lines into kuna at the month's rates, spreads each invoice's discount, charge, net mass and
/// expenses over its lines, takes statistical values by delivery term, sums the lines by the nine keys into the items,
/// fills the reporting unit and the period, and numbers and sums the items. Nothing is written to the database.
///
/// Throws Error, leaving the declaration as it was, when a query fails or an amount needs a rate that the month lacks.
void compileDeclaration(IntrastatModel& model, const CompileParameter& parameter);

} // namespace vestar
