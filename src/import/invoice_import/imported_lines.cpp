/*
 * Replaces the invoice lines in a declaration's model with imported ones. The exporter and two
 * code lists are read first, then the old lines go, and each new line takes the same steps: copy
 * the known fields, number it, complete it from the catalogue, name its origin and unit, store it
 * value by value. The catalogue must come before the names, or a code taken from it would be left
 * without one.
 */
#include "import/invoice_import/imported_lines.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "import/declaration/tables.h"
#include "master/articles/teaching.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/sql/select.h"

#include <QHash>

namespace vestar {
namespace {

// Maps each trimmed code to its name with one query, so that the lines are looked up in memory. If
// a code occurs twice, the row read last wins.
QHash<QString, QString> namesOf(const Table& list, const Text& code, const Text& name) {
    QHash<QString, QString> names;
    for (const Record& row : select(list).columns({code, name}).rows(db()))
        names.insert(row[code].trimmed(), row[name]);
    return names;
}

/// What the line leaves empty, from the article of its code that the catalogue keeps for the supplier.
void completeFromArticle(Record& values, const QString& supplier) {
    const QString code = values.value(aisinvitem.goodscode.name).text().trimmed();
    if (code.isEmpty() || supplier.isEmpty())
        return;
    const std::optional<Record> article = findArticle(code, {}, supplier);
    if (!article)
        return;
    const auto text = [&](const char* name) { return article->value(name).text().trimmed(); };
    // Writes only a value that is not empty and only into an empty column, so the file's own data
    // takes precedence.
    const auto fill = [&](const Text& column, const QString& value) {
        if (values.value(column.name).text().trimmed().isEmpty() && !value.isEmpty())
            values.set(column.name, value);
    };
    const AisInvItem& l = aisinvitem;
    fill(l.commodcode, text("commodcode"));
    fill(l.goodsdesc, text("tariffname").isEmpty() ? text("hr_name") : text("tariffname"));
    fill(l.ctyorigcode, text("ctyorigcode"));
    fill(l.goodsmeacode, text("meacode"));
    fill(l.mrscode, text("mrscode"));
    const Decimal perUnit = article->value("nettomasscoef").number();
    if (perUnit > 0 && values.value(l.nettomasscoef.name).number() == Decimal())
        values.set(l.nettomasscoef.name, perUnit);
    const Decimal quantity = values.value(l.goodsquantity.name).number();
    // Worked out only when the line has no net mass: 0.25 for one unit and a quantity of 10 give
    // 2.5, rounded to the column's decimals.
    if (perUnit > 0 && quantity > 0 && values.value(l.nettomass.name).number() == Decimal())
        values.set(l.nettomass.name, (perUnit * quantity).rounded(l.nettomass.decimals));
}

} // namespace

QStringList replaceInvoiceLines(Model& declaration, const QList<Record>& lines) {
    const QHash<QString, QString> countries = namesOf(drzave, drzave.isoa2, drzave.naziv);
    const QHash<QString, QString> units = namesOf(jedmje, jedmje.car_sif, jedmje.tekst1);
    const QString supplier = declaration.cursor(aisgdhead)[aisgdhead.exporter.name].trimmed();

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
        // Record keys and names that the invoice has no column for are dropped here, and so are
        // not reported as values that did not fit.
        for (const QString& name : line.names()) {
            if (!isRecordKey(name) && invoice.has(name))
                values.set(name.toLower(), line.at(name));
        }
        // Set after the copy, so that the position in the list overrides a number from the file.
        // Padding on the left keeps text order equal to number order; without it "10" would sort
        // before "2".
        values.set(aisinvitem.itemnum.name, QString::number(n).rightJustified(aisinvitem.itemnum.width));
        completeFromArticle(values, supplier);
        const QString origin = values.value(aisinvitem.ctyorigcode.name).text().trimmed();
        if (countries.contains(origin))
            values.set(aisinvitem.ctyorigname.name, countries.value(origin));
        const QString unit = values.value(aisinvitem.goodsmeacode.name).text().trimmed();
        if (!unit.isEmpty() && units.contains(unit))
            values.set(aisinvitem.goodsmeadesc.name, units.value(unit));

        QStringList left;
        for (int at = 0; at < values.size(); ++at) {
            const QString& name = values.names()[at];
            // Values are set one at a time, so that an Error costs the line only the value that
            // caused it.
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
