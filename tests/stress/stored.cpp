/*
 * Reads the work area back through db() and reports what does not fit together as non-fatal
 * expectations, so one call can show several failures. A DeclarationTables tells
 * expectWholeDeclarations which columns to compare, and the checks for single modules build on it
 * with rules of their own. For customs, replies and expected MRNs are both derived from the LRN:
 * postReplies or fileReplies puts the replies out, and expectRepliesStoredOnce then fetches them
 * and checks where they ended up.
 */
#include "stored.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "import/declaration/tables.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/files/files.h"
#include "platform/values/guid.h"
#include "sandbox/customs/documents.h"
#include "shipments/shipment/tables.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// Built from the LRN alone, so that posted replies, filed replies and the later checks all speak
// of the same movement.
sandbox::Submission movementOf(const QString& lrn) {
    return {.traderId = app().company.oib, .lrn = lrn, .mrn = sandbox::mrnFor(lrn), .kind = "CC015B"};
}

} // namespace

// Sorted by the column itself, whatever order the query had, and with duplicates kept; callers
// compare whole lists and count repeats.
QStringList columnOf(Select query, const Text& column) {
    QStringList values;
    for (const Record& row : query.columns({column}).orderBy(column).rows(db()))
        values << row[column];
    return values;
}

const DeclarationTables transitDeclarations{gdhead,  gdhead.locrefnum, &gdhead.totalnumitems, &gdhead.totalgrossmass,
                                            &gditem, &gditem.grossmass};
const DeclarationTables importDeclarations{
    aisgdhead,  aisgdhead.locrefnum, &aisgdhead.totalnumitems, &aisgdhead.totalgrossmass,
    &aisgditem, &aisgditem.grossmass};
// Net mass takes the place of gross mass here; the check only needs the header's total and the
// items' column to be of the same kind.
const DeclarationTables intrastatDeclarations{
    insthead, insthead.declrefnum, &insthead.totalnumitems, &insthead.totalnettomass, &institem, &institem.nettomass};
const DeclarationTables sourceInvoices{
    instinvhead,  instinvhead.docrefnum, &instinvhead.totalnumitems, &instinvhead.totalnettomass,
    &instinvitem, &instinvitem.nettomass};
const DeclarationTables shipments{zbpos_z,   zbpos_z.zbirpos_id, &zbpos_z.pristiglo_posiljki, &zbpos_z.pristiglo_brutto,
                                  &pojpos_z, &pojpos_z.brutto};
// The header keeps no totals, so only items without a header can be found.
const DeclarationTables sanitaryRequests{gdsanhead, gdsanhead.docrefnum, nullptr,
                                         nullptr,   &gdsanitem,          &gdsanitem.nettomass};
// With neither items nor totals, expectWholeDeclarations has nothing to compare and passes.
const DeclarationTables phytosanitaryRequests{gdfito, gdfito.docrefnum, nullptr, nullptr, nullptr, nullptr};

QStringList storedLrns(const DeclarationTables& kind) {
    return columnOf(select(kind.head), kind.lrn);
}

// Adds up the items by their parent first, then strikes out each parent that has a header; what is
// left over are orphans.
void expectWholeDeclarations(const DeclarationTables& kind) {
    std::map<QString, std::pair<Decimal, Decimal>> found;
    if (kind.item) {
        for (const Record& item : select(*kind.item).columns({kind.item->pcguid, *kind.grossmass}).rows(db())) {
            // The first item of a parent creates its entry. Items of 10 and 2.5 end as a count of
            // 2 and a mass of 12.5.
            auto& [count, mass] = found[item[kind.item->pcguid]];
            count += 1;
            mass += item[*kind.grossmass];
        }
    }
    QList<Term> columns{kind.head.cguid, kind.lrn};
    // `items` and `mass` must be set or null together, as only `items` is tested.
    if (kind.items)
        columns << *kind.items << *kind.mass;
    for (const Record& head : select(kind.head).columns(columns).rows(db())) {
        if (kind.items) {
            const std::pair<Decimal, Decimal> stated{head[*kind.items], head[*kind.mass]};
            // A header without items gets a fresh zero entry here, so it must state 0 items and 0
            // mass.
            EXPECT_EQ(found[head[kind.head.cguid]], stated) << "items and mass of " << qPrintable(head[kind.lrn]);
        }
        // Done for headers without totals as well, or their items would be taken for orphans.
        found.erase(head[kind.head.cguid]);
    }
    EXPECT_THAT(found, testing::IsEmpty()) << "items without a header";
}

void expectWholeAndDone(const QStringList& saved, const QStringList& deleting, const QStringList& deleted,
                        const DeclarationTables& kind) {
    expectWholeDeclarations(kind);
    const QStringList stored = storedLrns(kind);
    // Relies on deletions being begun in the order of saving. With A, B, C saved and A begun, B
    // and C must be stored, while A may be there or not, unless it was reported deleted.
    for (const QString& lrn : saved.mid(deleting.size()))
        EXPECT_THAT(stored, testing::Contains(lrn));
    for (const QString& lrn : deleted)
        EXPECT_THAT(stored, testing::Not(testing::Contains(lrn)));
}

