/*
 * Writes the body of the answer to a non-arrival enquiry from one row of `gdmrp`. Traders and
 * offices go through the shared sections where these fit; the enquiry and the actual consignee
 * have writers of their own. The public function fixes the order of the groups.
 */
#include "transit/non_arrival/message.h"

#include "transit/messages/sections.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

void writePrincipal(XmlWriter& xml, const Record& answer) {
    // The test looks at the principal's name and TIN only, so a carnet holder alone produces no
    // element.
    if (!isGiven(gdmrp.principal, answer))
        return;
    const QString carnetHolder = answer[gdmrp.principalidhldrtir];
    writeAddressed(xml, "PrincipalTrader", [&] {
        writeAddress(xml, gdmrp.principal, answer);
        // The carnet holder's TIN takes the place of the principal's own. With a holder "A" and a
        // principal's TIN "B", both "ct:Tin" and "ct:HolderIdTir" are "A"; without a holder,
        // "ct:Tin" is "B" and the other is left out.
        xml.addNotEmptyTag("ct:Tin", isEmpty(carnetHolder) ? answer[gdmrp.principal.tin] : carnetHolder);
        xml.addNotEmptyTag("ct:HolderIdTir", carnetHolder);
    });
}

void writeEnquiry(XmlWriter& xml, const Record& answer) {
    xml.group("Enquiry", [&] {
        xml.addTag("Tc11DeliveredByCustoms", answer[gdmrp.tc11delivered]);
        xml.addNotEmptyTag("DeliveryDateTc11", answer[gdmrp.tc11deliverdate]);
        xml.addNotEmptyTag("InformationText", answer[gdmrp.infotxt]);
        xml.addTag("InformationOnPaperAvailable", answer[gdmrp.infoonpaper]);
    });
}

/// Unlike the other traders, its elements are in the message's own namespace.
void writeActualConsignee(XmlWriter& xml, const Record& answer) {
    const Trader& consignee = gdmrp.actconsignee;
    if (!isGiven(consignee, answer))
        return;
    writeAddressed(xml, "ActualConsigneeTrader", [&] {
        // These five are written even when blank, unlike the principal's address, where
        // writeAddress leaves out empty parts.
        xml.addTag("Name", answer[consignee.name]);
        xml.addTag("StreetAndNumber", answer[consignee.strandnum]);
        xml.addTag("PostalCode", answer[consignee.postcode]);
        xml.addTag("City", answer[consignee.city]);
        xml.addTag("CountryCode", answer[consignee.ctycode]);
        xml.addNotEmptyTag("Tin", answer[consignee.tin]);
    });
}

} // namespace

void genCc141a(XmlWriter& xml, const Record& answer) {
    // The header carries the number of the movement asked about, not the office's own document
    // number.
    xml.group("BusinessHeader", [&] { xml.addTag("DocumentReferenceNumber", answer[gdmrp.movrefnum]); });
    writePrincipal(xml, answer);
    writeOffice(xml, "CompetentAuthorityOfDepartureCustomsOffice", answer[gdmrp.cadcustoffrefnum]);
    writeOffice(xml, "PresentationOfficeCustomsOffice", answer[gdmrp.prescustoffrefnum]);
    writeEnquiry(xml, answer);
    writeActualConsignee(xml, answer);
}

} // namespace vestar
