/*
 * Writes a declaration's header and items as the XML body of a customs message.
 * `intrastatEnvelope` reads the request, opens the form with its namespaces and has `writeHeader`
 * and then `writeDeclaration` fill it, the latter calling `writeItem` for each row. The writers
 * take their values from the records alone and change neither these nor the database. Elements
 * written with `addNotEmptyTag` may be missing from the result, while those written with `addTag`
 * are meant to stand even for zero.
 */
#include "intrastat/declaration/messages.h"

#include "g2b/writing/envelope.h"
#include "intrastat/declaration/tables.h"

namespace vestar {
namespace {

QString formNamespace(const QString& name) {
    return customsNamespace("/b28/inst/ed/2011/" + name);
}

/// Masses and quantities go out with exactly three decimals.
QString thousandths(const Decimal& value) {
    // Rounds first and then prints with fixed places, so 12.5 becomes "12.500" and zero becomes
    // "0.000".
    return value.rounded(3).toString(3);
}

QString address(const Record& head, const Trader& party) {
    // Each part trimmed but kept in its place, so that a missing postcode leaves two blanks.
    return QStringList{head[party.strandnum].trimmed(), head[party.postcode].trimmed(), head[party.city].trimmed()}
        .join(' ');
}

/// The reporting unit ("PSI") or the declarant: its tax number as country and national number, name and address.
void writeParty(XmlWriter& xml, const QString& role, const Record& head, const Trader& party) {
    // The first two characters are taken as the country and the rest as the number: "HR123" gives
    // "HR" and "123".
    const QString tin = head[party.tin];
    xml.group(role, [&] {
        xml.group("ct:" + role + "Id", [&] {
            xml.addNotEmptyTag("ct:" + role + "CountryCode", tin.left(2));
            xml.addNotEmptyTag("ct:" + role + "NINumber", tin.mid(2));
        });
        xml.addNotEmptyTag("ct:" + role + "Name", head[party.name]);
        xml.addNotEmptyTag("ct:" + role + "Address", address(head, party));
        if (role == "Declarant")
            xml.addNotEmptyTag("ct:DeclarantCountry", head[party.ctycode]);
    });
}

void writeHeader(XmlWriter& xml, const Record& head) {
    const InstHead& h = insthead;
    xml.group("Header", [&] {
        xml.addNotEmptyTag("FlowOfGoods", head[h.goodsflowdir]);
        const QString psiTin = head[h.psiparty.tin];
        // A name or a tax number alone is enough for the reporting unit to be written; only with
        // both blank is it left out.
        if (!isEmpty(head[h.psiparty.name]) || !isEmpty(psiTin))
            writeParty(xml, "PSI", head, h.psiparty);
        // Year and month are joined as stored, so "2024" and "03" give "2024-03". The month is not
        // padded here and has to arrive with its two digits.
        xml.addTag("ReferencePeriod", head[h.refperyear].trimmed() + '-' + head[h.refpermonth].trimmed());
        // The comparison below ignores surrounding blanks. Two blank numbers count as equal too,
        // so a declarant known only by name is not written beside a unit without a number.
        const QString declarantTin = head[h.principal.tin];
        // A firm that reports for itself has no declarant of its own.
        if (declarantTin.trimmed() != psiTin.trimmed() && (!isEmpty(head[h.principal.name]) || !isEmpty(declarantTin)))
            writeParty(xml, "Declarant", head, h.principal);
        xml.addNotEmptyTag("ReportType", head[h.typeofdecl]);
        xml.addNotEmptyTag("ReportDate", head[h.decldate]);
    });
}

void writeItem(XmlWriter& xml, const Record& head, const Record& item) {
    const InstItem& i = institem;
    xml.group("Item", [&] {
        xml.addNotEmptyTag("ItemNr", item[i.itemnum].trimmed());
        xml.addNotEmptyTag("CN8Code", item[i.cn8code]);
        xml.addNotEmptyTag("GoodsDescription", item[i.goodsdesc]);
        // The column holds the country of dispatch on arrivals and of destination on dispatches;
        // both go out under this one element name.
        xml.addNotEmptyTag("DestinationCountryCode", item[i.ctydispexpcode]);
        xml.group("DeliveryTerms", [&] {
            xml.addNotEmptyTag("ct:DeliveryTermsCode", item[i.dlvtermcode]);
            xml.addNotEmptyTag("ct:PlaceOfDeliveryCode", item[i.dlvplacecode]);
        });
        // One stored code feeds two elements: "21" gives A "2" and B "1", while a code of one
        // character leaves B empty.
        const QString transaction = item[i.transactcode];
        xml.group("NatureOfTransaction", [&] {
            xml.addNotEmptyTag("ct:NatureOfTransactionACode", transaction.mid(0, 1));
            xml.addNotEmptyTag("ct:NatureOfTransactionBCode", transaction.mid(1, 1));
        });
        xml.addNotEmptyTag("TransportMode", item[i.transmodecode]);
        // Only arrivals declare where the goods come from.
        if (head[insthead.goodsflowdir].trimmed() != IntrastatFlow::dispatches)
            xml.addNotEmptyTag("CountryOfOriginCode", item[i.ctyorigcode]);
        // Written even when zero, unlike the quantity below, which needs both a unit other than
        // "22" and a value.
        xml.addTag("NetWeight", thousandths(item[i.nettomass]));
        // A quantity in kilograms would only repeat the net mass.
        if (item[i.cn8meacode].trimmed() != "22" && !item[i.cn8quantity].isZero())
            xml.addTag("QuantityInSU", thousandths(item[i.cn8quantity]));
        // Amounts go out as whole numbers, rounded before printing.
        xml.addTag("InvoicedAmount", item[i.goodsinvvalue].rounded(0).toString(0));
        xml.addTag("StatisticalValue", item[i.goodsstatvalue].rounded(0).toString(0));
    });
}

void writeDeclaration(XmlWriter& xml, const Record& head, const QList<Record>& items) {
    xml.group("Declaration", [&] {
        const QString type = head[insthead.typeofdecl].trimmed();
        // A deletion and an empty form declare no goods, whatever items they still hold.
        if (type == ReportType::deletion || type == ReportType::empty) {
            // Returns before the items are looked at, so the count is a fixed zero and not the
            // header's total.
            xml.addTag("TotalItems", "0");
            return;
        }
        // For the other types a declaration without items gets neither items nor a total.
        if (items.isEmpty())
            return;
        for (const Record& item : items)
            writeItem(xml, head, item);
        // The total comes from the header and not from the list, so the caller must pass a header
        // whose count matches its items. It follows the last item.
        xml.addTag("TotalItems", head[insthead.totalnumitems].toString(0));
    });
}

} // namespace

QString intrastatEnvelope(const Record& options, const Record& head, const QList<Record>& items) {
    const Envelope envelope = Envelope::fromRequest(intrastatApplication, options);
    // For other message types the envelope gets an empty body writer, so head and items go unused.
    if (envelope.messageType != "IR001A")
        return genG2bMsg(envelope, {});
    return genG2bMsg(envelope, [&](XmlWriter& xml) {
        const QString form = formNamespace("ir001a");
        // The form's namespace is bound both as the default and as "ns4", so unprefixed elements
        // such as "Header" belong to the same namespace as the root. The "ct:" names in the
        // writers above rely on the prefix declared here.
        const XmlWriter::Attributes namespaces{{"xmlns", form},
                                               {"xmlns:bt", formNamespace("baseTypes")},
                                               {"xmlns:ct", formNamespace("complexTypes")},
                                               {"xmlns:ns4", form}};
        xml.group("ns4:IR001A", namespaces, [&] {
            xml.group("Envelope", [&] {
                writeHeader(xml, head);
                writeDeclaration(xml, head, items);
            });
        });
    });
}

} // namespace vestar