void expectWholeIntrastat() {
    expectWholeDeclarations(intrastatDeclarations);
    expectWholeDeclarations(sourceInvoices);
    std::map<QString, qint64> declarations, invoices;
    for (const Record& head : select(insthead).columns({insthead.cguid, insthead.uq_id}).rows(db()))
        declarations[head[insthead.cguid]] = head[insthead.uq_id];
    for (const Record& head : select(instinvhead).columns({instinvhead.cguid, instinvhead.uq_id}).rows(db()))
        invoices[head[instinvhead.cguid]] = head[instinvhead.uq_id];
    std::map<QString, int> links;
    for (const Record& link : select(instinvlink).rows(db())) {
        const QString declaration = link[instinvlink.lcguid];
        // A link names each side by GUID and by number, and both must lead to the same row. For an
        // unknown GUID the map yields 0, which no link with a real number equals.
        EXPECT_EQ(declarations[declaration], link[instinvlink.luq_id]) << "a link without its declaration";
        EXPECT_EQ(invoices[link[instinvlink.rcguid]], link[instinvlink.ruq_id]) << "a link without its invoice";
        links[declaration] += 1;
    }
    // A declaration that no link names counts as 0 here, so a missing link fails just as a second
    // one does.
    for (const auto& [declaration, id] : declarations)
        EXPECT_EQ(links[declaration], 1) << "links of declaration " << id;
}

void expectWholeShipments() {
    expectWholeDeclarations(shipments);
    // The charges are kept as XML inside the consignment's row, so they have to be parsed to be
    // counted.
    for (const Record& consignment : select(pojpos_z).columns({pojpos_z.uq_id, pojpos_z.obracun}).rows(db()))
        EXPECT_EQ(rowsFromXml(consignment[pojpos_z.obracun], pojpos_zobracun).size(), 1)
            << "charges of consignment " << consignment[pojpos_z.uq_id];
}

void expectWholeSanitary() {
    expectWholeDeclarations(sanitaryRequests);
    std::map<QString, QList<Record>> requests;
    for (const Record& item : select(gdsanitem).rows(db()))
        requests[item[gdsanitem.pcguid]] << item;
    for (const auto& [request, items] : requests) {
        for (const Record& item : items) {
            // Shows a partly stored request even though its header has no count: if one of three
            // items is lost, the other two still say 3 against a group of 2.
            EXPECT_EQ(item[gdsanitem.packagesnum], Decimal(items.size())) << "items of " << qPrintable(request);
            // The first item always exists, since a group is only created by adding an item to it.
            EXPECT_EQ(item[gdsanitem.nettomass], items[0][gdsanitem.nettomass]) << "mass of " << qPrintable(request);
        }
    }
}

// Goes through the vouchers first, then adds up the invoices by the voucher they name, and
// compares the two. The key has to be built from the matching four columns in the same order on
// both sides.
void expectCashBookedOnce(bool everyInvoice) {
    using Voucher = std::tuple<QString, QString, QString, QString>;
    std::set<Voucher> numbers;
    std::map<Voucher, Decimal> vouchers; // of the closings
    for (const Record& each : select(blgprom).rows(db())) {
        const Voucher key{each[blgprom.blgcode], each[blgprom.ouaccntcode], each[blgprom.doctype],
                          each[blgprom.docrefnum]};
        EXPECT_FALSE(isEmpty(each[blgprom.docrefnum])) << "a voucher without a number";
        EXPECT_TRUE(numbers.insert(key).second) << "two vouchers " << qPrintable(each[blgprom.docrefnum]);
        // Only vouchers whose reason starts with this text are held against invoices; the others
        // are checked for their number alone. An invoice that names one of those others therefore
        // fails below.
        if (QString(each[blgprom.reasontxt]).startsWith("Promet računa"))
            vouchers[key] = each[blgprom.amount];
    }
    std::map<Voucher, Decimal> stamped;
    for (const Record& invoice : select(invhead).where(equals(invhead.payincash, true)).rows(db())) {
        if (isEmpty(invoice[invhead.blgdocrefnum])) {
            // An unbooked invoice is fine while closings may still be outstanding, and is left out
            // of the sums.
            EXPECT_FALSE(everyInvoice) << "not booked: " << qPrintable(invoice[invhead.docrefnum]);
            continue;
        }
        const Voucher key{invoice[invhead.blgcode], invoice[invhead.ouaccntcode], invoice[invhead.blgdoctype],
                          invoice[invhead.blgdocrefnum]};
        EXPECT_TRUE(vouchers.contains(key)) << "no voucher " << qPrintable(invoice[invhead.blgdocrefnum]);
        stamped[key] += invoice[invhead.totals.totalamount];
    }
    // Invoices of 10 and 15 must meet a voucher of 25; if only the first were stamped, 10 would
    // stand against 25. A voucher that no invoice names is compared with 0.
    for (const auto& [key, amount] : vouchers)
        EXPECT_EQ(stamped[key], amount) << "voucher " << qPrintable(std::get<3>(key));
}

