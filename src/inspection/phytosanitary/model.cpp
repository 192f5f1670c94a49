/*
 * Holds the rules of a phytosanitary request's row in gdfito: what a new one starts with, how it
 * gets its number, and how a transit declaration fills it. The overrides test the source first, so
 * they act on gdfito alone.
 */
#include "inspection/phytosanitary/model.h"

#include "data/database/counters.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/model.h"
#include "master/code_lists/code_lists.h"
#include "master/office/document_defaults.h"

namespace vestar {

Sources phytosanitarySources() {
    return {tableSource(gdfito).orderBy({descending(gdfito.docdate), descending(gdfito.docrefnum)}).keyOnly()};
}

// The document type is set after the office's data is merged, so "FITO" stands whatever the merge
// brought.
void PhytosanitaryModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(gdfito))
        row.merge(filingOffice(gdfito.principal)).set(gdfito.doctype, QString("FITO"));
}

bool PhytosanitaryModel::beforeSave(DataSource& source) {
    if (source.is(gdfito))
        stampCreator(source.cursor());
    return true;
}

// A row that already has a number keeps it and takes no value from the counter, so saving again
// doesn't renumber.
void PhytosanitaryModel::numberRow(DataSource& source, Record& row) {
    if (source.is(gdfito) && isEmpty(row[gdfito.docrefnum]))
        row.set(gdfito.docrefnum, dbDocRefNumGetNextValue("FITO"));
}

bool PhytosanitaryModel::takeTransitDeclaration(const Record& declaration) {
    Cursor& head = cursor(gdfito);
    // Copies the columns whose names begin with the trader's role and which the declaration also
    // has. Columns it lacks aren't assigned. The match is by prefix, so renaming a column in
    // either document silently ends its copying.
    const auto party = [&](const Trader& target) {
        Record values;
        for (const DeclaredColumn* column : gdfito.declaredColumns()) {
            if (column->name.startsWith(target.role) && declaration.has(column->name))
                values.set(column->name, declaration.at(column->name));
        }
        head.assign(values);
    };
    party(gdfito.consignor);
    party(gdfito.consignee);
    const QList<Record> items = declaration.value("Items").records();
    // Only the first item's description is taken: of three items, two are left out. Without items
    // the description becomes an empty text. The origin is filled from the country of dispatch.
    head.assign({{gdfito.gdlocrefnum.name, declaration.value("locrefnum")},
                 {gdfito.declcustoffrefnum.name, declaration.value("depcustoffrefnum")},
                 {gdfito.idtrmcrossbrd.name, declaration.value("idtrmcrossbrd")},
                 {gdfito.goodsdesc.name, items.isEmpty() ? Value(QString()) : items.first().value("goodsdesc")},
                 {gdfito.ctyorigincode.name, declaration.value("ctydispexpcode")}});
    // The names of the countries are the code list's, whatever the declaration wrote beside the codes.
    nameCountry(head, gdfito.consignor.ctycode, gdfito.consignor.ctyname);
    nameCountry(head, gdfito.consignee.ctycode, gdfito.consignee.ctyname);
    nameCountry(head, gdfito.ctyorigincode, gdfito.ctyoriginname);
    // Marks the request changed without saving it; as every path ends here, the result is true for
    // any declaration.
    setUpdatedStatus(true);
    return true;
}

} // namespace vestar
