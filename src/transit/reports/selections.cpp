/*
 * Builds the queries behind the specifications and returns their rows as cursors under the aliases
 * that the templates expect. Small helpers turn the window's parameters into SQL conditions, where
 * an empty condition restricts nothing, and the queries combine them with shared columns and
 * ordering. Some results are finished in memory: the two guarantee amounts of an open declaration
 * are added up, the debts on first and second guarantees are joined end to end, and the debt
 * totals are summed from those rows without another query.
 */
#include "transit/reports/selections.h"

#include "data/database/db.h"
#include "g2b/tables.h"
#include "master/office/tables.h"
#include "transit/declaration/tables.h"
#include "transit/guarantee_register/tables.h"

namespace vestar {

const SpecificationParameters specificationParameters;

namespace {

const SpecificationParameters& chosen = specificationParameters;

// Conditions

Sql upToEnd(const Date& column, const Record& parameters) {
    // A missing end date has to become noRows(): an empty condition would drop out of the WHERE
    // clause and let the whole table through.
    const QDate last = parameters[chosen.enddate];
    return last.isNull() ? noRows() : atMost(column, last);
}

/// Of the rows whose column holds the filter's value.
Sql filter(const Text& column, const Record& parameters, const Text& parameter) {
    // Trimming only decides whether the filter is blank; the comparison uses the value as it was
    // handed over.
    const QString value = parameters[parameter];
    return value.trimmed().isEmpty() ? Sql() : equals(column, value);
}

// The inner query refers to gdhead of the outer one, so this condition only works in a select that
// reads gdhead. With EXISTS, a message that was recorded twice does not double the declaration.
Sql hasMessage(const QString& docType) {
    const Select messages = select(g2bmsg)
                                .columns({g2bmsg.uq_id})
                                .where(equals(g2bmsg.movrefnum, gdhead.movrefnum) && equals(g2bmsg.doctype, docType));
    return "EXISTS (" + messages.sql(db().dialect()) + ")";
}

/// Joins `gua`, where a GRN may be blank or repeated, without repeating a row or its amount.
Sql guaranteeOf(const Text& reference) {
    // The subquery keeps the row with the lowest uq_id for each GRN. If two register rows share a
    // number, a declaration that uses it still joins one row; a join on the number alone would
    // return it twice and double its amount in the totals.
    const Select firstOfEach =
        select(gua).columns({minOf(gua.uq_id)}).where(!isBlank(gua.refnum)).groupBy({gua.refnum});
    return equals(gua.refnum, reference) && isInResult(gua.uq_id, firstOfEach.sql(db().dialect()));
}

// Declarations

Term vehicle() {
    // The column goes out as "regnum", whereas debtsOn selects it under its own name. Templates
    // have to use the name that their query gives.
    return Term(gdhead.idtrmcrossbrd).as("regnum");
}

/// With the columns that the spreadsheets have, and `totals` among them.
Select declarationsWithUnit(const Record& parameters, const QList<Term>& totals) {
    // The left join keeps a declaration whose unit is not in the list of units; its ouname then
    // stays empty. Only the period is applied here, and callers add their filters and leading sort
    // keys to the returned select.
    return select(gdhead)
        .columns({gdhead.decldate, gdhead.locrefnum, gdhead.carrier.name, gdhead.carrier.city, gdhead.consignor.name,
                  gdhead.consignee.name, gdhead.depcustoffname, gdhead.depcustoffrefnum, gdhead.destcustoffname,
                  gdhead.destcustoffrefnum, gdhead.representativename})
        .columns(totals)
        .columns({gdhead.driver.name, vehicle(), gdhead.crou, gdhead.crusr, gdhead.crdevice,
                  Term(poslovnice.naziv).as("ouname"), gdhead.uq_id})
        .leftJoin(poslovnice, equals(poslovnice.posl_id, gdhead.crou))
        .where(inPeriod(gdhead.decldate, parameters));
}

// Sort keys add up in the order of the calls, so those set by the caller lead and these two only
// settle ties. Declarations by carrier, for example, are sorted by name, city, date and then
// reference number. This runs the query, so conditions have to be added before it.
Cursor inOrderOfLodging(Select declarations, const QString& alias) {
    return declarations.orderBy(gdhead.decldate).orderBy(gdhead.locrefnum).cursor(db(), alias);
}

/// The guarantee's columns bear the names of the first guarantee's.
Cursor debtsOn(const DeclaredGuarantee& guarantee, const Record& parameters) {
    // Equal column names for both guarantees are what lets guaranteeDebts append the rows of the
    // second query to the cursor of the first. A guarantee with an amount of zero is left out.
    const DeclaredGuarantee& named = gdhead.gua1;
    return inOrderOfLodging(
        select(gdhead)
            .columns({gdhead.decldate, gdhead.locrefnum, gdhead.movrefnum, gdhead.destcustoffrefnum,
                      gdhead.destcustoffname, gdhead.depcustoffrefnum, gdhead.depcustoffname, gdhead.carrier.name,
                      gdhead.carrier.city, gdhead.driver.name, gdhead.idtrmcrossbrd,
                      Term(guarantee.refnum).as(named.refnum.name), Term(guarantee.type).as(named.type.name),
                      Term(guarantee.curr).as(named.curr.name), Term(guarantee.amtconc).as(named.amtconc.name),
                      gua.refamt, gua.refamtcurr})
            .leftJoin(gua, guaranteeOf(guarantee.refnum))
            .where(upToEnd(gdhead.decldate, parameters) && notWrittenOff() && notEquals(guarantee.amtconc, Decimal()))
            .where(filter(guarantee.refnum, parameters, chosen.guarefnum))
            .orderBy(guarantee.refnum),
        "curspecdebtgrn");
}

// Apart from charges, the columns carry the names used in the debt rows, because debtTotals reads
// and appends those rows through this layout.
struct DebtTotals : Layout {
    DebtTotals() : Layout("debttotals", "curspecdebtgrnsum") {}
    Text guarefnum{this, "guarefnum", 24};
    Text guacurr{this, "guacurr", 3};
    Integer charges{this, "charges"};
    Number guaamtconc{this, "guaamtconc", 18, 2};
    Number refamt{this, "refamt", 15, 2};
    Text refamtcurr{this, "refamtcurr", 3};
};
const DebtTotals totals;

} // namespace

Sql inPeriod(const Date& column, const Record& parameters) {
    const QDate first = parameters[chosen.startdate];
    return (first.isNull() ? Sql() : atLeast(column, first)) && upToEnd(column, parameters);
}

// The state is derived from the recorded messages: CC029 must be there and CC045 must not. The MRN
// has to be filled in as well, since it is what ties a message to its declaration.
Sql notWrittenOff() {
    return !isBlank(gdhead.movrefnum) && hasMessage("CC029") && !hasMessage("CC045");
}

// Reads the register kontroln, not the declarations. The left join keeps an entry whose guarantee
// is not found in gua, with its currency left empty.
Cursor issuedGuarantees(const Record& parameters) {
    return select(kontroln)
        .columnsOf(kontroln)
        .columns({gua.refamtcurr})
        .leftJoin(gua, guaranteeOf(kontroln.guarefnum))
        .where(inPeriod(kontroln.decldate, parameters) && filter(kontroln.guarefnum, parameters, chosen.guarefnum))
        .orderBy(kontroln.guarefnum)
        .orderBy(kontroln.decldate)
        .orderBy(kontroln.locrefnum)
        .cursor(db(), "curspecgua");
}

Cursor declarationsByCarrier(const Record& parameters) {
    return inOrderOfLodging(select(gdhead)
                                .columns({gdhead.decldate, gdhead.locrefnum, gdhead.carrier.name, gdhead.carrier.city,
                                          gdhead.driver.name, vehicle(), gdhead.uq_id})
                                .where(inPeriod(gdhead.decldate, parameters))
                                .where(filter(gdhead.carrier.name, parameters, chosen.carriername))
                                .orderBy(gdhead.carrier.name)
                                .orderBy(gdhead.carrier.city),
                            "curspeccarrier");
}

Cursor declarationsByDeclarant(const Record& parameters) {
    return inOrderOfLodging(declarationsWithUnit(parameters, {gdhead.totalgoodsvalue})
                                .where(filter(gdhead.representativename, parameters, chosen.representativename))
                                .where(filter(gdhead.crou, parameters, chosen.crou))
                                .orderBy(gdhead.crou)
                                .orderBy(gdhead.representativename),
                            "curspecrefou");
}

Cursor declarationsByDestination(const Record& parameters) {
    const QList<Term> goods{gdhead.totalgoodsvalue, gdhead.totalnumitems, gdhead.totalgrossmass,
                            gdhead.totalnumpackages};
    return inOrderOfLodging(declarationsWithUnit(parameters, goods)
                                .where(filter(gdhead.destcustoffrefnum, parameters, chosen.destcorefnum))
                                .orderBy(gdhead.destcustoffrefnum),
                            "curspecdestco");
}

Cursor openDeclarations(const Record& parameters) {
    // Customs office numbers begin with the two-letter country code, so HR selects every
    // destination whose number starts with HR.
    const QString country = parameters[chosen.ctycode].trimmed();
    const Cursor found =
        select(gdhead)
            .columns({gdhead.decldate, gdhead.locrefnum, gdhead.movrefnum, gdhead.destcustoffrefnum,
                      gdhead.destcustoffname, gdhead.carrier.name, gdhead.carrier.city, gdhead.driver.name, vehicle(),
                      gdhead.gua1.amtconc, gdhead.totalgoodsvalue, gdhead.uq_id, gdhead.gua2.amtconc})
            .where(upToEnd(gdhead.decldate, parameters) && notWrittenOff())
            .where(country.isEmpty() ? Sql() : beginsWith(gdhead.destcustoffrefnum, country))
            .orderBy(gdhead.destcustoffrefnum)
            .orderBy(gdhead.movrefnum)
            .cursor(db());

    // The last column is cut off here, so gdhead.gua2.amtconc must stay at the end of the select
    // above. Its amount is added to the first guarantee's column: 1000 and 250 come out as a
    // single 1250.
    Cursor open("curspecnotwrtoff", {found.columns().begin(), found.columns().end() - 1});
    for (Record row : found.rows())
        open.append(row.set(gdhead.gua1.amtconc, row[gdhead.gua1.amtconc] + row[gdhead.gua2.amtconc]));
    open.first();
    return open;
}

Cursor guaranteeDebts(const Record& parameters) {
    // The rows are sorted by guarantee within each of the two parts, not across them. A GRN used
    // as first guarantee on one declaration and as second on another therefore appears in both
    // parts.
    Cursor debts = debtsOn(gdhead.gua1, parameters);
    for (const Record& row : debtsOn(gdhead.gua2, parameters).rows())
        debts.append(row);
    debts.first();
    return debts;
}

// Debts of 100 and 50 EUR on one guarantee and 70 EUR on another give two rows: 150 with 2
// charges, and 70 with 1. The same guarantee in two currencies gives two rows as well, so amounts
// in different currencies are never added. The reference amount is taken from the first debt of
// each group and is not summed.
Cursor debtTotals(const Cursor& debts) {
    Cursor sums(totals);
    for (const Record& debt : debts.rows()) {
        const auto isItsTotal = [&](const Record& sum) {
            return sum[totals.guarefnum] == debt[totals.guarefnum] && sum[totals.guacurr] == debt[totals.guacurr];
        };
        // Both branches leave the cursor on the row of this debt's total, which the count after
        // them relies on. A new total already holds the first amount, so only later debts are
        // added.
        if (sums.locate(isItsTotal))
            sums.set(totals.guaamtconc, sums[totals.guaamtconc] + debt[totals.guaamtconc]);
        else
            sums.append(debt);
        sums.set(totals.charges, sums[totals.charges] + 1);
    }
    // First and second guarantees arrive one after the other, so the totals do not arise in order
    // of their numbers and are sorted once they are complete.
    sums.setOrder({{totals.guarefnum.name}, {totals.guacurr.name}});
    sums.first();
    return sums;
}

} // namespace vestar
