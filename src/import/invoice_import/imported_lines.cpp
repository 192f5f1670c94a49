#include "import/invoice_import/imported_lines.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "import/declaration/tables.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/sql/select.h"

#include <QHash>

namespace vestar {
namespace {

QHash<QString, QString> namesOf(const Table& list, const Text& code, const Text& name) {
    QHash<QString, QString> names;
    for (const Record& row : select(list).columns({code, name}).rows(db()))
        names.insert(row[code].trimmed(), row[name]);
    return names;
}

} // namespace

QStringList replaceInvoiceLines(Model& declaration, const QList<Record>& lines) {
    const QHash<QString, QString> countries = namesOf(drzave, drzave.isoa2, drzave.naziv);
    const QHash<QString, QString> units = namesOf(jedmje, jedmje.car_sif, jedmje.tekst1);

    Cursor& invoice = declaration.cursor(aisinvitem);
    invoice.first();
    while (invoice.hasRow())
        invoice.remove();

    QStringList notTaken;
    for (int n = 1; n <= lines.size(); ++n) {
        const Record& line = lines[n - 1];
        if (!declaration.dataAdd(aisinvitem))
            throw Error(declaration.lastError());
        Record values;
        for (const QString& name : line.names()) {
            if (!isRecordKey(name) && invoice.has(name))
                values.set(name.toLower(), line.at(name));
        }
        values.set(aisinvitem.itemnum.name, QString::number(n).rightJustified(aisinvitem.itemnum.width));
        const QString origin = values.value(aisinvitem.ctyorigcode.name).text().trimmed();
        if (countries.contains(origin))
            values.set(aisinvitem.ctyorigname.name, countries.value(origin));
        const QString unit = values.value(aisinvitem.goodsmeacode.name).text().trimmed();
        if (!unit.isEmpty() && units.contains(unit))
            values.set(aisinvitem.goodsmeadesc.name, units.value(unit));

        QStringList left;
        for (int at = 0; at < values.size(); ++at) {
            const QString& name = values.names()[at];
            try {
                invoice.set(name, values.values()[at]);
            } catch (const Error&) {
                left << name;
            }
        }
        if (!left.isEmpty())
            notTaken << QString("%1: %2").arg(n).arg(left.join(", "));
    }
    invoice.first();
    return notTaken;
}

} // namespace vestar
