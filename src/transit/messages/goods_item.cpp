/*
 * Writes one item of a declaration as a `GoodsItem` group: its own fields, the child rows unpacked
 * from its memos, its traders and, where the header asks for security data, its security traders.
 * The calls in `writeGoodsItem` fix the order of the elements. The header serves only to decide
 * about the security traders; everything that is written comes from the item.
 */
#include "transit/messages/goods_item.h"

#include "platform/cursor/cursor_xml.h"
#include "platform/environment/clock.h"
#include "transit/declaration/tables.h"
#include "transit/messages/sections.h"

namespace vestar {
namespace {

/// From this day on, customs takes no codes of sensitive goods.
const QDate sensitiveCodesWithdrawn{2016, 5, 1};

void writeGoods(XmlWriter& xml, const Record& item) {
    xml.addNotEmptyTag("ct:ItemNumber", item[gditem.itemnum]);
    xml.addNotEmptyTag("ct:CommodityCode", item[gditem.commodcode]);
    xml.addNotEmptyTag("ct:TypeOfDeclaration", item[gditem.typeofdecl]);
    xml.addNotEmptyTag("ct:GoodsDescription", item[gditem.goodsdesc]);
    // Written in any case and with a constant, so it appears even when the description itself is
    // empty.
    xml.addTag("ct:GoodsDescriptionLng", messageLanguage);
    xml.addNotEmptyTag("ct:GrossMass", item[gditem.grossmass]);
    xml.addNotEmptyTag("ct:NetMass", item[gditem.nettomass]);
    xml.addNotEmptyTag("ct:CountryOfDispatchExportCode", item[gditem.ctydispexpcode]);
    xml.addNotEmptyTag("ct:CountryOfDestinationCode", item[gditem.ctydestcode]);
    xml.addNotEmptyTag("ct:TransportChargesMethodOfPayment", item[gditem.trchgmethpay]);
    xml.addNotEmptyTag("ct:CommercialReferenceNumber", item[gditem.commrefnum]);
    xml.addNotEmptyTag("ct:UnDangerousGoodsCode", item[gditem.undanggoodscode]);
}

void writePreviousDocuments(XmlWriter& xml, const QString& memo) {
    // The memo holds the documents as XML; each row it yields becomes a group of its own.
    for (const Record& document : rowsFromXml(memo, gditemprevadmref)) {
        xml.group("ct:PreviousAdministrativeReferences", [&] {
            xml.addNotEmptyTag("ct:PreviousDocumentType", document[gditemprevadmref.doctype]);
            xml.addNotEmptyTag("ct:PreviousDocumentReference", document[gditemprevadmref.docref]);
            xml.addNotEmptyTag("ct:ComplementOfInformation", document[gditemprevadmref.complinf]);
        });
    }
}

void writeSpecialMentions(XmlWriter& xml, const QString& memo) {
    for (const Record& mention : rowsFromXml(memo, gditemspecment)) {
        xml.group("ct:SpecialMentions", [&] {
            xml.addNotEmptyTag("ct:AdditionalInformation", mention[gditemspecment.addinfotext]);
            xml.addNotEmptyTag("ct:AdditionalInformationCoded", mention[gditemspecment.addinfocode]);
            xml.addNotEmptyTag("ct:ExportFromEc", mention[gditemspecment.expfromec]);
            xml.addNotEmptyTag("ct:ExportFromCountry", mention[gditemspecment.expfromctycode]);
        });
    }
}

void writeSensitiveGoods(XmlWriter& xml, const Record& item) {
    // Both conditions must allow the group: a quantity above zero and a day before the limit. The
    // limit day itself already leaves it out. The comparison uses the day of writing, not that of
    // the declaration, so an older declaration written after the limit goes out without the codes.
    if (item[gditem.sensgoodsquantity] <= 0 || today() >= sensitiveCodesWithdrawn)
        return;
    xml.group("ct:SgiCodes", [&] {
        xml.addNotEmptyTag("ct:SensitiveGoodsCode", item[gditem.sensgoodscode]);
        xml.addTag("ct:SensitiveQuantity", item[gditem.sensgoodsquantity]);
    });
}

/// An item names a security trader only where the header has none of its own.
void writeSecurityTraders(XmlWriter& xml, const Record& head, const Record& item) {
    // The two roles are tested separately: a header that gives only a consignor for security still
    // leaves each item to name its consignee.
    if (!isGiven(gdhead.consignorsec, head)) {
        // When the security consignor is marked as the same as the ordinary one, blanks are
        // treated as they are for `ct:ConsignorTrader` in `writeGoodsItem`. The consignee below
        // passes no such choice and takes the default of `writeTinOrAddress`.
        const Blanks blanks = item[gditem.consignorsec.type] == TraderType::same ? Blanks::Written : Blanks::LeftOut;
        writeTinOrAddress(xml, "ct:ConsignorSecurityTrader", securityParty(gditem.consignorsec, gditem.consignor, item),
                          item, blanks);
    }
    if (!isGiven(gdhead.consigneesec, head)) {
        writeTinOrAddress(xml, "ct:ConsigneeSecurityTrader", securityParty(gditem.consigneesec, gditem.consignee, item),
                          item);
    }
}

} // namespace

void writeGoodsItem(XmlWriter& xml, const Record& head, const Record& item) {
    xml.group("GoodsItem", [&] {
        writeGoods(xml, item);
        writePreviousDocuments(xml, item[gditem.prevadmref]);
        writeProducedDocuments(xml, item[gditem.proddoccert]);
        writeSpecialMentions(xml, item[gditem.specment]);
        writeTrader(xml, "ct:ConsignorTrader", gditem.consignor, item, Blanks::Written);
        writeTrader(xml, "ct:ConsigneeTrader", gditem.consignee, item, Blanks::Written);
        writeContainers(xml, item[gditem.containers]);
        writePackages(xml, item[gditem.packages]);
        writeSensitiveGoods(xml, item);
        // Without `security` in the header, security traders stored with the item are not written.
        if (head[gdhead.security])
            writeSecurityTraders(xml, head, item);
    });
}

} // namespace vestar
