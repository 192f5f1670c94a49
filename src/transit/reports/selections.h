#pragma once

#include "platform/cursor/cursor.h"
#include "platform/schema/table.h"
#include "platform/sql/sql.h"

namespace vestar {

/// What the window of a specification hands over: its period, and the value of each filter that it has. A blank
/// filter lets every row through. A period includes both days; without a start it is open, without an end empty.
struct SpecificationParameters : Layout {
    SpecificationParameters() : Layout("specificationparameters") {}

    Date startdate{this, "startdate"};
    Date enddate{this, "enddate"};
    Text guarefnum{this, "guarefnum", 24};
    Text carriername{this, "carriername", 35};
    Text representativename{this, "representativename", 80};
    Text crou{this, "crou", 20};
    Text destcorefnum{this, "destcorefnum", 8};
    Text ctycode{this, "ctycode", 2};
};

extern const SpecificationParameters specificationParameters;

// The rows of the specifications, from SpecificationParameters.

/// `curspecgua`: the register of a period with each guarantee's currency. Filter `guarefnum`.
Cursor issuedGuarantees(const Record& parameters);
/// `curspeccarrier`. Filter `carriername`.
Cursor declarationsByCarrier(const Record& parameters);
/// `curspecrefou`. Filters `representativename` and `crou`.
Cursor declarationsByDeclarant(const Record& parameters);
/// `curspecdestco`. Filter `destcorefnum`.
Cursor declarationsByDestination(const Record& parameters);
/// `curspecnotwrtoff`: up to `enddate`, with both guarantee amounts added up. Filter `ctycode`.
Cursor openDeclarations(const Record& parameters);
/// `curspecdebtgrn`: a row for each charged guarantee of those declarations, first guarantees before second ones.
/// Filter `guarefnum`.
Cursor guaranteeDebts(const Record& parameters);
/// `curspecdebtgrnsum`: those rows added up by guarantee and currency.
Cursor debtTotals(const Cursor& debts);

/// Whether the date lies in the period of `parameters`.
Sql inPeriod(const Date& column, const Record& parameters);
/// Of a row of `gdhead`: customs has released it for transit and not yet written it off.
Sql notWrittenOff();

} // namespace vestar
