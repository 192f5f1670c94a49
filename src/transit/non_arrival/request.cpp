/*
 * Builds the first draft of an answer from a received enquiry. The movement, offices and principal
 * come from the request itself, the consignee from the stored declaration with the same MRN, and
 * the names of offices and the country from lookups. The result is a set of values, and storing
 * them is left to the caller.
 */
#include "transit/non_arrival/request.h"

#include "framework/lookup/lookup_cache.h"
#include "framework/procedures/data_access.h"
#include "g2b/notices/non_arrival_request.h"
#include "master/office/document_defaults.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

Record principalOf(const Record& request) {
    const Trader& principal = gdmrp.principal;
    // copyOf moves the values from the request's columns to the matching columns of the answer.
    Record values = principal.copyOf(gdmrq.principal, request);
    if (const auto country = dbGetLookupRec(countryLookup.id, drzave.isoa2.name, values[principal.ctycode]))
        values.set(principal.ctyname, (*country)[drzave.naziv]);
    else
        values.remove(principal.ctyname.name);
    return values;
}

Record consigneeOf(const QString& mrn) {
    // A blank MRN would find any declaration that is not accepted yet.
    if (mrn.isEmpty())
        return {};
    return gdmrp.actconsignee.copyOf(gdhead.consignee, dbGetDataByFieldValue("ncts", gdhead.movrefnum, mrn));
}

} // namespace

std::optional<Record> answerToRequest(const QString& received) {
    const std::optional<Record> request = loadNonArrivalRequest(received);
    if (!request)
        return std::nullopt;

    const QString mrn = (*request)[gdmrq.movrefnum];
    const QString departure = (*request)[gdmrq.depcustoffrefnum];
    const QString authority = (*request)[gdmrq.compauthdepcustoffrefnum];
    Record answer{{gdmrp.movrefnum, mrn},
                  {gdmrp.prescustoffrefnum, departure},
                  {gdmrp.prescustoffname, customsOfficeName(departure)},
                  {gdmrp.cadcustoffrefnum, authority},
                  {gdmrp.cadcustoffname, customsOfficeName(authority)}};
    // An empty consignee record adds nothing here, so an enquiry without an MRN still yields the
    // offices and the principal.
    return answer.merge(principalOf(*request)).merge(consigneeOf(mrn));
}

} // namespace vestar
