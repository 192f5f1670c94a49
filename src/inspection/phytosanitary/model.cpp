#include "inspection/phytosanitary/model.h"

#include "data/database/counters.h"
#include "framework/lookup/lookup_cache.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/model.h"
#include "master/office/document_defaults.h"

namespace vestar {

Sources phytosanitarySources() {
    return {tableSource(gdfito).orderBy({descending(gdfito.docdate), descending(gdfito.docrefnum)}).keyOnly()};
}

void PhytosanitaryModel::addDataPrepare(DataSource& source, Record& row) {
    if (source.is(gdfito))
        row.merge(filingOffice(gdfito.principal)).set(gdfito.doctype, QString("FITO"));
}

bool PhytosanitaryModel::beforeSave(DataSource& source) {
    if (source.is(gdfito))
        stampCreator(source.cursor());
    return true;
}

void PhytosanitaryModel::numberRow(DataSource& source, Record& row) {
    if (source.is(gdfito) && isEmpty(row[gdfito.docrefnum]))
        row.set(gdfito.docrefnum, dbDocRefNumGetNextValue("FITO"));
}

bool PhytosanitaryModel::takeTransitDeclaration(const Record& declaration) {
    Cursor& head = cursor(gdfito);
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
    head.assign({{gdfito.gdlocrefnum.name, declaration.value("locrefnum")},
                 {gdfito.declcustoffrefnum.name, declaration.value("depcustoffrefnum")},
                 {gdfito.idtrmcrossbrd.name, declaration.value("idtrmcrossbrd")},
                 {gdfito.goodsdesc.name, items.isEmpty() ? Value(QString()) : items.first().value("goodsdesc")},
                 {gdfito.ctyorigincode.name, declaration.value("ctydispexpcode")}});
    if (const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", head[gdfito.ctyorigincode]))
        head.set(gdfito.ctyoriginname, country->value("naziv").text().trimmed());
    setUpdatedStatus(true);
    return true;
}

} // namespace vestar
