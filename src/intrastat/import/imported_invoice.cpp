/*
 * Brings whatever fields a reader supplies into records of one fixed shape. Each line is completed
 * on its own, then the list goes under `linesMember` of a header completed in the same way.
 */
#include "intrastat/import/imported_invoice.h"

#include "platform/environment/prompts.h"

namespace vestar {

const CurInvHead curinvhead;
const CurInvItem curinvitem;
const CurImpBuff curimpbuff;

Record importedLine(const Record& values) {
    const Record blankLine = curinvitem.blankRow();
    // Compares addresses, not contents: a line completed here before shares this very list of
    // names, so it is returned without another copy.
    if (&values.names() == &blankLine.names())
        return values;
    Record line = blankLine;
    for (int at = 0; at < values.size(); ++at) {
        if (const int index = line.indexOf(values.names()[at]); index >= 0)
            line.setAt(index, values.values()[at]);
    }
    return line;
}

Record importedInvoice(const Record& header, const QList<Record>& lines) {
    Record invoice = curinvhead.blankRow();
    for (const QString& name : header.names()) {
        if (invoice.has(name))
            invoice.set(name, header.value(name));
    }
    QList<Record> items;
    items.reserve(lines.size());
    for (const Record& given : lines)
        items.append(importedLine(given));
    return invoice.set(linesMember, items);
}

Record linesOnlyInvoice(const QList<Record>& lines) {
    Record invoice = importedInvoice({}, lines);
    Decimal mass;
    // Sums the completed lines, which have `nettomass` even where the reader gave none; 1.5 and
    // 2.25 give 3.75.
    for (const Record& line : invoice.value(linesMember).records())
        mass += line[curinvitem.nettomass];
    return invoice.set(curinvhead.totalnettomass, mass);
}

void noticeWhatWasRead(qsizetype invoices, qsizetype lines) {
    notify(QString("Pročitano računa: %1, stavaka: %2").arg(invoices).arg(lines));
}

} // namespace vestar
