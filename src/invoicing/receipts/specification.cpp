/*
 * Builds the report of issued receipts from one record of parameters, which the view collects.
 * receiptSpecification() turns that record into sorted rows, and
 * receiptSpecificationParameterRow() turns it into the single row that describes the choice. The
 * query narrows the receipts by date, office and customer, and the time of day is checked
 * afterwards on each receipt found. Amounts are summed from the receipt's lines, not taken from
 * the totals in its header. A blank office or customer means no restriction.
 */
#include "invoicing/receipts/specification.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "invoicing/issue_period.h"
#include "invoicing/receipts/tables.h"
#include "master/partners/tables.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

#include <map>

namespace vestar {
const ReceiptSpecificationParameters receiptSpecificationParameters;

// The names given here are the column names of the report's cursor, and receiptSpecification()
// also finds the split columns by them. The three 35-character names are narrower than their
// source may be, so the values are cut when a row is filled.
ReceiptSpecificationRow::ReceiptSpecificationRow()
    : Layout("curspecrcp", "curspecrcp"), cid_val(this, "cid_val", 3), docrefnum(this, "docrefnum", 20),
      docisstor(this, "docisstor"), docdate(this, "docdate"), doctime(this, "doctime", 8),
      customername(this, "customername", 35), customertin(this, "customertin", 35), drivername(this, "drivername", 35),
      blgcode(this, "blgcode", 4), blgdoctype(this, "blgdoctype", 10), blgdocrefnum(this, "blgdocrefnum", 20),
      kid_val(this, "kid_val", 5), ouaccntcode(this, "ouaccntcode", 10), iznbp(this, "iznbp", 16, 2),
      iznpor(this, "iznpor", 16, 2), iznos(this, "iznos", 16, 2), iznopor(this, "iznopor", 16, 2),
      iznnepod(this, "iznnepod", 16, 2), iznoslizv(this, "iznoslizv", 16, 2), iznoslost(this, "iznoslost", 16, 2),
      iznosltuz(this, "iznosltuz", 16, 2), iznnijeel(this, "iznnijeel", 16, 2), crou(this, "crou", 10),
      uq_id(this, "uq_id", 10) {}

const ReceiptSpecificationRow receiptSpecificationRow;

Cursor receiptSpecification(const Record& parameters) {
    const ReceiptSpecificationRow& r = receiptSpecificationRow;
    // Whole days only: a receipt of the first or last day passes here whatever its time.
    Sql chosen = between(rcphead.docdate, parameters.value(receiptSpecificationParameters.startdate.name).date(),
                         parameters.value(receiptSpecificationParameters.enddate.name).date());
    // Trimmed first, so an office of blanks counts as empty and leaves all offices in.
    if (const QString office = parameters.value(receiptSpecificationParameters.ouaccntcode.name).text().trimmed();
        !office.isEmpty())
        chosen = chosen && equals(rcphead.ouaccntcode, office);
    // The customer's own receipts only: an id that merely begins with the chosen one is another customer's.
    if (const QString customer = parameters.value(receiptSpecificationParameters.traderid.name).text().trimmed();
        !customer.isEmpty())
        chosen = chosen && equals(rcphead.customer.id, customer);
    // The order by uq_id matters later: the stable sort keeps it among receipts whose sort keys
    // are equal.
    const QList<Record> heads = select(rcphead).where(chosen).orderBy(rcphead.uq_id).rows(db());

    QList<Record> rows;
    for (const Record& head : heads) {
        // The query compared dates alone; this check also takes the receipt's time and the times
        // in the parameters.
        if (!inIssuePeriod(head[rcphead.docdate], head[rcphead.doctime], parameters))
            continue;
        // The lines hang on the header by puq_id. A receipt without stored lines gets no row at
        // all, not a row of zeros.
        const QList<Record> lines = select(rcpitem).where(equals(rcpitem.puq_id, head[rcphead.uq_id])).rows(db());
        if (lines.isEmpty())
            continue;
        Record row{{r.cid_val, head[rcphead.cid_val]},
                   {r.docrefnum, head[rcphead.docrefnum]},
                   {r.docisstor, false},
                   {r.docdate, head[rcphead.docdate]},
                   {r.doctime, head[rcphead.doctime]},
                   {r.customername, head[rcphead.customer.name].left(35)},
                   {r.customertin, head[rcphead.customer.tin].left(35)},
                   {r.drivername, head[rcphead.driver.name].left(35)},
                   {r.blgcode, head[rcphead.blgcode]},
                   {r.blgdoctype, head[rcphead.blgdoctype]},
                   {r.blgdocrefnum, head[rcphead.blgdocrefnum]},
                   {r.kid_val, head[rcphead.kid_val]},
                   {r.ouaccntcode, head[rcphead.ouaccntcode]},
                   {r.crou, head[rcphead.stamps.crou]},
                   {r.uq_id, QString::number(head[rcphead.uq_id])}};
        // The sums start at zero because the loop below reads each one back from the row before
        // adding to it. A split column that no line falls into thus stays 0.
        for (const Number* amount : {&r.iznbp, &r.iznpor, &r.iznos, &r.iznopor, &r.iznnepod, &r.iznoslizv, &r.iznoslost,
                                     &r.iznosltuz, &r.iznnijeel})
            row.set(*amount, Decimal());
        // Two lines, net 100.00 with tax 25.00 and net 40.00 with no tax, give iznbp 140.00,
        // iznpor 25.00 and iznos 165.00. If their tax statuses differ, one split column gets
        // 100.00 and another 40.00.
        for (const Record& line : lines) {
            const Decimal net = line[rcpitem.amounts.iznbp];
            row.set(r.iznbp, Decimal(row[r.iznbp]) + net);
            row.set(r.iznpor, Decimal(row[r.iznpor]) + Decimal(line[rcpitem.amounts.iznpor]));
            row.set(r.iznos, Decimal(row[r.iznos]) + Decimal(line[rcpitem.amounts.iznos]));
            // netColumnOf() gives the name of a column, which must be one of the six split columns
            // zeroed above. Each net is added to one of them, so together they make up iznbp.
            const QString split = netColumnOf(line[rcpitem.amounts.knjfaktpoz]);
            row.set(split, row.value(split).number() + net);
        }
        rows.append(row);
    }
    // Tuples compare from left to right, so receipts of one currency stand together, and within it
    // those of one office. Times compare correctly as text because they are padded: "09:15:00"
    // comes before "10:05:00".
    std::stable_sort(rows.begin(), rows.end(), [&r](const Record& a, const Record& b) {
        const auto key = [&r](const Record& row) {
            return std::make_tuple(row[r.cid_val], row[r.ouaccntcode], row[r.customername], row[r.customertin],
                                   row[r.docdate], row[r.doctime]);
        };
        return key(a) < key(b);
    });
    Cursor specification(r);
    for (const Record& row : rows)
        specification.append(row);
    // The caller gets the cursor standing on the first row.
    specification.first();
    return specification;
}

Cursor receiptSpecificationParameterRow(const Record& parameters) {
    const ReceiptSpecificationParameters& p = receiptSpecificationParameters;
    Cursor chosen(p);
    Record row;
    // Only parameters that are present are copied; a column that the record lacks is not set here.
    for (const ColumnSpec& column : p.columnSpecs()) {
        if (parameters.has(column.name))
            row.set(column.name, parameters.value(column.name));
    }
    // The id is looked up as skr_naziv in the partner register, and the name found replaces a
    // tradername passed in. With no customer chosen, the lookup is skipped.
    if (const QString customer = parameters.value(receiptSpecificationParameters.traderid.name).text().trimmed();
        !customer.isEmpty())
        row.set(p.tradername,
                dbGetDataByFieldValue("imenik", imenik.skr_naziv, customer).value(imenik.naziv.name).text());
    chosen.append(row);
    return chosen;
}

// The times run from midnight to the moment the window is made, and the office starts as that of
// the current business unit.
ReceiptSpecificationView::ReceiptSpecificationView() {
    startTime.setValue("00:00:00");
    endTime.setValue(now().time().toString("HH:mm:ss"));
    office.setValue(app().ou.accntcode);
    // The choice of all customers has two blanks as its value, which the trimming in
    // receiptSpecification() turns into no restriction. It is the only choice until the field is
    // entered.
    customer.setItems({Choice(" - Svi - ", QString("  "))});
    customer.setValue(QString("  "));
    // The customers of the receipts dated in the period shown now.
    customer.onEnter = [this] {
        // Read anew at each entry, so the list follows dates changed in the meantime. The office
        // and the times do not narrow it.
        const Record chosen = parameters();
        QList<Choice> choices{Choice(" - Svi - ", QString("  "))};
        // Distinct applies to id, name and tax number together: a customer whose name was written
        // in two ways appears twice, and either choice selects the same id.
        const Select customers =
            select(rcphead)
                .columns({rcphead.customer.id, rcphead.customer.name, rcphead.customer.tin})
                .distinct()
                .where(between(rcphead.docdate, chosen.value(receiptSpecificationParameters.startdate.name).date(),
                               chosen.value(receiptSpecificationParameters.enddate.name).date()))
                .orderBy(rcphead.customer.name)
                .orderBy(rcphead.customer.tin)
                .orderBy(rcphead.customer.id);
        for (const Record& each : customers.rows(db())) {
            // Receipts without a customer id cannot be picked by customer; they are reported only
            // when all customers are chosen.
            if (!isEmpty(each[rcphead.customer.id]))
                choices << Choice(each[rcphead.customer.tin] + " - " + each[rcphead.customer.name].trimmed(),
                                  each[rcphead.customer.id]);
        }
        customer.setItems(choices);
    };
    setFields(Form{Labelled{"period izrade", "od", startDate, startTime, "sati", "do", endDate, endTime, "sati"},
                   office, customer});
}

} // namespace vestar
