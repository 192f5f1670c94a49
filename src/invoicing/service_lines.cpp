/*
 * Keeps net, tax and gross of a service line in step after one of them, or the rate, is typed.
 * Each function takes the row by value and returns the changed copy, so the caller must store the
 * result. lineTotals() then adds up finished lines without computing any tax again.
 */
#include "invoicing/service_lines.h"

namespace vestar {
namespace {

// Net 9.99 at 25 % gives 2.4975, rounded to 2.50.
Decimal taxOf(Decimal net, Decimal rate) {
    return (net * rate / 100).rounded(2);
}

} // namespace

Record afterNet(const ServiceAmounts& line, Record row, Decimal net) {
    const Decimal tax = taxOf(net, row[line.por_stopa]);
    return row.set(line.iznbp, net).set(line.iznpor, tax).set(line.iznos, net + tax);
}

Record afterGross(const ServiceAmounts& line, Record row, Decimal gross) {
    const Decimal rate = row[line.por_stopa];
    // Gross 9.97 at 25 % is 7.976 without tax, cut to 7.97. The tax is the remaining 2.00, though
    // taxOf() would give 1.99, so that the two add up to the gross typed.
    const Decimal net = (gross / (1 + rate / 100) * 100).floor() / 100;
    return row.set(line.iznos, gross).set(line.iznbp, net).set(line.iznpor, (gross - net).rounded(2));
}

Record afterRate(const ServiceAmounts& line, Record row, Decimal rate) {
    const Decimal net = row[line.iznbp];
    // The new rate must be in the row first, as afterNet() reads it from there.
    row.set(line.por_stopa, rate);
    return afterNet(line, std::move(row), net);
}

// The rate stays, so typing a net or rate later replaces this tax.
Record afterTax(const ServiceAmounts& line, Record row, Decimal tax) {
    const Decimal net = row[line.iznbp];
    return row.set(line.iznpor, tax).set(line.iznos, net + tax);
}

Record fromService(const ServiceAmounts& line, Record row, const Record& service) {
    if (!service.has(usluge.iznbezpor))
        return row;
    // The service's stored amounts are taken as they are; the line's sifra is left to the caller.
    return row.set(line.iznbp, service[usluge.iznbezpor])
        .set(line.por_stopa, service[usluge.por_stopa])
        .set(line.iznpor, service[usluge.iznpor])
        .set(line.iznos, service[usluge.iznsapor])
        .set(line.blgcode, service[usluge.blgsif])
        .set(line.tekst, service[usluge.tekst])
        .set(line.sifpri, service[usluge.sifpri])
        .set(line.mustbepayed, service[usluge.mustbepayed])
        .set(line.knjfaktpoz, service[usluge.knjfaktpoz]);
}

bool isBlankLine(const ServiceAmounts& line, const Record& row) {
    return isEmpty(row[line.sifra]) && isEmpty(row[line.tekst]) && row[line.iznbp].isZero();
}

Record lineTotals(const DocumentTotals& totals, const ServiceAmounts& line, const QList<Record>& rows) {
    Decimal net, tax, gross;
    // Three lines of net 0.05 with tax 0.01 each total 0.03 tax, where 25 % of 0.15 would round to
    // 0.04.
    for (const Record& row : rows) {
        net += row[line.iznbp];
        tax += row[line.iznpor];
        gross += row[line.iznos];
    }
    return {{totals.totalnettoamount, net}, {totals.totaltaxamount, tax}, {totals.totalamount, gross}};
}

} // namespace vestar
