#pragma once

#include <QString>

namespace vestar {

/// What the screen that opens the report builder gives it. The texts of `join`, `where`, `orderBy` and `groupBy` are
/// the screen's own SQL, never what the operator typed.
struct ReportBuilderSetup {
    QString from;   ///< tables separated by commas; each one's name is also its alias
    QString fields; ///< "alias.field" or "alias.*", separated by commas without blanks
    QString join;
    QString where;
    QString orderBy; ///< when given, the operator's order list is not used
    QString groupBy; ///< when given, the operator's group list is not used
    QString reportFile;
};

/// "Report Builder": the operator sets conditions on the report's fields ("lstField"), drags fields into "Order By"
/// ("lstOrder") and "Group By" ("lstGroup"), and prints or previews the report over the rows that one statement
/// selects in that order. Names in the statement are the tables' own columns and the operator's values are bound.
/// It stays open for another run until "Close". A table that the database lacks closes it at once.
void reportBuilder(const ReportBuilderSetup& setup);

} // namespace vestar
