/*
 * Writes the content of the declaration CC015B, its amendment CC013B and the cancellation request
 * CC014A from a stored declaration. The first two share `writeDeclaration`, where an optional flag
 * both marks an amendment and supplies its type; the third has a short header of its own and
 * reuses the principal and the office of departure. The order of the calls is the order of the
 * elements in the message, so moving a call changes the document. The record is only read.
 */
#include "transit/messages/declaration_messages.h"

#include "framework/context/app.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "transit/declaration/tables.h"
#include "transit/messages/goods_item.h"
#include "transit/messages/guarantee_section.h"
#include "transit/messages/sections.h"

namespace vestar {
namespace {

/// The flag of an amendment; none for the declaration itself.
using Amendment = std::optional<QString>;

// The business header

void writePlaces(XmlWriter& xml, const Record& head) {
    xml.addNotEmptyTag("CountryOfDestinationCode", head[gdhead.ctydestcode]);
    xml.addNotEmptyTag("AgreedLocationOfGoodsCode", head[gdhead.agrlocgoodscode]);
    xml.addNotEmptyTag("AgreedLocationOfGoods", head[gdhead.agrlocgoods]);
    xml.addNotEmptyTag("AuthorisedLocationOfGoodsCode", head[gdhead.authlocgoodscode]);
    xml.addNotEmptyTag("PlaceOfLoadingCode", head[gdhead.placeloadcode]);
    xml.addNotEmptyTag("CountryOfDispatchExportCode", head[gdhead.ctydispexpcode]);
}

void writeTransport(XmlWriter& xml, const Record& head) {
    xml.addNotEmptyTag("InlandTransportMode", head[gdhead.inltransmode]);
    xml.addNotEmptyTag("TransportModeAtBorder", head[gdhead.brdtransmode]);
    xml.addNotEmptyTag("IdentityOfMeansOfTransportAtDepartureExpTrans", head[gdhead.idtrmdep]);
    xml.addNotEmptyTag("NationalityOfMeansOfTransportAtDeparture", head[gdhead.nattrmdep]);
    xml.addNotEmptyTag("IdentityOfMeansOfTransportCrossingBorder", head[gdhead.idtrmcrossbrd]);
    xml.addNotEmptyTag("NationalityOfMeansOfTransportCrossingBorder", head[gdhead.nattrmcrossbrd]);
    // Written whatever its value, unlike the optional elements above it.
    xml.addTag("ContainerisedIndicator", head[gdhead.containerisedind]);
}

void writeTotals(XmlWriter& xml, const Record& head) {
    // The number of items and the gross mass are written in any case; only the number of packages
    // may be left out.
    xml.addTag("TotalNumberOfItems", head[gdhead.totalnumitems]);
    xml.addNotEmptyTag("TotalNumberOfPackages", head[gdhead.totalnumpackages]);
    xml.addTag("TotalGrossMass", head[gdhead.totalgrossmass]);
}

void writeSecurityData(XmlWriter& xml, const Record& head) {
    xml.addNotEmptyTag("SpecificCircumstanceIndicator", head[gdhead.speccircind]);
    xml.addNotEmptyTag("TransportChargesMethodOfPayment", head[gdhead.trchgmethpay]);
    xml.addNotEmptyTag("CommercialReferenceNumber", head[gdhead.commrefnum]);
    xml.addNotEmptyTag("Security", head[gdhead.security]);
    xml.addNotEmptyTag("ConveyanceReferenceNumber", head[gdhead.conveyancerefnum]);
    xml.addNotEmptyTag("PlaceOfUnloadingCode", head[gdhead.placeunloadcode]);
}

// An amendment is identified by its MRN and a first declaration by its LRN. The amendment also
// leaves out `CustomsSubPlace` and gives the place before the date, where the declaration gives
// the date first. Both take that date from `decldate`, not from the clock.
void writeBusinessHeader(XmlWriter& xml, const Record& head, const Amendment& amendment) {
    const QString language = head[gdhead.nctsaccdoclngcode];
    xml.group("BusinessHeader", [&] {
        if (amendment)
            xml.addTag("DocumentReferenceNumber", head[gdhead.movrefnum]);
        else
            xml.addTag("ReferenceNumber", head[gdhead.locrefnum]);
        xml.addTag("TypeOfDeclaration", head[gdhead.typeofdecl]);
        writePlaces(xml, head);
        if (!amendment)
            xml.addNotEmptyTag("CustomsSubPlace", head[gdhead.custsubplace]);
        writeTransport(xml, head);
        // An empty language falls back to `messageLanguage`, so the element has a value either
        // way.
        xml.addTag("NctsAccompanyingDocumentLanguageCode", isEmpty(language) ? messageLanguage : language);
        writeTotals(xml, head);
        if (amendment)
            xml.addTag("AmendmentPlace", head[gdhead.declplace]).addTag("DateOfAmendment", head[gdhead.decldate]);
        else
            xml.addTag("DeclarationDate", head[gdhead.decldate]).addTag("DeclarationPlace", head[gdhead.declplace]);
        writeSecurityData(xml, head);
    });
}

// Parties

/// Under a TIR carnet the principal is its holder, whom customs knows by the holder's identification.
void writePrincipal(XmlWriter& xml, const Record& head) {
    // Under a carnet the element is written even if no principal is given, since the holder's
    // identification has to go out.
    if (!isUnderCarnet(head) && !isGiven(gdhead.principal, head))
        return;
    const QString holder = head[gdhead.principalidhldtir];
    writeAddressed(xml, "PrincipalTrader", [&] {
        writeAddress(xml, gdhead.principal, head);
        // Under a carnet the same identification fills both elements. Otherwise `ct:Tin` comes
        // from the principal, and `ct:HolderIdTir` appears only if the holder's field is filled.
        xml.addNotEmptyTag("ct:Tin", isUnderCarnet(head) ? holder : head[gdhead.principal.tin]);
        xml.addNotEmptyTag("ct:HolderIdTir", holder);
    });
}

void writeTraders(XmlWriter& xml, const Record& head) {
    writePrincipal(xml, head);
    writeTrader(xml, "ConsignorTrader", gdhead.consignor, head, Blanks::Written);
    writeTrader(xml, "ConsigneeTrader", gdhead.consignee, head, Blanks::Written);
    // The authorised consignee is named by TIN alone, so without one there is no group at all.
    if (!isEmpty(head[gdhead.authconsigneetin]))
        xml.group("AuthorisedConsigneeTrader", [&] { xml.addTag("ct:Tin", head[gdhead.authconsigneetin]); });
}

void writeRepresentative(XmlWriter& xml, const Record& head) {
    if (isRepresented(head))
        xml.group("Representative", [&] { xml.addTag("ct:Name", head[gdhead.representativecompany]); });
}

// A TIN is enough to name the carrier and replaces the address; the stored name and address matter
// only when the TIN is empty.
void writeCarrier(XmlWriter& xml, const Record& head) {
    if (isEmpty(head[gdhead.carrier.tin]))
        writeTrader(xml, "CarrierTrader", gdhead.carrier, head);
    else
        writeAddressed(xml, "CarrierTrader", [&] { xml.addTag("ct:Tin", head[gdhead.carrier.tin]); });
}

void writeSecurityTraders(XmlWriter& xml, const Record& head) {
    writeCarrier(xml, head);
    // `securityParty` is given the security party and the ordinary trader of the same role, and
    // its answer is what gets written.
    writeTinOrAddress(xml, "ConsignorSecurityTrader", securityParty(gdhead.consignorsec, gdhead.consignor, head), head);
    writeTinOrAddress(xml, "ConsigneeSecurityTrader", securityParty(gdhead.consigneesec, gdhead.consignee, head), head);
}

// The route

void writeOffices(XmlWriter& xml, const Record& head) {
    writeOffice(xml, "DepartureCustomsOffice", head[gdhead.depcustoffrefnum]);
    // The offices of transit are child rows held as XML in one field of the header. They go
    // between departure and destination in the order in which that field yields them.
    for (const Record& office : rowsFromXml(head[gdhead.transitcustoff], gdheadtrcustoff)) {
        xml.group("TransitCustomsOffice", [&] {
            xml.addNotEmptyTag("ct:ReferenceNumber", office[gdheadtrcustoff.custoffrefnum]);
            xml.addNotEmptyTag("ct:ArrivalTime", office[gdheadtrcustoff.arrtime]);
        });
    }
    writeOffice(xml, "DestinationCustomsOffice", head[gdhead.destcustoffrefnum]);
}

void writeControlResult(XmlWriter& xml, const Record& head) {
    // The code governs the whole group: a date limit stored without a code is not written.
    if (isEmpty(head[gdhead.ctrlrescode]))
        return;
    xml.group("ControlResult", [&] {
        xml.addTag("ct:ControlResultCode", head[gdhead.ctrlrescode]);
        xml.addNotEmptyTag("ct:DateLimit", head[gdhead.ctrlresdatelimit]);
    });
}

void writeItinerary(XmlWriter& xml, const Record& head) {
    for (const Record& country : rowsFromXml(head[gdhead.itinerary], gdheaditinerary))
        xml.group("Itinerary",
                  [&] { xml.addNotEmptyTag("ct:CountryOfRoutingCode", country[gdheaditinerary.ctycode]); });
}

// The whole

void writeDeclaration(XmlWriter& xml, const Record& head, const QList<Record>& items, const Amendment& amendment) {
    // Each section is written by its own function, and the steps that depend on the amendment or
    // on `security` are decided here, in their place in the sequence.
    writeBusinessHeader(xml, head, amendment);
    writeTraders(xml, head);
    writeOffices(xml, head);
    if (amendment)
        xml.group("CtlControl", [&] { xml.addTag("AmendmentTypeFlag", *amendment); });
    writeControlResult(xml, head);
    writeRepresentative(xml, head);
    writeSeals(xml, head[gdhead.sealsnum], head[gdhead.sealsid]);
    writeGuarantees(xml, head);
    // Items are written in the order of the list, so the caller decides their sequence.
    for (const Record& item : items)
        writeGoodsItem(xml, head, item);
    writeItinerary(xml, head);
    // `writeGoodsItem` tests the same field, so the security traders of the header and those of
    // the items are switched on together.
    if (head[gdhead.security])
        writeSecurityTraders(xml, head);
}

} // namespace

bool isRepresented(const Record& head) {
    // With the company's `oib` "123", a principal whose TIN is "HR123" is the company itself, and
    // no representative is declared even if `representativecompany` is filled. Under a carnet the
    // TIN is not compared, so the filled field alone decides.
    const bool actsForItself = !isUnderCarnet(head) && head[gdhead.principal.tin].trimmed() == "HR" + app().company.oib;
    return !actsForItself && !isEmpty(head[gdhead.representativecompany]);
}

void genCc015b(XmlWriter& xml, const Record& head, const QList<Record>& items) {
    // The empty optional is what makes this a first declaration throughout `writeDeclaration`.
    writeDeclaration(xml, head, items, std::nullopt);
}

void genCc013b(XmlWriter& xml, const Record& head, const QList<Record>& items, const QString& amendmentTypeFlag) {
    // Any string fills the optional, even an empty one, so this call always writes the form of an
    // amendment.
    writeDeclaration(xml, head, items, amendmentTypeFlag);
}

// The request refers to the declaration by MRN only, so it presupposes that one has been stored.
// The date comes from the clock and the reason from the caller; neither is read from the record.
void genCc014a(XmlWriter& xml, const Record& head, const QString& reason) {
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", head[gdhead.movrefnum]);
        xml.addTag("DateOfCancellationRequest", today());
        xml.addTag("CancellationReason", reason);
        xml.addTag("CancellationReasonLng", messageLanguage);
    });
    writePrincipal(xml, head);
    writeOffice(xml, "DepartureCustomsOffice", head[gdhead.depcustoffrefnum]);
}

} // namespace vestar
