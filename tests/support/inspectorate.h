#pragma once

#include "data/database/db.h"
#include "framework/context/app.h"
#include "inspection/sanitary/tables.h"
#include "platform/crypto/sealed.h"
#include "sandbox/inspection/sanitary_service.h"

namespace vestar {

/// Leads the office to the inspectorate's stand-in with the company's account, and completes the sample food request
/// "0000001" of Rows::Sample for it.
inline void prepareSanitarySubmission(const sandbox::SanitaryService& service) {
    service.writeSettings();
    app().company.gsiusr = "spediter";
    app().company.row.set("gsipwd", seal("lozinka"));
    app().company.gsitestmode = true;
    updateRows(db(), gdsanhead,
               {{gdsanhead.gdrefnum, "HR-0123"},
                {gdsanhead.gddate, QDate(2026, 3, 1)},
                {gdsanhead.arrivaldate, QDate(2026, 3, 2)},
                {gdsanhead.brdtransmeancode, "30"},
                {gdsanhead.currgoodsloc, "ZG-1234-AB"},
                {gdsanhead.carrier.name, "Prijevoz d.o.o."},
                {gdsanhead.carrier.ctycode, "HR"},
                {gdsanhead.expimp.tin, "HR12345678903"}},
               equals(gdsanhead.docrefnum, "0000001"));
}

} // namespace vestar
