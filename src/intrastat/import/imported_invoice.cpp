#include "intrastat/import/imported_invoice.h"

namespace vestar {
namespace {

Record blank(const Layout& layout) {
    Record row;
    for (const ColumnSpec& column : layout.columnSpecs())
        row.set(column.name, column.blank());
    return row;
}

} // namespace

const CurInvHead curinvhead;
const CurInvItem curinvitem;
const CurImpBuff curimpbuff;

Record importedInvoice(const Record& header, const QList<Record>& lines) {
    Record invoice = blank(curinvhead);
    for (const QString& name : header.names()) {
        if (invoice.has(name))
            invoice.set(name, header.value(name));
    }
    QList<Record> items;
    for (const Record& given : lines) {
        Record& line = items.emplace_back(blank(curinvitem));
        for (const QString& name : given.names()) {
            if (line.has(name))
                line.set(name, given.value(name));
        }
    }
    return invoice.set(linesMember, items);
}

Record linesOnlyInvoice(const QList<Record>& lines) {
    Record invoice = importedInvoice({}, lines);
    Decimal mass;
    for (const Record& line : invoice.value(linesMember).records())
        mass += line[curinvitem.nettomass];
    return invoice.set(curinvhead.totalnettomass, mass);
}

} // namespace vestar
