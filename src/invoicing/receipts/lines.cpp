/*
 * Holds the arithmetic of receipt lines as functions without state. Each takes a row and returns a
 * record of just the columns to change, which the caller assigns. The editor uses the rules while
 * typing, and the model uses isBlankLine and lineTotals around a save.
 */
#include "invoicing/receipts/lines.h"

#include "invoicing/receipts/tables.h"

namespace vestar {
namespace {

const ServiceAmounts& amounts = rcpitem.amounts;

// Net 10.10 at rate 25 gives 2.525, stored as 2.53.
Decimal taxOf(const Decimal& net, const Decimal& rate) {
    return (net * rate / Decimal(100)).rounded(2);
}

} // namespace

Record afterNetChange(const Record& line) {
    const Decimal net = line[amounts.iznbp];
    const Decimal tax = taxOf(net, line[amounts.por_stopa]);
    return {{amounts.iznpor, tax}, {amounts.iznos, net + tax}};
}

Record afterGrossChange(const Record& line) {
    const Decimal gross = line[amounts.iznos];
    const Decimal divisor = Decimal(1) + Decimal(line[amounts.por_stopa]) / Decimal(100);
    // Gross 10.00 at rate 13 gives 8.849…, cut to 8.84, and the tax takes the remaining 1.16.
    // Taxing 8.84 anew would give 1.15 and lose a cent of the typed gross.
    const Decimal net = (gross / divisor * Decimal(100)).floor() / Decimal(100);
    return {{amounts.iznbp, net}, {amounts.iznpor, (gross - net).rounded(2)}};
}

Record afterTaxChange(const Record& line) {
    return {{amounts.iznos, Decimal(line[amounts.iznbp]) + Decimal(line[amounts.iznpor])}};
}

Record serviceLine(const Record& service) {
    // The amounts are copied from the code list, not calculated. The code is left out, as it is
    // what found the service.
    return {{amounts.iznbp, service[usluge.iznbezpor]},      {amounts.por_stopa, service[usluge.por_stopa]},
            {amounts.iznpor, service[usluge.iznpor]},        {amounts.iznos, service[usluge.iznsapor]},
            {amounts.blgcode, service[usluge.blgsif]},       {amounts.tekst, service[usluge.tekst]},
            {amounts.sifpri, service[usluge.sifpri]},        {amounts.mustbepayed, service[usluge.mustbepayed]},
            {amounts.knjfaktpoz, service[usluge.knjfaktpoz]}};
}

bool isBlankLine(const Record& line) {
    return isEmpty(line[amounts.sifra]) && isEmpty(line[amounts.tekst]) && Decimal(line[amounts.iznbp]).isZero();
}

Record lineTotals(const QList<Record>& lines) {
    Decimal net, tax, gross;
    for (const Record& line : lines) {
        net += line[amounts.iznbp];
        // Adds the taxes as rounded per line: two lines of 10.10 at rate 25 total 5.06, while 25 %
        // of 20.20 would be 5.05.
        tax += line[amounts.iznpor];
        gross += line[amounts.iznos];
    }
    return {{rcphead.totals.totalnettoamount, net},
            {rcphead.totals.totaltaxamount, tax},
            {rcphead.totals.totalamount, gross}};
}

} // namespace vestar
