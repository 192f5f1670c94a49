/*
 * Writes the body of a CC044A from one header row and its item rows. The sections go out in a
 * fixed order, ending with a GoodsItem for each entry of reportedGoods(). That function alone
 * decides which items are told and from which side; the side then travels in ReportedGoods and
 * settles the columns, the result indicator and the treatment of documents. The consignment's
 * status steers both the header's results and whether items are told at all.
 */
#include "transit/unloading/message.h"

#include "platform/cursor/cursor_xml.h"
#include "transit/messages/sections.h"

namespace vestar {
namespace {

using Status = UnloadingStatus;

/// In this message the lists are elements of its own namespace; only their leaves are "ct".
constexpr char ownPrefix[] = "";

// Serves the header's status and an item's alike. Undeclared is not among them, and
// reportedGoods() relies on that to list such an item by its found side only.
bool departsFromDeclared(const QString& status) {
    return status == Status::differs || status == Status::notPresented || status == Status::irregular;
}

void writeBusinessHeader(XmlWriter& xml, const Record& head) {
    const UnloadedConsignment& found = gdunlhead.found;
    xml.group("BusinessHeader", [&] {
        xml.addTag("DocumentReferenceNumber", head[gdunlhead.movrefnum]);
        xml.addNotEmptyTag("IdentityOfMeansOfTransportAtDepartureExpTrans", head[found.idtrmdep]);
        xml.addNotEmptyTag("NationalityOfMeansOfTransportAtDeparture", head[found.nattrmdep]);
        xml.addTag("TotalNumberOfItems", head[found.totalnumitems]);
        xml.addNotEmptyTag("TotalNumberOfPackages", head[found.totalnumpackages]);
        xml.addTag("TotalGrossMass", head[found.totalgrossmass]);
    });
}

void writeRemark(XmlWriter& xml, const Record& head) {
    xml.group("UnloadingRemark", [&] {
        // Without seals, an empty box does not say that they were broken.
        if (head[gdunlhead.sealsok] || head[gdunlhead.sealsnum] > 0)
            xml.addTag("StateOfSealsOk", head[gdunlhead.sealsok]);
        xml.addNotEmptyTag("UnloadingRemark", head[gdunlhead.unlrem]);
        xml.addTag("Conform", head[gdunlhead.conform]);
        xml.addTag("UnloadingCompletion", head[gdunlhead.unlcpl]);
        xml.addNotEmptyTag("UnloadingDate", head[gdunlhead.unldate]);
    });
}

// The status picks the source. An irregular consignment gets a single result made here, described
// by the unloading remark; one that is as declared gives its stored list; for the others the list
// is empty and writeResults() writes no element, even if the row still holds stored results.
QList<Record> resultsOfConsignment(const Record& head) {
    const ControlResultsLayout& result = gdunlheadresofctl;
    if (head[gdunlhead.shpstatcode] == Status::irregular) {
        return {{{result.desc, head[gdunlhead.unlrem]},
                 {result.ctlind, Status::irregular},
                 {result.ptrtoattr, ""},
                 {result.corrval, ""}}};
    }
    if (head[gdunlhead.shpstatcode] == Status::asDeclared)
        return rowsFromXml(head[gdunlhead.resofctl], result);
    return {};
}

void writeResults(XmlWriter& xml, const QList<Record>& results) {
    if (results.isEmpty())
        return;
    xml.group("ResultsOfControl", [&] {
        for (const Record& result : results) {
            xml.addNotEmptyTag("Description", result[gdunlheadresofctl.desc]);
            xml.addTag("ControlIndicator", result[gdunlheadresofctl.ctlind]);
            xml.addNotEmptyTag("PointerToTheAttribute", result[gdunlheadresofctl.ptrtoattr]);
            xml.addNotEmptyTag("CorrectedValue", result[gdunlheadresofctl.corrval]);
        }
    });
}

// The side is tested before the status, because both entries of an item carry the same row and so
// the same status. An item that differs thus yields OR on its declared entry and DI on its found
// one.
QString indicatorOf(const ReportedGoods& goods) {
    const QString status = goods.item[gdunlitem.shpstatcode];
    if (goods.side == Side::Declared)
        return "OR";
    if (status == Status::differs || status == Status::notPresented)
        return "DI";
    return status == Status::undeclared ? "NE" : "";
}

void writeItemResult(XmlWriter& xml, const QString& indicator, const QString& pointer = {}) {
    xml.group("ResultsOfControl", [&] {
        xml.addNotEmptyTag("ct:ControlIndicator", indicator).addNotEmptyTag("ct:PointerToTheAttribute", pointer);
    });
}

void writeDocumentsAndResults(XmlWriter& xml, const ReportedGoods& goods) {
    const ProducedDocumentsLayout& columns = gdunlitemproddoccert;
    // Pointers of missing documents are gathered while the others are written, so that all results
    // follow the last document and the item's own indicator precedes the NP ones.
    QStringList missing;
    for (const Record& document : rowsFromXml(goods.item[goods.columns().proddoccert], columns)) {
        // The box counts on the found side only; a declared document is written whatever its box
        // holds.
        if (goods.side == Side::Declared || document[columns.docisprod])
            writeProducedDocument(xml, document, ownPrefix);
        else
            missing += "44#" + convToXmlType(document[columns.itemnum]);
    }
    writeItemResult(xml, indicatorOf(goods));
    for (const QString& pointer : missing)
        writeItemResult(xml, "NP", pointer);
}

/// Unlike a declaration, which has an element for each.
void writeAllContainers(XmlWriter& xml, const QString& numbers) {
    const QStringList listed = listedIdentities(numbers);
    if (listed.isEmpty())
        return;
    xml.group("Containers", [&] {
        for (const QString& number : listed)
            xml.addTag("ct:ContainerNumber", number);
    });
}

void writeGoods(XmlWriter& xml, const ReportedGoods& goods) {
    const Record& item = goods.item;
    const UnloadedGoods& side = goods.columns();
    xml.group("GoodsItem", [&] {
        xml.addTag("ItemNumber", item[gdunlitem.itemnum]);
        xml.addNotEmptyTag("CommodityCode", item[side.commodcode]);
        xml.addNotEmptyTag("GoodsDescription", item[side.goodsdesc]);
        xml.addTag("GoodsDescriptionLng", messageLanguage);
        xml.addNotEmptyTag("GrossMass", item[side.grossmass]);
        xml.addNotEmptyTag("NetMass", item[side.nettomass]);
        writeDocumentsAndResults(xml, goods);
        writeAllContainers(xml, item[side.containers]);
        writePackages(xml, item[side.packages], ownPrefix);
        // The quantity decides for the whole group: when it is zero, a filled code is not written
        // either.
        if (!item[side.sensgoodsquantity].isZero()) {
            xml.group("SgiCodes", [&] {
                xml.addNotEmptyTag("ct:SensitiveGoodsCode", item[side.sensgoodscode]);
                xml.addTag("ct:SensitiveQuantity", item[side.sensgoodsquantity]);
            });
        }
    });
}

} // namespace

QList<ReportedGoods> reportedGoods(const Record& head, const QList<Record>& items) {
    if (!departsFromDeclared(head[gdunlhead.shpstatcode]))
        return {};

    QList<ReportedGoods> reported;
    for (const Record& item : items) {
        const QString status = item[gdunlitem.shpstatcode];
        // An empty or non-numeric number becomes 0 in toInt(), so such a row is left out too.
        if (item[gdunlitem.itemnum].toInt() <= 0 || status == Status::asDeclared)
            continue;
        // Declared goes before found. With item 1 as declared, 2 differing and 3 undeclared, the
        // list is 2 declared, 2 found, 3 found.
        if (departsFromDeclared(status))
            reported.append({item, Side::Declared});
        reported.append({item, Side::Found});
    }
    return reported;
}

void genCc044a(XmlWriter& xml, const Record& head, const QList<Record>& items) {
    writeBusinessHeader(xml, head);
    writeTrader(xml, "DestinationTrader", gdunlhead.desttrader, head);
    writeOffice(xml, "PresentationOfficeCustomsOffice", head[gdunlhead.prescustoffrefnum]);
    writeRemark(xml, head);
    writeResults(xml, resultsOfConsignment(head));
    writeSeals(xml, head[gdunlhead.sealsnum], head[gdunlhead.sealsid], ownPrefix);
    for (const ReportedGoods& goods : reportedGoods(head, items))
        writeGoods(xml, goods);
}

} // namespace vestar