namespace {

/// Each document's stored total is the sum of its stored lines, and no two share a number.
void expectTotalsOfLines(const Table& head, const Text& number, const DocumentTotals& totals, const Table& item,
                         const ServiceAmounts& amounts) {
    // Sums by the GUID of the parent; a document without lines is later compared with 0.
    std::map<QString, Decimal> lineSums;
    for (const Record& line : select(item).rows(db()))
        lineSums[line[item.pcguid]] += line[amounts.iznos];
    const QStringList numbers = columnOf(select(head), number);
    for (const Record& each : select(head).rows(db())) {
        EXPECT_EQ(each[totals.totalamount], lineSums[each[head.cguid]]) << qPrintable(each[number]);
        // The list still holds duplicates, so a number given twice counts 2 and is reported for
        // both documents.
        EXPECT_EQ(numbers.count(each[number]), 1) << qPrintable(each[number]);
    }
}

} // namespace

void expectInvoicesAndReceiptsWhole() {
    expectTotalsOfLines(invhead, invhead.docrefnum, invhead.totals, invitem, invitem.amounts);
    expectTotalsOfLines(rcphead, rcphead.docrefnum, rcphead.totals, rcpitem, rcpitem.amounts);
}

void expectNotGivenBefore(const QStringList& numbers, QSet<QString>& given) {
    for (const QString& number : numbers)
        EXPECT_FALSE(given.contains(number)) << "given again: " << qPrintable(number);
    // Added only after the whole list is checked, so the numbers are compared with earlier calls
    // and not with each other.
    given.unite({numbers.begin(), numbers.end()});
}

void postReplies(Customs& customs, const QString& lrn) {
    for (const sandbox::Answer& reply : sandbox::answersTo(movementOf(lrn)))
        customs.answer(movementOf(lrn), reply);
}

void fileReplies(const QString& lrn) {
    const QDir inbox = clientFolder("inbox");
    makeFolder(inbox.path());
    for (const sandbox::Answer& reply : sandbox::answersTo(movementOf(lrn))) {
        // LRN and kind together keep the replies of one declaration, and those of different ones,
        // from overwriting each other. Each document gets a GUID of its own.
        writeFile(inbox.filePath(lrn + reply.kind + ".b2g"),
                  sandbox::answerDocument(reply, movementOf(lrn), getGuid()).toUtf8());
    }
}

void expectRepliesArrived(const QString& lrn) {
    const QString mrn = sandbox::mrnFor(lrn);
    // Compares the whole sorted list, so a missing, repeated or unexpected reply fails alike.
    EXPECT_EQ(columnOf(select(g2bmsg).where(equals(g2bmsg.movrefnum, mrn)), g2bmsg.doctype),
              QStringList({"CC028", "CC029"}));
    const Record head = select(gdhead).where(equals(gdhead.locrefnum, lrn)).first(db()).value();
    EXPECT_EQ(head[gdhead.movrefnum], mrn);
    EXPECT_EQ(head[gdhead.custstatcode], "029");
}

void expectNoneElseMoved(const QSet<QString>& answered) {
    const QList<Term> moved{gdhead.locrefnum, gdhead.movrefnum, gdhead.custstatcode};
    for (const Record& head : select(gdhead).columns(moved).rows(db())) {
        if (!answered.contains(head[gdhead.locrefnum])) {
            // The joined text is empty only if both the MRN and the status are.
            EXPECT_EQ(head[gdhead.movrefnum] + head[gdhead.custstatcode], "") << qPrintable(head[gdhead.locrefnum]);
        }
    }
    QSet<QString> mrns;
    for (const QString& lrn : answered)
        mrns << sandbox::mrnFor(lrn);
    for (const Record& reply : select(g2bmsg).columns({g2bmsg.locrefnum, g2bmsg.movrefnum}).rows(db())) {
        const QString lrn = reply[g2bmsg.locrefnum], mrn = reply[g2bmsg.movrefnum];
        EXPECT_TRUE(mrns.contains(mrn)) << qPrintable(mrn);
        // A reply may be stored without an LRN, but one that it has must belong to its MRN.
        EXPECT_TRUE(lrn.isEmpty() || mrn == sandbox::mrnFor(lrn)) << qPrintable(lrn);
    }
}

// `answered` must contain `lrns` and every declaration answered earlier whose replies are still
// stored, because the checks cover both tables entirely.
void expectRepliesStoredOnce(Customs& customs, const QStringList& lrns, const QSet<QString>& answered) {
    EXPECT_TRUE(fetchG2bMessages(transitApplication));
    std::ranges::for_each(lrns, expectRepliesArrived);
    expectNoneElseMoved(answered);

    // The second fetch must change nothing: with three declarations answered, the table still
    // holds 6 replies.
    EXPECT_TRUE(fetchG2bMessages(transitApplication));
    EXPECT_EQ(select(g2bmsg).count(db()), 2 * answered.size());
    EXPECT_EQ(customs.unacknowledged(), 0);
    EXPECT_EQ(clientFolder("inbox").entryList(QDir::Files), QStringList{});
}

} // namespace vestar
