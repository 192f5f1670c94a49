/*
 * Turns a declaration XML into an invoice Record in two steps. readIr001Items() streams the file,
 * makes an item Record as an Item element ends and keeps what the last Envelope held. readIr001()
 * then maps those items to invoice lines, lets addExpense() and completeUnit() derive the expense
 * and the unit, and gathers header values from the items as it goes. Because the header grows item
 * by item, the order of calls inside that loop matters. completeUnit() queries the database once
 * for each item.
 */
#include "intrastat/import/ir001.h"

#include "data/database/db.h"
#include "intrastat/declaration/item_records.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/line_files.h"
#include "platform/files/file_values.h"
#include "platform/sql/select.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

constexpr char domesticCurrency[] = "HRK";
constexpr char arrival[] = "1";
constexpr char dispatch[] = "2";

// Both flowOf() and the reading callback use this test, so that the element kept while reading is
// the one looked for later. Letter case and the namespace prefix do not count.
bool isFlow(const XmlElement& element) {
    return element.localName().compare("FlowOfGoods", Qt::CaseInsensitive) == 0;
}

QString flowOf(const XmlElement& header) {
    for (const XmlElement& child : header.children()) {
        if (isFlow(child))
            return child.text();
    }
    return {};
}

/// By the flow and the delivery terms, the statistical value less the invoiced amount is spent abroad or at home.
void addExpense(Record& line, const QString& flow, const QString& terms, Decimal statistical) {
    const Decimal invoiced = line[curinvitem.nettoamount];
    // The first letter of the terms decides: "fca" and "FOB" are both group F, and missing terms
    // give a null QChar, which is in no group.
    const QChar group = terms.isEmpty() ? QChar() : terms[0].toUpper();
    const bool toTheBorder = group == 'E' || group == 'F'; // the buyer carries from the seller's country
    const bool fromTheBorder = group == 'C' || group == 'D';
    if ((flow != arrival && flow != dispatch) || (!toTheBorder && !fromTheBorder))
        return;
    // One comparison covers four cases. Arrival under FCA, invoiced 1000 and statistical 1050: to
    // the border, so 50 abroad. Arrival under DAP, 1000 and 970: from the border, so 30 at home. A
    // dispatch swaps the sides: FCA gives an expense at home, DAP one abroad.
    const bool abroad = (flow == arrival) == toTheBorder;
    const Decimal expense = toTheBorder ? statistical - invoiced : invoiced - statistical;
    if (expense == Decimal())
        return;
    if (abroad)
        line.set(curinvitem.expfrnamt, expense).set(curinvitem.expfrncurr, domesticCurrency);
    else
        line.set(curinvitem.expdomamt, expense).set(curinvitem.expdomcurr, domesticCurrency);
}

void completeUnit(Record& line) {
    const QString cn8 = line[curinvitem.commodcode].left(8).trimmed();
    const auto unit = select(cn8_jmj).columns({cn8_jmj.jmj}).where(equals(cn8_jmj.tarbr, cn8)).first(db());
    if (!unit)
        line.set(curinvitem.cn8meacode, "??");
    else if ((*unit)[cn8_jmj.jmj].trimmed().isEmpty())
        line.set(curinvitem.cn8meacode, "").set(curinvitem.goodscn8quantity, Decimal());
    else
        line.set(curinvitem.cn8meacode, (*unit)[cn8_jmj.jmj]);
}

/// The fields of a declaration's item by what the file gives.
Record itemOf(const XmlElement& element, const QString& source) {
    const CurInstItem& c = curinstitem;
    Record item;
    // A missing element sets nothing, while an empty one sets an empty text; readIr001() relies on
    // this difference through has().
    const auto text = [&](const Text& column, const QString& path) {
        if (const XmlElement value = element.child(path))
            item.set(column, value.text());
    };
    // Amounts keep their cents here: whoever stores them in a column without decimals rounds them there.
    const auto number = [&](const Number& column, const QString& path) {
        if (const XmlElement value = element.child(path))
            item.set(column.name,
                     fileNumber(value.text(), decimalPoint, column, {source, value.line(), value.localName()}));
    };
    text(c.cn8code, "CN8Code");
    text(c.goodsdesc, "GoodsDescription");
    text(c.ctydispexpcode, "DestinationCountryCode");
    text(c.dlvtermcode, "DeliveryTerms/DeliveryTermsCode");
    text(c.dlvplacecode, "DeliveryTerms/PlaceOfDeliveryCode");
    text(c.transmodecode, "TransportMode");
    text(c.ctyorigcode, "CountryOfOriginCode");
    // The two parts are joined into one code: "1" and "2" give "12".
    if (const XmlElement nature = element.child("NatureOfTransaction"))
        item.set(c.transactcode, nature.text("NatureOfTransactionACode") + nature.text("NatureOfTransactionBCode"));
    number(c.nettomass, "NetWeight");
    number(c.cn8quantity, "QuantityInSU");
    number(c.goodsinvvalue, "InvoicedAmount");
    number(c.goodsstatvalue, "StatisticalValue");
    return item;
}

} // namespace

