/*
 * Describes each specification in one table: its captions, kind of dates, filters and the
 * functions that fetch its rows and totals. The helpers before the table supply the choices of the
 * filters; they query the database when a field asks for them, not when the table is built. The
 * lookup at the end hands out pointers into this one table, so the window and the printer work
 * from the same description.
 */
#include "transit/reports/specifications.h"

#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "master/office/tables.h"
#include "transit/declaration/tables.h"
#include "transit/reports/selections.h"

namespace vestar {
namespace {

// What the filters offer

/// "code - name" for each row with a code.
QList<Choice> codesAndNames(Select rows, const Text& code, const Text& name) {
    // Adds the columns, the test for a code and the order to whatever conditions the caller has
    // set. The list shows "HR - Hrvatska", while the value passed on as the parameter is just HR.
    QList<Choice> choices;
    for (const Record& row : rows.columns({code, name}).where(!isBlank(code)).orderBy(code).rows(db()))
        choices << Choice(row[code] + " - " + row[name].trimmed(), row[code]);
    return choices;
}

QList<Choice> unfiltered(const QString& text) {
    return {Choice(text, QString(""))};
}

// The parameters are not used here, nor in the other lists drawn from registers: what these offer
// does not depend on the dates on the screen.
QList<Choice> transitCountries(const Record&) {
    return unfiltered(" - Sve države - ") +
           codesAndNames(select(drzave).where(isIn(drzave.regcode, {"EEC", "TOC"})), drzave.isoa2, drzave.naziv);
}

// TIR carnets are left out of this list, unlike in guaranteesByDescription.
QList<Choice> guaranteesByNumber(const Record&) {
    return unfiltered(" - Sva jamstva - ") +
           codesAndNames(select(gua).where(notEquals(gua.type, tirCarnet)), gua.refnum, gua.opis);
}

// Shows the description alone, or the number where there is no description. The value is the
// number in both cases, because the query compares guarefnum.
QList<Choice> guaranteesByDescription(const Record&) {
    QList<Choice> choices = unfiltered("Sva jamstva");
    const Select guarantees =
        select(gua).columns({gua.refnum, gua.opis}).where(!isBlank(gua.refnum)).orderBy(gua.refnum);
    for (const Record& row : guarantees.rows(db()))
        choices << Choice(row[gua.opis].isEmpty() ? row[gua.refnum] : row[gua.opis], row[gua.refnum]);
    return choices;
}

QList<Choice> businessUnits(const Record&) {
    return codesAndNames(select(poslovnice), poslovnice.posl_id, poslovnice.naziv);
}

const SpecificationParameters& chosen = specificationParameters;

/// Offers the values that the declarations of the period have in the column.
ReportFilter usedValue(const Text& parameter, const QString& caption, const Text& column) {
    // The column is captured by reference and used long after this function has returned. It must
    // therefore belong to a table object that lasts as long as the description, such as gdhead,
    // and never be a temporary.
    const auto choices = [&column](const Record& parameters) {
        const Select values = select(gdhead)
                                  .columns({column})
                                  .distinct()
                                  .where(inPeriod(gdhead.decldate, parameters) && !isBlank(column))
                                  .orderBy(column);
        QList<Choice> used;
        for (const Record& row : values.rows(db()))
            used << Choice(row[column], row[column]);
        return used;
    };
    // The closing true lets the user type, so a value that no declaration of the period has can be
    // entered too.
    return {parameter, caption, choices, true};
}

// Designated initializers have to follow the order of the members in Specification. Whatever an
// entry leaves out takes the default: a period of two dates, the caption "period izrade", no
// totals and no spreadsheet.
std::vector<Specification> describeAll() {
    using enum Specification::Dates;
    return {
        {.id = "specgua",
         .caption = "Specifikacija izdanih provoznih jamstava",
         .datesCaption = "period izdavanja jamstva",
         .filters = {{chosen.guarefnum, "bankovno jamstvo:", guaranteesByDescription}},
         .rows = issuedGuarantees},
        {.id = "speccarrier",
         .caption = "Specifikacija prijava po prijevoznicima",
         .filters = {usedValue(chosen.carriername, "prijevoznik", gdhead.carrier.name)},
         .rows = declarationsByCarrier},
        {.id = "specnotwrtoff",
         .caption = "Specifikacija nerazduženih prijava",
         .dates = EndOnly,
         .datesCaption = "datum",
         .filters = {{chosen.ctycode, "država odredišne carinarnice", transitCountries}},
         .rows = openDeclarations},
        {.id = "specdebtgrn",
         .caption = "Pregled zaduženosti jamstava",
         .dates = EndOnly,
         .datesCaption = "Stanje na dan",
         .filters = {{chosen.guarefnum, "Osiguranje", guaranteesByNumber}},
         .rows = guaranteeDebts,
         .totals = debtTotals},
        {.id = "specrefou",
         .caption = "Specifikacija prijava po deklarantima/organizacionim jedinicama",
         .filters = {usedValue(chosen.representativename, "deklarant", gdhead.representativename),
                     {chosen.crou, "poslovnica", businessUnits, true}},
         .rows = declarationsByDeclarant,
         .hasSpreadsheet = true},
        {.id = "specdestco",
         .caption = "Specifikacija prijava po odredištima",
         .filters = {usedValue(chosen.destcorefnum, "odredišna carinarnica", gdhead.destcustoffrefnum)},
         .rows = declarationsByDestination,
         .hasSpreadsheet = true},
    };
}

} // namespace

const Specification* findSpecification(const QString& id) {
    // Built once, on the first call, and not changed afterwards, so the returned pointers stay
    // valid until the program ends.
    static const std::vector<Specification> all = describeAll();
    // Only the requested id is trimmed and put in lower case, so the ids in the table must be
    // written in lower case: " SPECGUA " finds specgua, but an entry spelled "SpecGua" would never
    // be found.
    const auto found = std::ranges::find(all, id.trimmed().toLower(), &Specification::id);
    return found == all.end() ? nullptr : &*found;
}

} // namespace vestar
