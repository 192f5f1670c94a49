/*
 * Runs the rules that recompute an invoice line after one of its amounts is typed, and the one
 * that fills a line from a chosen service. Each rule takes a record and returns a record, so a
 * case is a line before, a typed value and the printed line after. The expected figures keep one
 * equation, gross = net + tax; which amount absorbs the cent that rounding leaves depends on the
 * one that was typed.
 */
#include "invoicing/invoices/tables.h"
#include "invoicing/service_lines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

const ServiceAmounts& amounts = invitem.amounts;

Record lineOf(Decimal net, Decimal rate, Decimal tax, Decimal gross) {
    return {{amounts.iznbp, net}, {amounts.por_stopa, rate}, {amounts.iznpor, tax}, {amounts.iznos, gross}};
}

// The rate is printed without decimals and the amounts with two, so a fraction in the rate would
// not show in a comparison.
QString shown(const Record& row) {
    return QString("%1 %2 %3 %4")
        .arg(row[amounts.iznbp].toString(2), row[amounts.por_stopa].toString(0), row[amounts.iznpor].toString(2),
             row[amounts.iznos].toString(2));
}

struct Typed {
    const char* what;
    Record (*rule)(const ServiceAmounts&, Record, Decimal);
    Decimal value;
    Record before;
    const char* after; ///< net, rate, tax, gross
};

TEST(ServiceLines, WhateverIsTypedTheGrossIsTheNetPlusTheTax) {
    // Gross 10 at 13 %: 10 / 1.13 = 8.849…, cut to 8.84, and the tax is the rest, 1.16. Net 8.84
    // goes the other way: 8.84 × 0.13 = 1.1492 rounds to 1.15 and the gross becomes 9.99, so the
    // two rules do not undo each other. A gross of -10 is cut to the lower number, -8.85, and not
    // towards zero.
    const Typed cases[] = {
        {"gross at 13 %: the net is cut down", afterGross, 10, lineOf(0, 13, 0, 0), "8.84 13 1.16 10.00"},
        {"that net typed back", afterNet, 8.84_d, lineOf(8.84_d, 13, 1.16_d, 10), "8.84 13 1.15 9.99"},
        {"gross at 25 %", afterGross, 100, lineOf(0, 25, 0, 0), "80.00 25 20.00 100.00"},
        {"a negative gross is cut downwards", afterGross, -10, lineOf(0, 13, 0, 0), "-8.85 13 -1.15 -10.00"},
        {"a cent of gross leaves no net", afterGross, 0.01_d, lineOf(0, 25, 0, 0), "0.00 25 0.01 0.01"},
        {"net at 0 % moves the gross", afterNet, 60, lineOf(50, 0, 0, 50), "60.00 0 0.00 60.00"},
        {"a cent of net moves the gross", afterNet, 40.01_d, lineOf(40, 25, 10, 50), "40.01 25 10.00 50.01"},
        {"half a cent of tax rounds up", afterNet, 0.10_d, lineOf(0, 25, 0, 0), "0.10 25 0.03 0.13"},
        {"another rate", afterRate, 13, lineOf(100, 25, 25, 125), "100.00 13 13.00 113.00"},
        {"tax typed", afterTax, 20, lineOf(100, 25, 25, 125), "100.00 25 20.00 120.00"},
    };
    for (const Typed& typed : cases) {
        SCOPED_TRACE(typed.what);
        EXPECT_EQ(shown(typed.rule(amounts, typed.before, typed.value)), typed.after);
    }
}

TEST(ServiceLines, AServiceFillsTheLineAndARowThatIsNoServiceLeavesIt) {
    const Record service{{usluge.sifra, "USL001"},   {usluge.tekst, "Carinsko posredovanje"},
                         {usluge.iznbezpor, 40},     {usluge.por_stopa, 25},
                         {usluge.iznpor, 10},        {usluge.iznsapor, 50},
                         {usluge.blgsif, "B001"},    {usluge.sifpri, "CMR"},
                         {usluge.mustbepayed, true}, {usluge.knjfaktpoz, "03"}};
    const Record filled = fromService(amounts, lineOf(5, 0, 0, 5), service);
    EXPECT_EQ(shown(filled), "40.00 25 10.00 50.00");
    EXPECT_EQ(filled[amounts.tekst], "Carinsko posredovanje");
    EXPECT_EQ(filled[amounts.blgcode], "B001");
    EXPECT_EQ(filled[amounts.sifpri], "CMR");
    EXPECT_EQ(filled[amounts.mustbepayed], true);
    EXPECT_EQ(filled[amounts.knjfaktpoz], "03");

    // A record without the amount columns counts as no service, so the line keeps its 5.00
    // although a code and a text were given.
    EXPECT_EQ(shown(fromService(amounts, lineOf(5, 0, 0, 5), {{"sifra", "USL001"}, {"tekst", "x"}})),
              "5.00 0 0.00 5.00");
}

} // namespace
} // namespace vestar
