/*
 * Turns two export notices from customs, given as XML text, into records. Each loader first looks
 * for its own message element, then has a NoticeReader copy chosen elements into the columns of a
 * fixed layout. The two differ only in message name, layout and paths.
 */
#include "g2b/notices/export_notices.h"

#include "g2b/notices/notice_reader.h"

namespace vestar {

const ExitResult gdextnot;
const NonExitRequest aesgdmrq;

std::optional<Record> loadExitResult(const QString& document) {
    // A document without a CC599A message gives nullopt rather than a record with empty fields.
    const XmlElement message = findNotice(document, "CC599A");
    if (!message)
        return std::nullopt;
    // Two similar header names part here: DocumentReferenceNumber fills movrefnum, while plain
    // ReferenceNumber fills locrefnum. The ns2 prefix belongs to the office paths alone.
    return NoticeReader(gdextnot, message)
        .take(gdextnot.movrefnum, "BusinessHeader/DocumentReferenceNumber")
        .take(gdextnot.locrefnum, "BusinessHeader/ReferenceNumber")
        .take(gdextnot.extdate, "BusinessHeader/ExitDate")
        .take(gdextnot.issdate, "BusinessHeader/IssuingDate")
        .take(gdextnot.accdate, "BusinessHeader/AcceptanceDate")
        .take(gdextnot.totalnumitems, "BusinessHeader/TotalNumberOfItems")
        .take(gdextnot.totalnumpackages, "BusinessHeader/TotalNumberOfPackages")
        .take(gdextnot.totalgrossmass, "BusinessHeader/TotalGrossMass")
        .take(gdextnot.declarant, "DeclarantTrader")
        .take(gdextnot.exporter, "ExporterTrader")
        .take(gdextnot.expcustoffrefnum, "ExportCustomsOffice/ns2:ReferenceNumber")
        .take(gdextnot.extcustoffrefnum, "ExitCustomsOffice/ns2:ReferenceNumber")
        .row();
}

std::optional<Record> loadNonExitRequest(const QString& document) {
    const XmlElement message = findNotice(document, "CC582A");
    if (!message)
        return std::nullopt;
    // The header holds two dates: rspdate takes the limit for the response, reqdate the day of the
    // request.
    return NoticeReader(aesgdmrq, message)
        .take(aesgdmrq.movrefnum, "BusinessHeader/DocumentReferenceNumber")
        .take(aesgdmrq.rspdate, "BusinessHeader/DateLimitForResponse")
        .take(aesgdmrq.reqdate, "BusinessHeader/DateOfRequestOnNonExitedExport")
        .take(aesgdmrq.exporter, "ExporterTrader")
        .take(aesgdmrq.declarant, "DeclarantTrader")
        .take(aesgdmrq.expcustoffrefnum, "ExportCustomsOffice/ns2:ReferenceNumber")
        .take(aesgdmrq.compauthexpcustoffrefnum, "CompetentAuthorityOfExportCustomsOffice/ns2:ReferenceNumber")
        .row();
}

} // namespace vestar