Ir001Items readIr001Items(QIODevice& input, const QString& source) {
    // What counts is the last envelope under the root, and in it the last header and the last declaration; the
    // elements are forgotten as they are read.
    struct Envelope {
        bool ended = false;
        int line = 0;
        std::optional<QList<Record>> declaration;
        Ir001Items file;
    };
    Envelope last, reading;
    QList<Record> items;
    enum Depth { InRoot = 1, InEnvelope = 2, InPart = 3 };
    // The callback runs as an element ends, so children come before their parents: Items are
    // gathered first, their Declaration then claims them, and the Envelope claims both. Returning
    // false keeps an element for its parent, true lets it go.
    XmlDocument::readAsItGoes(input, source, InPart, [&](const XmlElement& element) {
        const XmlElement parent = element.parent();
        const int depth = !parent.parent() ? InRoot : !parent.parent().parent() ? InEnvelope : InPart;
        const bool inEnvelope = depth == InRoot || (depth == InEnvelope ? parent : parent.parent()).is("Envelope");
        if (depth == InPart && parent.is("Header"))
            return !isFlow(element); // for the header, which ends later
        if (depth == InPart && parent.is("Declaration") && element.is("Item") && inEnvelope) {
            refuseMoreLines(items, {source, element.line(), {}});
            items.append(itemOf(element, source));
        } else if (depth == InEnvelope && inEnvelope && element.is("Header")) {
            reading.file.hasHeader = true;
            reading.file.flow = flowOf(element);
        } else if (depth == InEnvelope && inEnvelope && element.is("Declaration")) {
            // Emptying the list starts the next Declaration afresh: a second one in the same
            // Envelope replaces the first, and the limit on lines applies to each alone.
            reading.declaration = std::exchange(items, {});
        } else if (depth == InRoot && element.is("Envelope")) {
            // The whole state is replaced, so a last Envelope without a Declaration gets the file
            // refused even when an earlier one had it.
            last = std::exchange(reading, {});
            last.ended = true;
            last.line = element.line();
        }
        return true;
    });
    if (!last.ended)
        throw ParseError("Datoteka nema elementa Envelope", source, 0);
    // The optional tells a Declaration without items, which gives an empty list, from no
    // Declaration at all.
    if (!last.declaration)
        throw ParseError("Datoteka nema elementa Declaration", source, last.line);
    last.file.items = std::move(*last.declaration);
    return last.file;
}

Record readIr001(QIODevice& input, const QString& source, Ir001Header headerRule) {
    const Ir001Items file = readIr001Items(input, source);
    if (headerRule == Ir001Header::Required && !file.hasHeader)
        throw ParseError("Datoteka nema elementa Header", source, 0);
    const QString& flow = file.flow;
    const CurInstItem& c = curinstitem;

    Record header{{curinvhead.cid_val.name, domesticCurrency}, {curinvhead.nid_val.name, "191"}};
    // The partner's country is that of destination for a dispatch, of dispatch for an arrival.
    const Text& partnerCountry = flow == dispatch ? curinvhead.ctydestcode : curinvhead.ctydispexpcode;
    QList<Record> lines;
    Decimal mass;
    for (const Record& item : file.items) {
        const auto text = [&](const Text& column) { return item.value(column.name, "").text(); };
        const auto number = [&](const Number& column) { return item.value(column.name, Decimal()).number(); };
        Record line;
        line.set(curinvitem.commodcode, text(c.cn8code));
        line.set(curinvitem.goodsdesc, text(c.goodsdesc));
        line.set(curinvitem.ctyorigcode, text(c.ctyorigcode));
        line.set(curinvitem.nettomass, number(c.nettomass));
        line.set(curinvitem.goodscn8quantity, number(c.cn8quantity));
        line.set(curinvitem.nettoamount, number(c.goodsinvvalue));
        line.set(curinvitem.amount, line[curinvitem.nettoamount]);
        mass += line[curinvitem.nettomass];

        // The header takes what the items say, the last one's where they differ.
        const auto take = [&](const Text& column, const Text& from) {
            // An item that lacks the element leaves the header as it was: with "FCA" in the first
            // item and no terms in the second, "FCA" stays.
            if (item.has(from.name))
                header.set(column, text(from));
        };
        take(partnerCountry, c.ctydispexpcode);
        take(curinvhead.dlvtermcode, c.dlvtermcode);
        take(curinvhead.dlvplacecode, c.dlvplacecode);
        take(curinvhead.transmeancode, c.transmodecode);
        take(curinvhead.transactcode, c.transactcode);

        // Must follow the take() calls: the terms are read from the header, so an item without its
        // own uses those of an earlier item.
        addExpense(line, flow, header.value(curinvhead.dlvtermcode.name).text(), number(c.goodsstatvalue));
        completeUnit(line);
        lines.append(line);
    }

    Record invoice = importedInvoice({}, lines);
    // Drops what importedInvoice() put in the header beyond the values gathered above, but keeps
    // the lines. The loop runs over a copy of the names because it removes from the invoice.
    for (const QString& name : QStringList(invoice.names())) {
        if (name != linesMember && !header.has(name))
            invoice.remove(name);
    }
    invoice.merge(header);
    // Set last, since the loop above would have removed it.
    return invoice.set(curinvhead.totalnettomass, mass);
}

} // namespace vestar
