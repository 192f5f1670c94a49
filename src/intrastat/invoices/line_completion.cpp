/*
 * Fills the gaps of an invoice's line from its article and from the code lists, and in the other
 * direction turns a saved line into what its article can learn. Completion from the article may
 * change the codes of origin, unit and tariff without touching their names, so
 * `LineCodes::completed()` has to follow it for names and codes to agree. Both work on a copy of
 * the line and return it. The factors per invoiced unit link the two directions: the lesson
 * divides by the quantity, the completion multiplies by it.
 */
#include "intrastat/invoices/line_completion.h"

#include "data/database/db.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

/// A code list that cannot be read leaves the names that depend on it as they came.
QHash<QString, QString> namesOf(const Table& table, const Text& code, const Text& name) {
    // Declared outside `attempt()`, so a failed read still returns a hash, in which a lookup finds
    // nothing.
    QHash<QString, QString> names;
    attempt([&] {
        for (const Record& row : select(table).columns({code, name}).orderBy(code).rows(db())) {
            // Where a code occurs more than once, its first row wins.
            if (!names.contains(row[code]))
                names.insert(row[code], row[name]);
        }
    });
    return names;
}

} // namespace

// The search needs a code and at least one of catalogue and issuer. Values of blanks alone count
// as empty, but the untrimmed ones are passed on.
std::optional<Record> invoiceArticle(const QString& code, const QString& catalogueId, const QString& issuerName) {
    if (code.trimmed().isEmpty() || (catalogueId.trimmed().isEmpty() && issuerName.trimmed().isEmpty()))
        return std::nullopt;
    return findArticle(code, catalogueId, issuerName);
}

// What the article knows replaces the line's description and codes, but a mass or supplementary
// quantity that the line already has is kept.
Record completedFromArticle(Record line, const Record& article) {
    // An article without a description keeps the one that the file brought.
    if (!article[articles.hr_name].trimmed().isEmpty())
        line.set(instinvitem.goodsdesc, article[articles.hr_name]);
    const std::pair<const Text*, const Text*> known[] = {{&instinvitem.commodcode, &articles.commodcode},
                                                         {&instinvitem.ctyorigcode, &articles.ctyorigcode},
                                                         {&instinvitem.goodsmeacode, &articles.meacode}};
    for (const auto& [own, theirs] : known) {
        if (!article[*theirs].trimmed().isEmpty())
            line.set(*own, article[*theirs]);
    }
    const Decimal quantity = line[instinvitem.goodsquantity];
    const Decimal massFactor = article[articles.nettomasscoef];
    const Decimal supplementaryFactor = article[articles.sumeacoef];
    line.set(instinvitem.nettomasscoef, massFactor);
    // A quantity of 12 with a factor of 0.25 gives 3.000, while a line that came with 2.8 keeps
    // it. Without a quantity or a factor the product is zero and the mass stays missing.
    if (line[instinvitem.nettomass].isZero())
        line.set(instinvitem.nettomass, (quantity * massFactor).rounded(3));
    line.set(instinvitem.sumeacoef, supplementaryFactor);
    if (line[instinvitem.goodscn8quantity].isZero())
        line.set(instinvitem.goodscn8quantity, (quantity * supplementaryFactor).rounded(3));
    return line;
}

// All three lists are read here, so that `completed()` needs no query for each line.
LineCodes::LineCodes()
    : m_countries(namesOf(drzave, drzave.isoa2, drzave.naziv)), m_units(namesOf(jedmje, jedmje.car_sif, jedmje.tekst1)),
      m_cn8Units(namesOf(cn8_jmj, cn8_jmj.tarbr, cn8_jmj.jmj)) {}

Record LineCodes::completed(Record line) const {
    if (const auto country = m_countries.find(line[instinvitem.ctyorigcode]); country != m_countries.end())
        line.set(instinvitem.ctyorigname, *country);
    // The list is searched by the first eight characters only: "1234567890" is looked up as
    // "12345678".
    if (const auto unit = m_cn8Units.find(line[instinvitem.commodcode].left(8)); unit != m_cn8Units.end())
        line.set(instinvitem.cn8meacode, *unit);
    // Read after the step above, so that a unit found by the tariff code counts instead of the one
    // that the line brought.
    const QString supplementary = line[instinvitem.cn8meacode];
    if (!supplementary.isEmpty())
        line.set(instinvitem.cn8meadesc, m_units.value(supplementary, line[instinvitem.cn8meadesc]));
    // The line's own name is the fallback, so an unknown unit code does not blank it.
    if (!line[instinvitem.goodsmeacode].isEmpty())
        line.set(instinvitem.goodsmeadesc,
                 m_units.value(line[instinvitem.goodsmeacode], line[instinvitem.goodsmeadesc]));
    // When both units are the same, 40 invoiced units are also 40 supplementary ones. A quantity
    // already present is not replaced.
    if (line[instinvitem.goodscn8quantity].isZero() && !supplementary.isEmpty() &&
        supplementary == line[instinvitem.goodsmeacode])
        line.set(instinvitem.goodscn8quantity, line[instinvitem.goodsquantity]);
    return line;
}

// The keys are the column names of the line, joined by the catalogue and the issuer from the
// header.
Record articleLesson(const Record& head, const Record& line) {
    Record lesson{{"goodscode", line[instinvitem.goodscode]},
                  {"catalogueid", head[instinvhead.catalogueid]},
                  {"supplierid", head[instinvhead.issuer.id]},
                  {"suppliername", head[instinvhead.issuer.name]}};
    for (const Text* taught : {&instinvitem.goodsdesc, &instinvitem.commodcode, &instinvitem.ctyorigcode,
                               &instinvitem.ctyorigname, &instinvitem.goodsmeacode, &instinvitem.goodsmeadesc})
        lesson.set(taught->name, line[*taught]);
    // Without a quantity the article keeps the factors that it has.
    const Decimal quantity = line[instinvitem.goodsquantity];
    // A factor that cannot be worked out is left out of the lesson, not set to zero, and the test
    // also keeps the division from a zero quantity. Six decimals let the product round back: 1 kg
    // for 3 pieces gives 0.333333, and 3 times that is 0.999999, which rounds to 1.000 at three
    // decimals.
    if (quantity > Decimal() && line[instinvitem.nettomass] > Decimal())
        lesson.set(instinvitem.nettomasscoef.name, (line[instinvitem.nettomass] / quantity).rounded(6));
    if (quantity > Decimal() && line[instinvitem.goodscn8quantity] > Decimal())
        lesson.set(instinvitem.sumeacoef.name, (line[instinvitem.goodscn8quantity] / quantity).rounded(6));
    return lesson;
}

} // namespace vestar
