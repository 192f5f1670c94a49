/*
 * Checks the texts that the import forms print from an item's columns, several of which hold a
 * whole table as XML. The helpers build such XML from a few values, and the formatters under test
 * turn it back into text, down to the spaces and carriage returns that the layout depends on. The
 * later tests pass item records directly, to check values chosen by delivery terms and the
 * grouping of items into rows of three.
 */
#include "guarantees/print_texts.h"
#include "import/declaration/tables.h"
#include "import/print/formatters.h"
#include "import/print/printer.h"
#include "platform/cursor/cursor_xml.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

// Each row is laid over a blank one, so that a test names only the columns it cares about and the
// XML still has them all.
QString rows(const Layout& layout, const QList<Record>& rows) {
    QList<Record> full;
    for (const Record& row : rows)
        full << Record(layout.blankRow()).merge(row);
    return rowsToXml(layout.columnSpecs(), full);
}

// Each line is type, base, rate and amount. The amounts are taken as given and need not follow
// from base and rate, which shows that the formatters print what is stored and do not calculate
// it.
QString taxes(const QList<std::tuple<QString, Decimal, Decimal, Decimal>>& lines) {
    const auto& t = aisgditemtaxcalcdata;
    QList<Record> records;
    for (const auto& [type, base, rate, amount] : lines)
        records << Record{{t.taxtype, type}, {t.taxbase, base}, {t.taxrate, rate}, {t.taxamount, amount}};
    return rows(t, records);
}

TEST(ImportFormatters, EmbeddedTablesPrintAsTheFormsWriteThem) {
    const auto& p = aisgditemprevadmref;
    const auto previous = rows(p, {{{p.doctype, "Z"}, {p.doccode, "337"}, {p.docref, "A"}},
                                   {{p.doctype, "Z"}, {p.doccode, "380"}, {p.docref, "B"}},
                                   {{p.doctype, "X"}, {p.doccode, "740"}, {p.docref, "C"}}});
    // Documents of one type share a line, and a change of type starts the next: Z, Z, X gives two
    // lines.
    EXPECT_EQ(importPreviousDocumentsText(previous), "(Z 337 A)(Z 380 B)\r(X 740 C)");

    const auto& d = aisgditemproddoccert;
    const auto documents = rows(d, {{{d.doctype, "N380"}, {d.docref, "R1"}},
                                    {{d.doctype, "C400"}, {d.docref, "X"}},
                                    {{d.doctype, "n325"}, {d.docref, "R2"}}});
    // The value statement lists references only, and picks them by code: N380 and n325 count
    // whatever their case, C400 is left out. The leading space belongs to the text.
    EXPECT_EQ(valueDocumentsText(documents), " R1, R2");
    EXPECT_EQ(importProducedDocumentsText(documents), "(N380)(R1) (C400)(X) (n325)(R2) ");

    const auto& k = aisgditempackages;
    const auto packages = rows(k, {{{k.packageskind, "CT"}, {k.packagesnum, 5}, {k.packagesmarandnum, "ABC"}}});
    EXPECT_EQ(packagesText(packages), "CT  - 5 ABC\r");
    EXPECT_EQ(packagesText(packages, PackagesForm::Bracketed), "(5 CTABC)");

    const auto& m = aisgditemspecmentoth;
    // One row has a date and no text, the other a text and no date; each prints the one it has
    // after its code.
    EXPECT_EQ(otherMentionsText(rows(m, {{{m.addinfocode, "10200"}, {m.addinfodate, QDate(2026, 12, 1)}},
                                         {{m.addinfocode, "PUPHR"}, {m.addinfotext, "Skladište"}}})),
              "(10200 01.12.2026) (PUPHR Skladište) ");
    const auto& q = aisgditemspecmentpip;
    // The country's name is given but does not appear in the text.
    EXPECT_EQ(participantsText(
                  rows(q, {{{q.addinfocode, "SP006"}, {q.tin, "HR123"}, {q.city, "Zagreb"}, {q.ctyname, "Hrvatska"}}})),
              "(SP006, HR123, Zagreb) ");
}

TEST(ImportFormatters, TaxColumnsAlignAndTotalByTypeInTheOrderOfTheirFirstRow) {
    const QString first = taxes({{"A00", 10109.78_d, 25, 10}, {"B00", 100, 2.7_d, 25}});
    EXPECT_EQ(taxColumn(first, "1"), "A00\rB00\r");
    // Bases and rates are set right in 12 characters, amounts in 14, so that the lines stand under
    // each other in print. A base of 100 prints without decimals, while amounts keep two.
    EXPECT_EQ(taxColumn(first, "2"), "   10.109,78\r         100\r");
    EXPECT_EQ(taxColumn(first, "3"), "          25\r         2,7\r");
    EXPECT_EQ(taxColumn(first, "4"), "         10,00\r         25,00\r");
    EXPECT_EQ(taxColumn(first, "5"), "");

    // B00 occurs in two items, so its total is 25 + 5 = 30; A00 stays at 10. The third item has no
    // tax data and adds nothing.
    const QList<Record> items{{{aisgditem.taxcalcdata, first}},
                              {{aisgditem.taxcalcdata, taxes({{"B00", 20, 25, 5}})}},
                              {{aisgditem.taxcalcdata, ""}}};
    EXPECT_EQ(taxTotalsColumn(items, "1"), "A00\rB00\r");
    EXPECT_EQ(taxTotalsColumn(items, "2"), "         10,00\r         30,00\r");
    EXPECT_EQ(itemTaxTotal(first), 35);
    EXPECT_EQ(itemTaxTotal(""), 0);
}

