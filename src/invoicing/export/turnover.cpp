/*
 * Builds the turnover XML in memory out of cash desk vouchers, invoices and receipts.
 * `turnoverFile` writes the vouchers first and then walks the `sections` table, where each entry
 * names its query, its elements and the function for its leading fields, so that `writeDocuments`
 * can treat them alike. The queries all go through `inPeriod`. One `Writer` is passed along and
 * holds the open elements, so each function must close what it opens before it returns. Heads of
 * invoices and receipts are read by column name, which lets both share the same code.
 */
#include "invoicing/export/turnover.h"

#include "data/database/db.h"
#include "invoicing/cash_desk/tables.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/issue_period.h"
#include "invoicing/receipts/tables.h"
#include "master/code_lists/tables.h"
#include "master/partners/trader.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"
#include "platform/xml/xml_writer.h"

#include <QHash>

#include <map>

namespace vestar {

const TurnoverParameters turnoverParameters;

namespace {

const TurnoverParameters& chosen = turnoverParameters;

// Value forms of the accounting program.

QString rightAligned(const Decimal& number, int places, int width) {
    // The number is padded on the left but never cut: 1234.5 with 2 places and width 12 becomes
    // "1234,50" behind five blanks, while a number longer than the width keeps all its digits.
    return number.rounded(places).toString(places).replace('.', ',').rightJustified(width);
}
QString amountForm(const Decimal& amount) {
    return rightAligned(amount, 2, 12);
}
// A missing rate is written as an empty element, although `rateOf` reckons with 1 for it.
QString rateForm(const Value& rate) {
    return rate.isNull() ? QString() : rightAligned(rate.number(), 8, 12);
}
QString percentForm(const Decimal& rate) {
    return rightAligned(rate, 2, 6);
}
// A missing date gives an empty text, and `invoiceLeading` relies on that to choose its fallback
// date.
QString dateForm(const Value& date) {
    return date.isNull() || date.date().isNull() ? QString() : date.date().toString("yyyyMMdd");
}

/// Line breaks go and NUL and code page 1250's last character become blanks; the writer escapes the five XML specials
/// and leaves out what else XML cannot carry.
QString sanitized(QString value) {
    // Removing a break joins the words around it: "a\nb" becomes "ab". Callers that want a
    // separator must put it in before they call `value`.
    value.remove('\r').remove('\n');
    return value.replace(QChar(0), ' ').replace(fromCp1250("\xFF"), " ");
}

// Wraps `XmlWriter` so that each text passes through `sanitized`; write fields with `value`, since
// the wrapped writer does no such cleaning by itself here.
class Writer {
public:
    Writer() { m_xml.addRaw("<?xml version='1.0' encoding='utf-8'?>"); }
    void open(const char* name) { m_xml.openTag(name); }
    void close() { m_xml.closeTag(); }
    /// Trailing blanks go; leading ones, which align the amounts, stay.
    void value(const char* name, const QString& text) {
        m_xml.openTag(name).addText(sanitized(trimmedRight(text))).closeTag();
    }
    QByteArray bytes() const { return m_xml.toUtf8(); }

private:
    XmlWriter m_xml;
};

/// The rows of the period in `date` and `time`, and of the unit when one is chosen, by date, time and number.
QList<Record> inPeriod(const Table& table, const Date& date, const Text& time, const Text& unit, const Text& number,
                       const Record& parameters, Sql condition = {}) {
    // The SQL narrows by whole days only, both end dates included; the time of day is looked at
    // afterwards, row by row.
    condition = condition && between(date, parameters[chosen.startdate], parameters[chosen.enddate]);
    if (const QString office = parameters[chosen.ouaccntcode]; !isEmpty(office))
        condition = condition && equals(unit, office);
    QList<Record> rows;
    for (const Record& row :
         select(table).where(condition).orderBy(date).orderBy(time).orderBy(number).orderBy(table.uq_id).rows(db())) {
        // Date and time are tested together here, because the times of the period belong to its
        // first and last day and the condition above does not know them.
        if (inIssuePeriod(row.value(date.name).date(), row.value(time.name).text(), parameters))
            rows << row;
    }
    return rows;
}

// `position` counts from 0 and is shown from 1, so the first of 12 reads "1 od 12". The text must
// bring its own trailing blank.
void progress(const QString& text, qsizetype position, qsizetype count) {
    notify(QString("%1%2 od %3").arg(text).arg(position + 1).arg(count));
}

void writeVouchers(Writer& out, const Record& parameters) {
    struct Voucher {
        Record first;
        Decimal amount;
        QString reason;
    };
    // The map finds a voucher by its key but would list them sorted by key; `order` keeps the
    // sequence in which `inPeriod` first met them.
    std::map<QStringList, Voucher> vouchers;
    QList<QStringList> order;
    for (const Record& row :
         inPeriod(blgprom, blgprom.docdate, blgprom.doctime, blgprom.ouaccntcode, blgprom.docrefnum, parameters)) {
        const QStringList key{row[blgprom.doctype], row[blgprom.blgcode], row[blgprom.docrefnum],
                              dateForm(row[blgprom.docdate]), row[blgprom.ouaccntcode]};
        // Only the first row of a key is kept for the other fields. The amount starts at zero, so
        // the first row is added below like those that follow.
        auto [found, added] = vouchers.try_emplace(key, Voucher{row, {}, {}});
        if (added)
            order << key;
        found->second.amount += row[blgprom.amount];
        const QString reason = QString(row[blgprom.reasontxt]).left(240);
        // Of differing reasons the last one in `compareText` order wins, whatever the order of the
        // rows. They are cut to 240 characters before the comparison.
        if (compareText(reason, found->second.reason) > 0)
            found->second.reason = reason;
    }
    out.open("blagprom");
    for (qsizetype position = 0; position < order.size(); ++position) {
        progress("U obradi upl/isp ", position, order.size());
        const Voucher& voucher = vouchers.at(order[position]);
        const Record& row = voucher.first;
        out.open("blag_ui");
        out.value("sif_dok", row[blgprom.doctype]);
        out.value("sif_blag", row[blgprom.blgcode]);
        out.value("brdok", row[blgprom.docrefnum]);
        out.value("datum", dateForm(row[blgprom.docdate]));
        // Breaks become blanks here, before the writer would remove them and run the words
        // together.
        out.value("svrha", QString(voucher.reason).replace('\r', ' ').replace('\n', ' ').trimmed());
        out.value("iznos", amountForm(voucher.amount));
        out.value("sif_saco", row[blgprom.ouaccntcode]);
        out.value("poz_saco", {});
        out.close();
    }
    out.close();
}

/// Where a section finds its documents' lines and accounting codes: invoices and receipts have their columns under
/// the same names.
struct Document {
    const Table& item;
    const ServiceAmounts& amounts;
    const Table& types;
    const Text& typeCode;    ///< of `types`
    const Text& typeAccount; ///< its `sacocode`
    const Text& ofType;      ///< the document's column that names its type
};

const Document invoices{invitem, invitem.amounts, invtypes, invtypes.sifra, invtypes.sacocode, invhead.doctype};
const Document receipts{rcpitem, rcpitem.amounts, rcptypes, rcptypes.sifra, rcptypes.sacocode, rcphead.rcptype};

QList<Record> invoicesIssued(const Record& parameters, const Sql& condition) {
    return inPeriod(invhead, invhead.docdate, invhead.doctime, invhead.ouaccntcode, invhead.docrefnum, parameters,
                    condition);
}
// The period applies to the reversal's date and time: an invoice issued in April and reversed in
// May is among the issued ones of April and the reversed ones of May.
QList<Record> invoicesReversed(const Record& parameters, const Sql& condition) {
    return inPeriod(invhead, invhead.stordocdate, invhead.stordoctime, invhead.ouaccntcode, invhead.docrefnum,
                    parameters, condition && equals(invhead.docisstor, true));
}
// Sets no further condition, so an invoice reversed later still counts as issued, and one with an
// `okdocrefnum` is listed here as well as among the credit notes.
QList<Record> issuedInvoices(const Record& parameters) {
    return invoicesIssued(parameters, {});
}
QList<Record> reversedInvoices(const Record& parameters) {
    return invoicesReversed(parameters, {});
}
// A credit note is an invoice row with `okdocrefnum` filled; the period is still that of the
// invoice's own `docdate`.
QList<Record> issuedCreditNotes(const Record& parameters) {
    return invoicesIssued(parameters, !isBlank(invhead.okdocrefnum));
}
QList<Record> reversedCreditNotes(const Record& parameters) {
    return invoicesReversed(parameters, !isBlank(invhead.okdocrefnum));
}
QList<Record> issuedReceipts(const Record& parameters) {
    return inPeriod(rcphead, rcphead.docdate, rcphead.doctime, rcphead.ouaccntcode, rcphead.docrefnum, parameters);
}

struct Section {
    const char* name;
    const char* element;
    const char* progress;
    const Document& document;
    QList<Record> (*documents)(const Record& parameters);
    const Logical& wanted; ///< the parameter that chooses it
    bool creditNote;       ///< only the lines that can be credited
    bool convertedTotal;   ///< totals in the national currency
    const char* nameElement;
    const char* lineAccountElement;
    /// The elements before the customer's.
    void (*leading)(Writer& out, const Record& head);
};

// A missing or zero rate counts as 1, so the amounts stay as they are instead of turning into
// zero.
Decimal rateOf(const Record& head) {
    const Value rate = head.value("tecaj");
    return rate.isNull() || rate.number().isZero() ? Decimal(1) : rate.number();
}

/// "N", "I" and "O" for the tax statuses "02" to "04", as the accounting program reads them.
QString exemptionLetter(const QString& taxStatus) {
    static const QHash<QString, QString> letters{{"02", "N"}, {"03", "I"}, {"04", "O"}};
    // A status outside the table gives an empty text, and `por_osl` is then written empty.
    return letters.value(taxStatus.trimmed());
}

// Reads the whole code list at once, so that the lookups for each document and line need no query.
// A code that is not in it gives an empty account.
QMap<QString, QString> accountsOf(const Table& table, const Text& code, const Text& account) {
    QMap<QString, QString> accounts;
    for (const Record& row : select(table).columns({code, account}).orderBy(table.uq_id).rows(db()))
        accounts.insert(row[code], row[account]); // the last of a code that is there twice
    return accounts;
}

// Writes one section: it fetches the heads, then their lines and the account codes, and only then
// opens the section's element, so a section without documents still appears, empty.
void writeDocuments(Writer& out, const Section& section, const Record& parameters) {
    const Document& document = section.document;
    const QList<Record> heads = section.documents(parameters);

    QList<Value> keys;
    for (const Record& row : heads)
        keys << row.value("uq_id");
    QHash<Value, QList<Record>> linesOf;
    // One query fetches the lines of all heads, and `puq_id` sorts them to their documents; within
    // a document they keep the order of `uq_id`. Without heads there is no key to ask for, and the
    // query is skipped.
    if (!keys.isEmpty()) {
        for (const Record& line :
             select(document.item).where(isIn(document.item.puq_id, keys)).orderBy(document.item.uq_id).rows(db()))
            linesOf[line.value(document.item.puq_id.name)] << line;
    }
    const QMap<QString, QString> typeAccounts = accountsOf(document.types, document.typeCode, document.typeAccount);
    const QMap<QString, QString> serviceAccounts = accountsOf(usluge, usluge.sifra, usluge.sif_saco);
    const ServiceAmounts& amounts = document.amounts;

    out.open(section.name);
    for (qsizetype position = 0; position < heads.size(); ++position) {
        progress(section.progress, position, heads.size());
        const Record& row = heads[position];
        // A head without lines gets an empty list and is still written, with zero totals and an
        // empty `stavke`.
        QList<Record> lines = linesOf.value(row.value("uq_id"));
        // Has to come before the sums, so that the totals cover the same lines that are listed.
        if (section.creditNote)
            lines.removeIf([&](const Record& line) { return line[amounts.mustbepayed]; });
        const Decimal rate = rateOf(row);

        out.open(section.element);
        section.leading(out, row);
        out.value("k_matbr", {});
        const QString taxNumber = withoutCountry(row.value("customertin").text());
        out.value("k_mb_jmbg", taxNumber);
        out.value("k_oib", taxNumber);
        // The carriage return becomes "#" and the line feed goes, so "A\r\nB" is written as "A#B";
        // done before the cut to 120 characters and before the writer removes both.
        out.value(section.nameElement, row.value("customername").text().replace('\r', '#').remove('\n').left(120));
        out.value("vozac", row.value("drivername").text());
        out.value("reg_broj", row.value("idtrmcrossbrd").text());
        out.value("valuta", row.value("cid_val").text());
        out.value("tecaj", rateForm(row.value("tecaj")));
        out.value("sif_saco", typeAccounts.value(row.value(document.ofType.name).text()));
        Decimal gross, tax;
        for (const Record& line : lines) {
            gross += line[amounts.iznos];
            tax += line[amounts.iznpor];
        }
        // Lines are always multiplied by the rate, totals only where the section says so: a line
        // of 100 at rate 7.5 is listed as 750,00, with a total of 750,00 under `convertedTotal`
        // and 100,00 otherwise.
        const Decimal totalsRate = section.convertedTotal ? rate : Decimal(1);
        out.value("iznsapor", amountForm(gross * totalsRate));
        out.value("iznpor", amountForm(tax * totalsRate));
        out.open("stavke");
        for (const Record& line : lines) {
            out.open("stavka");
            out.value("sif_sta", line[amounts.sifra]);
            out.value("opis", line[amounts.tekst]);
            // Each line is rounded by itself, the totals only after summing. Three lines of 0.10
            // at rate 7.534 are each 0,75, together 2,25, while a converted total gives 2,26.
            out.value("iznos", amountForm(line[amounts.iznos] * rate));
            out.value("por_osl", exemptionLetter(line[amounts.knjfaktpoz]));
            out.value("stopapor", percentForm(line[amounts.por_stopa]));
            out.value("iznpor", amountForm(line[amounts.iznpor] * rate));
            out.value("trosak", amountForm(0));
            out.value(section.lineAccountElement, serviceAccounts.value(line[amounts.sifra]));
            out.value("poz_saco", {});
            out.close();
        }
        // Closes `stavke`; the next call closes the document's own element.
        out.close();
        out.close();
    }
    out.close();
}

QString text(const Record& row, const char* name) {
    return row.value(name).text();
}

// Due date and service date fall back to the invoice's date: an invoice of 20260504 without
// `duedate` gets 20260504 as `dat_val`.
void invoiceLeading(Writer& out, const Record& row) {
    const QString date = dateForm(row.value("docdate"));
    const QString due = dateForm(row.value("duedate"));
    const QString service = dateForm(row.value("purchdate"));
    out.value("ozn_rac", text(row, "docrefnum"));
    out.value("dat_rac", date);
    out.value("dat_val", due.isEmpty() ? date : due);
    out.value("dat_usl", service.isEmpty() ? date : service);
    out.value("vrijeme", text(row, "doctime"));
}
// Carries both dates, the reversal's and the original invoice's, but only the reversal's time; a
// missing date stays empty here.
void reversalLeading(Writer& out, const Record& row) {
    out.value("ozn_rac", text(row, "docrefnum"));
    out.value("datum_s", dateForm(row.value("stordocdate")));
    out.value("dat_rac", dateForm(row.value("docdate")));
    out.value("vrijeme_s", text(row, "stordoctime"));
}
// Names the credit note first and then the invoice row that holds it; date and time are that row's
// own.
void creditNoteLeading(Writer& out, const Record& row) {
    out.value("br_odo", text(row, "okdocrefnum"));
    out.value("ozn_rac", text(row, "docrefnum"));
    out.value("datum", dateForm(row.value("docdate")));
    out.value("vrijeme", text(row, "doctime"));
}
void creditNoteReversalLeading(Writer& out, const Record& row) {
    out.value("br_odo", text(row, "okdocrefnum"));
    out.value("ozn_rac", text(row, "docrefnum"));
    out.value("datum_s", dateForm(row.value("stordocdate")));
    out.value("vrijeme_s", text(row, "stordoctime"));
}
void receiptLeading(Writer& out, const Record& row) {
    out.value("ozn_ptv", text(row, "docrefnum"));
    out.value("dat_ptv", dateForm(row.value("docdate")));
    out.value("vrijeme", text(row, "doctime"));
}

// The order here is the order in the file. `chosen.inv` and `chosen.odo` each switch two entries,
// the issued documents and their reversals; receipts have no section for reversals. The
// initializers are positional, so a new field in `Section` has to be filled in at the same place
// in each entry.
const Section sections[] = {
    {"racuni", "racun", "U obradi račun ", invoices, issuedInvoices, chosen.inv, false, false, "naziv", "sif_saco",
     invoiceLeading},
    {"s_racuni", "s_racun", "U obradi račun ", invoices, reversedInvoices, chosen.inv, false, false, "naziv",
     "sif_saco", reversalLeading},
    {"odobrenja", "odobrenje", "U obradi odobrenje ", invoices, issuedCreditNotes, chosen.odo, true, false, "k_naziv",
     "sif-saco", creditNoteLeading},
    {"s_odobrenja", "s_odobrenje", "U obradi odobrenje ", invoices, reversedCreditNotes, chosen.odo, true, true,
     "k_naziv", "sif_saco", creditNoteReversalLeading},
    {"potvrde", "potvrda", "U obradi potvrda ", receipts, issuedReceipts, chosen.rcp, false, false, "naziv", "sif_saco",
     receiptLeading},
};

} // namespace

// Nothing reaches the disk here; the caller gets the finished bytes. A kind that is not chosen
// leaves out its element altogether, unlike a chosen one without documents.
QByteArray turnoverFile(const Record& parameters) {
    Writer out;
    out.open("prometi");
    notify("Priprema datoteke s prometima u toku ...");
    if (parameters[chosen.uplisp])
        writeVouchers(out, parameters);
    for (const Section& section : sections) {
        if (parameters[section.wanted])
            writeDocuments(out, section, parameters);
    }
    out.close();
    notify("Priprema datoteke s prometima završena ...");
    return out.bytes();
}

} // namespace vestar
