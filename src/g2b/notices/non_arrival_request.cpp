/*
 * Turns a stored CC140A into one row of `gdmrq`: findNotice() locates the message element, and a
 * NoticeReader copies its header, principal and customs offices from there.
 */
#include "g2b/notices/non_arrival_request.h"

#include "g2b/notices/notice_reader.h"

namespace vestar {

const NonArrivalRequest gdmrq;

std::optional<Record> loadNonArrivalRequest(const QString& document) {
    const XmlElement message = findNotice(document, "CC140A");
    // Stopping here lets a caller tell a document of another kind from a CC140A with blank fields.
    if (!message)
        return std::nullopt;
    return NoticeReader(gdmrq, message)
        .take(gdmrq.movrefnum, "BusinessHeader/DocumentReferenceNumber")
        .take(gdmrq.rspdate, "BusinessHeader/DateLimitForResponse")
        .take(gdmrq.reqdate, "BusinessHeader/DateOfRequestOnNonArrivedMovement")
        .take(gdmrq.principal, "PrincipalTrader")
        .take(gdmrq.depcustoffrefnum, "DepartureCustomsOffice/ct:ReferenceNumber")
        .take(gdmrq.compauthdepcustoffrefnum, "CompetentAuthorityOfDepartureCustomsOffice/ct:ReferenceNumber")
        .row();
}

} // namespace vestar
