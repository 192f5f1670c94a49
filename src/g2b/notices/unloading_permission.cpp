/*
 * Turns a stored CC043A into a head row and a list of item rows. loadUnloadingPermission() finds
 * the message, headOf() reads the fields that occur once, and itemOf() runs for each goods item.
 * An item's repeated children, namely documents, packages and sensitive goods, are collected in a
 * temporary cursor each and stored in the item's row as XML, so one item stays one row.
 */
#include "g2b/notices/unloading_permission.h"

#include "g2b/notices/notice_reader.h"
#include "platform/cursor/cursor_xml.h"

namespace vestar {

// The `extern` declarations in the header give these constants external linkage; without them each
// would be private to this source file, and other code could not link to it.
const PermissionHead gdunphead;
const PermissionItem gdunpitem;

namespace {

// `sealsnum` is the number that the message states, not a count of the identities gathered in
// `sealsid`, so the two may differ. The identities need takeAll(), because take() would keep just
// the last one.
Record headOf(const XmlElement& message) {
    return NoticeReader(gdunphead, message)
        .take(gdunphead.movrefnum, "BusinessHeader/DocumentReferenceNumber")
        .take(gdunphead.typeofdecl, "BusinessHeader/TypeOfDeclaration")
        .take(gdunphead.ctydestcode, "BusinessHeader/CountryOfDestinationCode")
        .take(gdunphead.ctydispexpcode, "BusinessHeader/CountryOfDispatchExportCode")
        .take(gdunphead.idtrmdep, "BusinessHeader/IdentityOfMeansOfTransportAtDepartureExpTrans")
        .take(gdunphead.idtrmdeplng, "BusinessHeader/IdentityOfMeansOfTransportAtDepartureExpTransLng")
        .take(gdunphead.nattrmdep, "BusinessHeader/NationalityOfMeansOfTransportAtDeparture")
        .take(gdunphead.containerisedind, "BusinessHeader/ContainerisedIndicator")
        .take(gdunphead.accdate, "BusinessHeader/AcceptanceDate")
        .take(gdunphead.totalnumitems, "BusinessHeader/TotalNumberOfItems")
        .take(gdunphead.totalnumpackages, "BusinessHeader/TotalNumberOfPackages")
        .take(gdunphead.totalgrossmass, "BusinessHeader/TotalGrossMass")
        .take(gdunphead.principal, "PrincipalTrader")
        .take(gdunphead.consignor, "ConsignorTrader")
        .take(gdunphead.consignee, "ConsigneeTrader")
        .take(gdunphead.desttrader, "DestinationTrader")
        .take(gdunphead.depcustoffrefnum, "DepartureCustomsOffice/ct:ReferenceNumber")
        .take(gdunphead.prescustoffrefnum, "PresentationOfficeCustomsOffice/ct:ReferenceNumber")
        .take(gdunphead.sealsnum, "SealsInfo/ct:SealsNumber")
        .takeAll(gdunphead.sealsid, "SealsInfo/ct:SealsId/ct:SealsIdentity")
        .row();
}

QString documentsOf(const XmlElement& item) {
    const auto& layout = gditemproddoccert;
    // Unlike the head and item rows, these rows pass through a cursor right away, so a text longer
    // than its column is cut here, and a number too long for its column throws Error.
    Cursor documents(layout);
    for (const XmlElement& document : item.children("ProducedDocumentsCertificates")) {
        documents.append(NoticeReader(layout, document)
                             .take(layout.doctype, "ct:DocumentType")
                             .take(layout.docref, "ct:DocumentReference")
                             .take(layout.complinf, "ct:ComplementOfInformation")
                             .row());
        // This must follow append(): assign() writes to the row just added, and count() already
        // includes it, so the first document gets number 1 and the second 2.
        documents.assign({{layout.docisprod, true}, {layout.itemnum, documents.count()}});
    }
    return cursorToXml(documents);
}

QString packagesOf(const XmlElement& item) {
    const auto& layout = gditempackages;
    Cursor packages(layout);
    for (const XmlElement& package : item.children("Packages")) {
        // Packages and pieces share `packagesnum`, and the order decides which counts. With 3
        // packages and no pieces element it is 3; with 40 pieces alone it is 40; with both it is
        // 40, since the later take() replaces the earlier value.
        packages.append(NoticeReader(layout, package)
                            .take(layout.packagesmarandnum, "ct:MarksAndNumbersOfPackages")
                            .take(layout.packageskind, "ct:KindOfPackages")
                            .take(layout.packagesnum, "ct:NumberOfPackages")
                            .take(layout.packagesnum, "ct:NumberOfPieces")
                            .row());
    }
    return cursorToXml(packages);
}

// The layout has a column for the code and one for the quantity; a code sent without a quantity
// still gets its row, with the quantity left blank.
QString sensitiveGoodsOf(const XmlElement& item) {
    Cursor codes(gditemsgicodes);
    for (const XmlElement& code : item.children("SgiCodes")) {
        codes.append(NoticeReader(gditemsgicodes, code)
                         .take(gditemsgicodes.sensgoodscode, "ct:SensitiveGoodsCode")
                         .take(gditemsgicodes.sensgoodsquantity, "ct:SensitiveQuantity")
                         .row());
    }
    return cursorToXml(codes);
}

// row() ends the reader's chain with a copy, and the embedded tables are set on that copy. They
// cannot go through take(), which reads the text of a single element, while these are built from
// several children of the item.
Record itemOf(const XmlElement& item) {
    return NoticeReader(gdunpitem, item)
        .take(gdunpitem.itemnum, "ItemNumber")
        .take(gdunpitem.commodcode, "CommodityCode")
        .take(gdunpitem.typeofdecl, "TypeOfDeclaration")
        .take(gdunpitem.goodsdesc, "GoodsDescription")
        .take(gdunpitem.grossmass, "GrossMass")
        .take(gdunpitem.nettomass, "NetMass")
        .take(gdunpitem.ctydestcode, "CountryOfDestinationCode")
        .take(gdunpitem.ctydispexpcode, "CountryOfDispatchExportCode")
        .take(gdunpitem.consignor, "ConsignorTrader")
        .take(gdunpitem.consignee, "ConsigneeTrader")
        .takeAll(gdunpitem.containers, "Containers/ct:ContainerNumber")
        .row()
        .set(gdunpitem.proddoccert, documentsOf(item))
        .set(gdunpitem.packages, packagesOf(item))
        .set(gdunpitem.sgicodes, sensitiveGoodsOf(item));
}

} // namespace

std::optional<UnloadingPermission> loadUnloadingPermission(const QString& document) {
    const XmlElement message = findNotice(document, "CC043A");
    // This separates a document without a CC043A from a permission that has no goods items; the
    // latter is returned with its head and an empty list.
    if (!message)
        return std::nullopt;
    UnloadingPermission permission{headOf(message), {}};
    // Items are appended as children() gives them, and nothing sorts them by `itemnum`, which is a
    // text.
    for (const XmlElement& item : message.children("GoodsItem"))
        permission.items << itemOf(item);
    return permission;
}

} // namespace vestar