TEST(ImportFormatters, TheItemsValuesFollowItsDeliveryTerms) {
    const auto& i = aisgditem;
    Record item = i.blankRow();
    item.set(i.custvalue, 1000).set(i.costs.of("cv012"), 12.5_d);
    // A further element is a pair, its type in one column and its amount in another, so the amount
    // counts as CV025 only through the type beside it.
    item.set(i.costs.cvxt2type, "cv025").set(i.costs.of("cvxt2"), 15);
    const auto listed = [&](const QString& terms) {
        return itemValuesText(item, Record{{aisgdhead.dlvtermcode, terms}, {aisgdhead.specmentval, ""}});
    };
    // The terms decide which elements are listed even at zero: FOB brings SV002 where DDP brings
    // CV015. Without terms the zero elements go, except PV001. The further element CV025 is in
    // none of the three texts.
    EXPECT_EQ(listed("FOB"), "(CV001)( 1000,00) (CV010)( 0,00) (CV011)( 0,00) (CV012)( 12,50) (SV002)( 0,00) "
                             "(PV001)( 0,00) ");
    EXPECT_EQ(listed("DDP"), "(CV001)( 1000,00) (CV010)( 0,00) (CV011)( 0,00) (CV012)( 12,50) (CV015)( 0,00) "
                             "(PV001)( 0,00) ");
    EXPECT_EQ(listed(""), "(CV001)( 1000,00) (CV012)( 12,50) (PV001)( 0,00) ");

    EXPECT_EQ(itemValue(item, "CV001"), 1000); // the customs value, since no item keeps a cv001 of its own
    // The code is found despite its spaces and lower case; a code that the item does not hold
    // gives 0.
    EXPECT_EQ(itemValue(item, " cv025 "), 15);
    EXPECT_EQ(itemValue(item, "CV026"), 0);
}

TEST(ImportFormatters, ValueRowsHoldThreeItemsWithTheirFurtherElementsInTheirCosts) {
    const auto& i = aisgditem;
    QList<Record> items;
    for (int n = 1; n <= 4; ++n) {
        Record item = i.blankRow();
        items << item.set(i.custvalue, n * 100).set(i.costs.of("cv015"), 5).set(i.costs.of("cv010"), 7);
    }
    // A further element is added to the cost it belongs to: CV021 makes cv015 5 + 20 = 25, and
    // CV033 makes cv010 7 + 15 = 22. The 99 of CV099 must show up in neither.
    items[0].set(i.costs.cvxt1type, "CV021").set(i.costs.of("cvxt1"), 20);
    items[0].set(i.costs.cvxt2type, "CV033").set(i.costs.of("cvxt2"), 15);
    items[0].set(i.costs.cvxt3type, "CV099").set(i.costs.of("cvxt3"), 99);

    const QList<Record> values = valueStatementRows(items);
    // Four items at three a row take two rows. The fourth opens the second row with its value of
    // 400, and the places left over hold 0.
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0][c_dv1vp.column("cv015", 1)], 25);
    EXPECT_EQ(values[0][c_dv1vp.column("cv010", 1)], 22);
    EXPECT_EQ(values[0][c_dv1vp.column("cv015", 2)], 5);
    EXPECT_EQ(values[0][c_dv1vp.column("cv001", 3)], 300);
    EXPECT_EQ(values[1][c_dv1vp.column("rbr", 1)], 4);
    EXPECT_EQ(values[1][c_dv1vp.column("cv001", 1)], 400);
    EXPECT_EQ(values[1][c_dv1vp.column("rbr", 2)], 0);
    EXPECT_EQ(values[1][c_dv1vp.column("custvalue", 3)], 0);
}

TEST(ImportFormatters, TaxDataThatCannotBeReadIsToldAndPrintsNothing) {
    // Needed here because the failure is both logged and shown to the operator.
    Office office;
    expectLoggedError("taxcalcdata");
    script().expectMessage("nisu čitljivi");
    // The XML breaks off after a legible A00, yet nothing of it is printed: damaged data gives an
    // empty column, not a partial one.
    EXPECT_EQ(taxColumn("<VFPData><row><taxtype>A00", "1"), "");
}

} // namespace
} // namespace vestar
