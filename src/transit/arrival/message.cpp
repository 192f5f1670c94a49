/*
 * Writes the body of a CC007A from one arrival row: header, trader, office of presentation and, if
 * there were events on the way, their section. The order of the calls is the order of the elements
 * in the message. Tags written with addNotEmptyTag are left out when their column is empty, the
 * others are written regardless.
 */
#include "transit/arrival/message.h"

#include "platform/cursor/cursor_xml.h"
#include "transit/arrival/tables.h"
#include "transit/messages/sections.h"

namespace vestar {
namespace {

void writeBusinessHeader(XmlWriter& xml, const Record& arrival) {
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", arrival[gdarr.movrefnum]);
        xml.addNotEmptyTag("CustomsSubPlace", arrival[gdarr.custsubplace]);
        xml.addTag("ArrivalNotificationPlace", arrival[gdarr.arrnotplace]);
        xml.addNotEmptyTag("ArrivalAgreedLocationCode", arrival[gdarr.arragrloccode]);
        xml.addNotEmptyTag("ArrivalAgreedLocationOfGoods", arrival[gdarr.arragrlocgoods]);
        xml.addNotEmptyTag("ArrivalAuthorisedLocationOfGoods", arrival[gdarr.arrauthlocgoodscode]);
        // Written for false as well, so the message states outright whether the simplified
        // procedure applies.
        xml.addTag("SimplifiedProcedureFlag", arrival[gdarr.simprocflg]);
        xml.addTag("ArrivalNotificationDate", arrival[gdarr.arrnotdate]);
    });
}

// The flag decides, not the details: incident data left in the row without it stays out of the
// message.
void writeIncident(XmlWriter& xml, const Record& arrival) {
    if (!arrival[gdarr.incflg])
        return;
    xml.group("Incident", [&] {
        xml.addTag("IncidentFlag", true);
        xml.addNotEmptyTag("IncidentInformation", arrival[gdarr.incinfo]);
        xml.addNotEmptyTag("EndorsementDate", arrival[gdarr.incendordate]);
        xml.addNotEmptyTag("EndorsementAuthority", arrival[gdarr.incendorauth]);
        xml.addNotEmptyTag("EndorsementPlace", arrival[gdarr.incendorplace]);
        xml.addNotEmptyTag("EndorsementCountry", arrival[gdarr.incendorctycode]);
    });
}

// There is no flag for a transhipment, so the identity of the new means of transport stands in for
// one. Without it the nationality and endorsement are not written, even if filled in.
void writeTranshipment(XmlWriter& xml, const Record& arrival) {
    if (isEmpty(arrival[gdarr.trshidtrmnew]))
        return;
    xml.group("Transhipment", [&] {
        xml.addTag("NewTransportMeansIdentity", arrival[gdarr.trshidtrmnew]);
        xml.addNotEmptyTag("NewTransportMeansNationality", arrival[gdarr.trshnattrmnew]);
        xml.addNotEmptyTag("EndorsementDate", arrival[gdarr.trshendordate]);
        xml.addNotEmptyTag("EndorsementAuthority", arrival[gdarr.trshendorauth]);
        xml.addNotEmptyTag("EndorsementAuthorityLng", arrival[gdarr.trshendorauthlng]);
        xml.addNotEmptyTag("EndorsementPlace", arrival[gdarr.trshendorplace]);
        xml.addNotEmptyTag("EndorsementPlaceLng", arrival[gdarr.trshendorplacelng]);
        xml.addNotEmptyTag("EndorsementCountry", arrival[gdarr.trshendorctycode]);
    });
}

void writeEnRouteEvent(XmlWriter& xml, const Record& arrival) {
    // The events are stored as XML in a single column of the arrival and are turned back into
    // records here.
    const QList<Record> events = rowsFromXml(arrival[gdarr.are], gdarrare);
    // Leaves out the whole section, not just the list of events. An arrival with seals, an
    // incident or a transhipment but no event row therefore sends none of them.
    if (events.isEmpty())
        return;
    xml.group("EnRouteEvent", [&] {
        for (const Record& event : events) {
            xml.addNotEmptyTag("Place", event[gdarrare.areplace]);
            xml.addNotEmptyTag("CountryCode", event[gdarrare.arectycode]);
        }
        // From here on the values come from the arrival itself and are written once, however many
        // events there are.
        xml.group("CtlControl", [&] { xml.addTag("AlreadyInNcts", arrival[gdarr.alreadyinncts]); });
        writeIncident(xml, arrival);
        writeSeals(xml, arrival[gdarr.sealsnum], arrival[gdarr.sealsid]);
        writeTranshipment(xml, arrival);
    });
}

} // namespace

void genCc007a(XmlWriter& xml, const Record& arrival) {
    writeBusinessHeader(xml, arrival);
    writeTrader(xml, "DestinationTrader", gdarr.desttrader, arrival);
    writeOffice(xml, "PresentationOfficeCustomsOffice", arrival[gdarr.prescustoffrefnum]);
    writeEnRouteEvent(xml, arrival);
}

} // namespace vestar
