/*
 * Turns the first sheet of a goods receipt workbook into stored invoices. read() groups the lines
 * into documents by invoice number and two dates, and must come before the methods that work on
 * those documents. documents() lists them with a proposed type, and store() takes that list back
 * and stores the rows marked in it. Type "R" stores the sheet's lines as they are, type "K" the
 * difference from what is stored under the same number. Countries and the customer's suppliers are
 * loaded once, in the constructor, so a long-lived object does not see later changes to them.
 */
#include "intrastat/import/goods_receipts.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/line_files.h"
#include "intrastat/invoices/line_completion.h"
#include "intrastat/invoices/tables.h"
#include "master/partners/tables.h"
#include "master/partners/trader.h"
#include "platform/diagnostics/error_log.h"
#include "platform/files/workbook.h"
#include "platform/sql/batch.h"
#include "platform/sql/select.h"

#include <QRegularExpression>

namespace vestar {
namespace {

const CurImpTrold2& d = curimptrold2;
const B2bPartners& b = b2bpartners;
const InstInvHead& h = instinvhead;
const InstInvItem& i = instinvitem;

constexpr int firstYear = 1980; // earlier dates are headings and empty rows

// Cuts to a number of characters without a message, so an overlong cell is shortened silently.
QString cellText(const Value& cell, int width) {
    return cellText(cell).left(width);
}

/// What makes a stored line and a sheet line the same: a stored line and its reversal share it.
struct Shape {
    QString code, commodity, origin;
    Decimal quantity, mass, amount, netAmount;

    // Compares all seven fields, so two lines that differ only in their mass are different lines.
    bool operator==(const Shape&) const = default;
};

Shape shapeOf(const Record& line) {
    return {line[i.goodscode].trimmed(),
            line[i.commodcode].trimmed(),
            line[i.ctyorigcode].trimmed(),
            line[i.goodsquantity],
            line[i.nettomass],
            line[i.amount],
            line[i.nettoamount]};
}

// Drops the signs of the four figures, which gives a line and its reversal one key: 10 pieces for
// 50 and -10 pieces for -50 both become 10 and 50.
Shape absolute(Shape shape) {
    for (Decimal* value : {&shape.quantity, &shape.mass, &shape.amount, &shape.netAmount})
        *value = value->abs();
    return shape;
}

// The sheet has a single amount, which serves as both the amount and the net amount. The sheet's
// country of origin is not carried over.
Record lineOf(const ReceiptLine& line) {
    return {{i.goodscode.name, line.artnum}, {i.commodcode.name, line.tarifa}, {i.goodsquantity.name, line.kol},
            {i.nettomass.name, line.tezina}, {i.amount.name, line.amount},     {i.nettoamount.name, line.amount}};
}

} // namespace

const CurImpTrold2 curimptrold2;
const CurNewB2bPartners curnewb2bpartners;
const CurNewArticles curnewarticles;

// Text without leading digits gives 1900-01-01 instead of an error. As a delivery date that lies
// before firstYear, so read() passes over such a row.
QDate receiptDate(const Value& cell) {
    const QDate start(1900, 1, 1);
    if (cell.is(Value::Type::Date) || cell.is(Value::Type::DateTime))
        return cell.date();
    if (cell.isNumeric())
        return start.addDays(cell.integer());
    static const QRegularExpression leading("^\\s*(\\d+)");
    const QRegularExpressionMatch number = leading.match(cell.isText() ? cell.text() : QString());
    // Seven digits are the most that count, so a long run of digits cannot overflow the
    // conversion.
    return start.addDays(number.hasMatch() ? number.captured(1).left(7).toLongLong() : 0);
}

GoodsReceiptImport::GoodsReceiptImport(QString customer, QString catalogue)
    : m_customer(customer.trimmed()), m_catalogue(catalogue.trimmed()) {
    for (const Record& country : select(drzave).columns({drzave.isoa2, drzave.naziv}).rows(db()))
        m_countries.insert(country[drzave.isoa2], country[drzave.naziv]);
    // Ordered so that supplierOf() gives a stable answer: where a code is listed twice, the row
    // with the lower `uq_id` wins.
    m_suppliers = select(b).where(equals(b.ownerid, m_customer)).orderBy(b.uq_id).rows(db());
}

void GoodsReceiptImport::read(const QString& path) {
    const QList<Sheet> sheets = readWorkbook(path.trimmed());
    // Only the first sheet is read. Binding the reference to a member of the temporary sheet keeps
    // that sheet alive until the method ends.
    const QList<QList<Value>>& rows = sheets.value(0).rows;
    // The map sorts by number, then delivery date, then processing date. documents() relies on
    // this: documents with one number stand together, the earliest delivery first.
    QMap<std::tuple<QString, QDate, QDate>, Document> documents;
    for (int row = 0; row < rows.size(); ++row) {
        // Columns count from 0, so 18 is the sheet's column S. A row that is too short gives an
        // empty value instead of reading past its end.
        const auto cell = [&](int column) { return rows[row].value(column); };
        const QDate delivered = receiptDate(cell(18));
        // Tested before a figure is read, so the text of a heading row does not reach
        // cellNumber().
        if (delivered.year() < firstYear)
            continue;
        const auto number = [&](int column, const Number& to) {
            return cellNumber(cell(column), to, cellPlace(path, row, column, to.name));
        };
        ReceiptLine line{.tarifa = cellText(cell(0), 10),
                         .artnum = cellText(cell(1), 20),
                         .desc1 = cellText(cell(2), 120),
                         .suppliercode = cellText(cell(4), 20),
                         .suppliername = cellText(cell(5), 120),
                         .ctydisp = cellText(cell(6), 2),
                         .ctyorig = cellText(cell(7), 2),
                         .currency = cellText(cell(11), 3),
                         .invrefnum = cellText(cell(16), 40),
                         .kol = number(8, i.goodsquantity),
                         .tezina = number(9, i.nettomass),
                         .amount = number(10, i.amount),
                         .dlvdate = delivered,
                         .procdate = receiptDate(cell(19))};
        // The document comes into being with its first line, so it has at least one. The calls of
        // `lines.first()` in the other methods depend on that.
        Document& document = documents[{line.invrefnum, line.dlvdate, line.procdate}];
        document.number = line.invrefnum;
        document.delivered = line.dlvdate;
        document.processed = line.procdate;
        document.lines.append(line);
    }
    // Assigned only at the end: if a cell makes the reading throw, the documents of the previous
    // read() stay as they were.
    m_documents = documents.values();
}

std::optional<Record> GoodsReceiptImport::supplierOf(const QString& code) const {
    for (const Record& row : m_suppliers) {
        if (row[b.partnercode].trimmed() == code.trimmed())
            return row;
    }
    return std::nullopt;
}

// The supplier of the first line stands for the whole document. The id is empty when the code is
// not listed or its row has no id, and storedHeads() then takes invoices of whatever issuer.
QString GoodsReceiptImport::issuerIdOf(const Document& document) const {
    const auto supplier = supplierOf(document.lines.first().suppliercode);
    return supplier ? (*supplier)[b.partnerid].trimmed() : QString();
}

// header() writes the same two dates into the same two columns. The pairs must stay alike in both
// places, or a stored document would no longer be recognised.
bool GoodsReceiptImport::isOf(const Document& document, const Record& head) {
    return head[h.docdate] == document.delivered && head[h.purchdate] == document.processed;
}

QList<Record> GoodsReceiptImport::storedHeads(const QString& number, const QString& issuerId) const {
    // The number as the column keeps it; only the customer's invoices count, and the issuer's where both have one.
    const QString stored = number.left(h.docrefnum.width).trimmed();
    // Ordered by date and then by `uq_id`, so the first of them is the earliest invoice with that
    // number, which documents() uses to choose the type.
    QList<Record> heads;
    for (const Record& head : select(h)
                                  .where(equals(h.docrefnum, stored) && equals(h.customer.id, m_customer))
                                  .orderBy(h.docdate)
                                  .orderBy(h.uq_id)
                                  .rows(db())) {
        const QString theirs = head[h.issuer.id].trimmed();
        if (issuerId.isEmpty() || theirs.isEmpty() || theirs == issuerId)
            heads.append(head);
    }
    return heads;
}

// Proposes the type of each document. "R" goes to the first one with its number, if nothing is
// stored under that number or if it is itself the earliest stored invoice; the rest are "K". With
// nothing stored, two deliveries under one number give "R" and then "K".
QList<Record> GoodsReceiptImport::documents() const {
    QList<Record> rows;
    QString previous;
    bool first = true;
    for (const Document& document : m_documents) {
        const QList<Record> heads = storedHeads(document.number, issuerIdOf(document));
        const auto sameDates = [&](const Record& head) { return isOf(document, head); };
        QString type = "K";
        if (first || previous != document.number.trimmed())
            type = heads.isEmpty() || sameDates(heads.first()) ? "R" : "K";
        first = false;
        previous = document.number.trimmed();
        Decimal mass, amount;
        for (const ReceiptLine& line : document.lines) {
            mass += line.tezina;
            amount += line.amount;
        }
        // `imported` looks at all the stored invoices with the number, while the type above looks
        // only at the earliest. A later correction that is already stored is therefore listed as
        // "K" and imported.
        rows.append(Record{{d.doproc.name, true},
                           {d.imported.name, std::ranges::any_of(heads, sameDates)},
                           {d.doctype.name, type},
                           {d.invrefnum.name, document.number},
                           {d.dlvdate.name, document.delivered},
                           {d.procdate.name, document.processed},
                           {d.totalnumitems.name, Decimal(document.lines.size())},
                           {d.totalnettomass.name, mass},
                           {d.totalamount.name, amount}});
    }
    return rows;
}

// Adds to both lists the codes that they do not yet hold. A code that occurs on several lines is
// added once, with the data of its first line, and a second call with the same lists adds nothing.
void GoodsReceiptImport::addNewCodes(QList<Record>& partners, QList<Record>& newArticles) const {
    const auto listed = [](const QList<Record>& rows, const QString& column, const QString& code) {
        return std::ranges::any_of(rows, [&](const Record& row) { return row.value(column).text().trimmed() == code; });
    };
    // Without a catalogue no article counts as known, so each article code of the sheet goes into
    // the new ones.
    const QList<Record> known = m_catalogue.isEmpty() ? QList<Record>()
                                                      : select(articles)
                                                            .columns({articles.articlecode})
                                                            .where(equals(articles.catalogueid, m_catalogue))
                                                            .rows(db());
    for (const Document& document : m_documents) {
        for (const ReceiptLine& line : document.lines) {
            const auto supplier = supplierOf(line.suppliercode);
            if (!supplier && !listed(partners, b.partnercode.name, line.suppliercode.trimmed()))
                partners.append(Record{{b.ownerid.name, m_customer},
                                       {b.partnercode.name, line.suppliercode.trimmed()},
                                       {b.partnername.name, line.suppliername}});
            if (listed(known, articles.articlecode.name, line.artnum.trimmed()) ||
                listed(newArticles, articles.articlecode.name, line.artnum.trimmed()))
                continue;
            Record article{{articles.articlecode.name, line.artnum},
                           {articles.commodcode.name, line.tarifa},
                           {articles.orig_name.name, line.desc1.left(80)},
                           {articles.ctyorigcode.name, line.ctyorig},
                           {articles.catalogueid.name, m_catalogue},
                           {articles.meacode.name, "11"},
                           {articles.meadesc.name, "kom"}};
            // The mass of one piece, which cannot be had from a quantity of 0: 12.5 for 40 pieces
            // gives 0.3125. With a quantity of 0 the coefficient is left unset.
            if (!line.kol.isZero())
                article.set(articles.nettomasscoef, (line.tezina / line.kol).rounded(4));
            // A supplier that is itself new has no id yet, so its articles are added without one.
            if (supplier)
                article.set(articles.supplierid, (*supplier)[b.partnerid])
                    .set(articles.suppliername, (*supplier)[b.partnername]);
            newArticles.append(article);
        }
    }
}

// Builds the invoice header from the document's first line and fixed defaults. The customer and
// the issuer are then filled in from the partner register where they are found there.
Record GoodsReceiptImport::header(const Document& document, const QString& type) const {
    const ReceiptLine& first = document.lines.first();
    Record head{{h.doctype.name, type},
                {h.docrefnum.name, document.number.left(h.docrefnum.width)},
                {h.docdate.name, document.delivered},
                {h.purchdate.name, document.processed},
                {h.customer.id.name, m_customer},
                {h.ctydestcode.name, "HR"},
                {h.ctydestname.name, m_countries.value("HR")},
                {h.ctydispexpcode.name, first.ctydisp},
                {h.ctydispexpname.name, m_countries.value(first.ctydisp)},
                {h.dlvtermcode.name, "DAP"},
                {h.dlvplacecode.name, "2"},
                {h.transactcode.name, "11"},
                {h.transmeancode.name, "3"},
                {h.cid_val.name, first.currency}};
    const auto partner = [](const QString& code) {
        return select(imenik).where(equals(imenik.skr_naziv, code)).first(db());
    };
    // The id is set after the merge, so that it is the customer's code as this import was given
    // it. storedHeads() searches by that value.
    if (const auto customer = partner(m_customer))
        head.merge(partnerAsTrader(*customer, h.customer, TinRule::EoriOrOib)).set(h.customer.id, m_customer);
    if (const auto supplier = supplierOf(first.suppliercode)) {
        const QString id = (*supplier)[b.partnerid].trimmed();
        // The register is asked only when the supplier's row has an id. Without an id, or when the
        // register lacks it, the issuer's name and address come from the supplier's row, and
        // `h.issuer.id` is not set here.
        if (const auto registered = id.isEmpty() ? std::nullopt : partner(id)) {
            head.merge(partnerAsTrader(*registered, h.issuer, TinRule::EoriOrOib)).set(h.issuer.id, id);
        } else {
            head.set(h.issuer.name, (*supplier)[b.partnername])
                .set(h.issuer.tin, (*supplier)[b.partnertin])
                .set(h.issuer.strandnum, (*supplier)[b.partnerstrandnum])
                .set(h.issuer.postcode, (*supplier)[b.partnerpostcode])
                .set(h.issuer.city, (*supplier)[b.partnercity])
                .set(h.issuer.ctycode, (*supplier)[b.partnerctycode])
                .set(h.issuer.ctyname, (*supplier)[b.partnerctyname]);
        }
        head.set(h.docplace, "Zagreb").set(h.catalogueid, m_catalogue);
    }
    return head;
}

// Sends a single line through importedInvoice() with an empty header and takes it back out, then
// fills it from its article if the header's catalogue and issuer lead to one. correction() and
// invoiceOf() both come here, so a line that is compared and a line that is stored are completed
// in the same way.
Record GoodsReceiptImport::completed(Record given, const Record& head) const {
    Record line = importedInvoice({}, {given}).value(linesMember).records().first();
    const QString catalogueId = head.value(h.catalogueid.name).text();
    if (const auto article = invoiceArticle(line[i.goodscode], catalogueId, head.value(h.issuer.name.name).text()))
        return completedFromArticle(std::move(line), *article);
    return line;
}

// Gives the lines that turn the stored state into the sheet's. What is stored and also on the
// sheet gives no line, what is only stored gives a reversal, and what is only on the sheet is
// added. If 10 pieces for 50 are stored and the sheet has 12 for 60, the result is -10 for -50 and
// then 12 for 60.
QList<Record> GoodsReceiptImport::correction(const Document& document, const Record& head) const {
    // The stored state of each line: a line and its reversal fall into one group and cancel out.
    QList<std::pair<Shape, Shape>> groups; // by absolute values, the signed sums
    // Covers the first invoice and the corrections stored after it, since the state to compare
    // with is the sum of them all.
    for (const Record& stored : storedHeads(document.number, head.value(h.issuer.id.name).text())) {
        for (const Record& line : select(i).where(equals(i.puq_id, stored[h.uq_id])).orderBy(i.itemnum).rows(db())) {
            const Shape shape = shapeOf(line);
            // The group is found by the figures without signs, but it sums them with their signs:
            // 10 and then -10 share a group whose sum is 0.
            const auto group = std::ranges::find(groups, absolute(shape), &std::pair<Shape, Shape>::first);
            if (group == groups.end()) {
                groups.append({absolute(shape), shape});
            } else {
                group->second.quantity += shape.quantity;
                group->second.mass += shape.mass;
                group->second.amount += shape.amount;
                group->second.netAmount += shape.netAmount;
            }
        }
    }
    // Reversals come out in the order of the goods codes. The sort is stable, so groups with one
    // code keep the order in which they were stored.
    std::ranges::stable_sort(groups, {}, [](const auto& group) { return group.first.code; });

    // A sheet line is compared as it would be stored: its origin is the one that the catalogue gives.
    QList<Record> sheet;
    for (const ReceiptLine& line : document.lines)
        sheet.append(completed(lineOf(line), head));
    // Each stored group and each sheet line pair at most once.
    QList<bool> paired(sheet.size(), false);
    QList<Record> lines;
    QList<Record> added;
    for (const auto& [key, sums] : groups) {
        qsizetype match = -1;
        // Compared with the group's sums, not with its key. Two equal stored lines of 10 sum to 20
        // and do not pair with a sheet line of 10; the result is then -20 and the sheet's own
        // lines, which still add up.
        for (qsizetype at = 0; at < sheet.size() && match < 0; ++at) {
            if (!paired[at] && shapeOf(sheet[at]) == sums)
                match = at;
        }
        if (match >= 0) {
            paired[match] = true;
            continue;
        }
        // All four sums must be 0. A group whose quantity cancels out but whose amount does not
        // still needs its reversal.
        if (sums.quantity.isZero() && sums.mass.isZero() && sums.amount.isZero() && sums.netAmount.isZero())
            continue; // reversed before
        // The reversal takes back the quantity too, or the declarations would count it twice.
        lines.append(Record{{i.goodscode.name, sums.code},
                            {i.commodcode.name, sums.commodity},
                            {i.goodsquantity.name, -sums.quantity},
                            {i.nettomass.name, -sums.mass},
                            {i.amount.name, -sums.amount},
                            {i.nettoamount.name, -sums.netAmount}});
    }
    // What found no stored counterpart follows the reversals, in the order of the sheet.
    for (qsizetype at = 0; at < sheet.size(); ++at) {
        if (!paired[at])
            lines.append(sheet[at]);
    }
    return lines;
}

// Stores the marked rows in their order and sets `imported` in the caller's list for each one that
// succeeds. The order matters: a correction is worked out from what is stored, so the first
// document of a number must be in the database before the next one is compared with it.
Unstored GoodsReceiptImport::store(QList<Record>& rows) const {
    Unstored unstored;
    for (Record& row : rows) {
        if (!row[d.doproc] || row[d.imported])
            continue;
        // A row is tied to its document by the number and both dates, which together are the key
        // that read() grouped by. A row that matches no document is passed over.
        const auto document = std::ranges::find_if(m_documents, [&](const Document& each) {
            return each.number == row[d.invrefnum] && each.delivered == row[d.dlvdate] &&
                   each.processed == row[d.procdate];
        });
        if (document == m_documents.end())
            continue;
        // Each document stands on its own: one that never stands is named, and the next is tried all the same.
        const QString type = row[d.doctype].trimmed();
        if (unstored.took(document->number, stepOfBatch(db(), [&] { return storeDocument(*document, type); })))
            row.set(d.imported, true);
    }
    return unstored;
}

// Returns the failure's text, or an empty one on success. The check, the comparison with the
// stored lines and the write share one transaction, and a return before commit() leaves it
// uncommitted.
QString GoodsReceiptImport::storeDocument(const Document& document, const QString& type) const {
    Transaction transaction(db());
    // Another workstation may have stored it since it was listed: look again, and hold the number until the document
    // is stored, so that the other one sees it in turn.
    holdScope(db(), {h.layoutName(), m_customer, document.number.left(h.docrefnum.width).trimmed()});
    const QList<Record> heads = storedHeads(document.number, issuerIdOf(document));
    // Counts as success, so store() marks the row as imported although nothing was written this
    // time.
    if (std::ranges::any_of(heads, [&](const Record& head) { return isOf(document, head); }))
        return {};
    // The invoice is built only now, under the hold, so that a correction is worked out from the
    // lines as they stand at this moment.
    const PutResult put = dbPutObjByObjId("instinvoice", {}, invoiceOf(document, type));
    if (!put.saved)
        return put.failure;
    transaction.commit();
    return {};
}

// Puts together the header, the completed lines and the totals. The header must come first,
// because completing a line needs its catalogue and issuer. A type other than "R" or "K" gives an
// invoice without lines.
Record GoodsReceiptImport::invoiceOf(const Document& document, const QString& type) const {
    Record head = header(document, type);
    QList<Record> lines;
    if (type == "R") {
        for (const ReceiptLine& line : document.lines)
            lines.append(lineOf(line));
    } else if (type == "K") {
        // The sheet's lines come back already completed and are completed again below, so
        // completing a line a second time must not change it.
        lines = correction(document, head);
    }
    QList<Record> items;
    Decimal mass, amount;
    for (const Record& line : lines) {
        const Record done = completed(line, head);
        // The totals are taken from the completed lines, the ones that are stored. In a correction
        // they are signed: -10 for -50 and 12 for 60 give a total of 10.
        mass += done[curinvitem.nettomass];
        amount += done[curinvitem.nettoamount];
        items.append(done);
    }
    Record invoice = importedInvoice(head, items).merge(head);
    // Set last, so that these sums stand whatever the merged records bring. Both totals of the
    // amount get the sum of the net amounts.
    return invoice.set(h.totalnumitems, Decimal(items.size()))
        .set(h.totalnettomass, mass)
        .set(h.totalnettoamount, amount)
        .set(h.totalamount, amount);
}

} // namespace vestar
