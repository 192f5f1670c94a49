/*
 * Writes small customs declarations as XML text, has them read into invoice records and compares
 * the records field by field. A generator wraps items in an envelope with namespaces, padded
 * values and thousands separators, so the tests that use it meet untidy input; files with missing
 * or repeated elements are written out by hand. Two tariff codes are stored before each test,
 * because the code of a line decides its unit and quantity.
 */
#include "data/database/db.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/ir001.h"
#include "platform/diagnostics/error.h"
#include "platform/sql/select.h"
#include "support/office.h"

namespace vestar {
namespace {

// Amounts stay text, so that a test can hand over "2,380.50" just as a file would write it. They
// go into the XML unescaped.
struct Ir001Item {
    QString terms;
    QString invoiced;
    QString statistical;
    QString cn8 = "73181595";
};

/// A declaration of this flow with these items, as customs gets it.
QByteArray declaration(const QString& flow, const QList<Ir001Item>& items) {
    QString xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ct:Ir001 xmlns:ct="urn:intrastat"><ct:Envelope>)";
    // isNull, not isEmpty: a null flow leaves out the whole header, whereas an empty one would
    // still write a header with a blank flow.
    if (!flow.isNull())
        xml += "<ct:Header><ct:flowOfGoods> " + flow + " </ct:flowOfGoods></ct:Header>";
    xml += "<ct:Declaration>";
    for (const Ir001Item& item : items) {
        xml += "<ct:Item><ct:CN8Code>" + item.cn8 +
               "</ct:CN8Code><ct:GoodsDescription>Vijci, čelični</ct:GoodsDescription>"
               "<ct:DestinationCountryCode>SI</ct:DestinationCountryCode>"
               "<ct:DeliveryTerms><ct:DeliveryTermsCode>" +
               item.terms +
               "</ct:DeliveryTermsCode><DeliveryTerms_x/><PlaceOfDeliveryCode>2</PlaceOfDeliveryCode>"
               "</ct:DeliveryTerms>"
               "<ct:NatureOfTransaction><ct:NatureOfTransactionACode>1</ct:NatureOfTransactionACode>"
               "<ct:NatureOfTransactionBCode>1</ct:NatureOfTransactionBCode></ct:NatureOfTransaction>"
               "<ct:TransportMode>3</ct:TransportMode><ct:CountryOfOriginCode>DE</ct:CountryOfOriginCode>"
               "<ct:NetWeight> 1,234.5 </ct:NetWeight><ct:QuantityInSU>40</ct:QuantityInSU>"
               "<ct:InvoicedAmount>" +
               item.invoiced + "</ct:InvoicedAmount><ct:StatisticalValue>" + item.statistical +
               "</ct:StatisticalValue></ct:Item>";
    }
    return (xml + "</ct:Declaration></ct:Envelope></ct:Ir001>").toUtf8();
}

// The office is a member, so it is constructed before the constructor's body, which already writes
// through db().
struct Ir001 : testing::Test {
    Office office;
    Ir001() {
        // One code gets a unit, the other a row with a blank unit; a code without a row is the
        // third case, which the header test goes through.
        insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "73181595"}, {cn8_jmj.jmj, "11"}});
        insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "39269097"}, {cn8_jmj.jmj, ""}});
    }
    static QList<Record> linesOf(const Record& invoice) { return invoice.value(linesMember).records(); }
};

// Flow and terms choose the sign and the side: FCA on flow 1 gives 1100 - 1000 = 100 abroad, DAP
// on flow 1 gives 1000 - 900 = 100 domestic, DAP on flow 2 gives 1000 - 950 = 50 abroad. Nothing
// is cut off at zero, so FCA with 900 gives -100. Unknown terms, or a file without a flow, leave
// both sides at 0 although the values differ by 100.
TEST_F(Ir001, TheDifferenceToTheStatisticalValueIsAnExpenseByFlowAndTerms) {
    struct Case {
        QString flow;
        QString terms;
        QString invoiced;
        QString statistical;
        Decimal abroad;
        Decimal domestic;
        Decimal invoicedRead = 1000_d;
    };
    for (const Case& c :
         {Case{"1", "FCA", "1,000.00", "1,100.00", 100_d, 0_d}, Case{"2", "DAP", "1000", "950", 50_d, 0_d},
          // Amounts keep their cents for the difference.
          Case{"1", "FCA", "2,380.50", "2,500", 119.5_d, 0_d, 2380.5_d},
          Case{"2", "EXW", "1,849.50", "2,000.00", 0_d, 150.5_d, 1849.5_d}, Case{"1", "DAP", "1000", "900", 0_d, 100_d},
          Case{"2", "EXW", "1000", "1020", 0_d, 20_d}, Case{"1", "FCA", "1000", "900", -100_d, 0_d},
          Case{"1", "FCA", "1000", "1000", 0_d, 0_d}, Case{"1", "XXX", "1000", "1100", 0_d, 0_d},
          Case{QString(), "FCA", "1000", "1100", 0_d, 0_d}}) {
        SCOPED_TRACE((c.flow + " " + c.terms + " " + c.statistical).toStdString());
        const Record line =
            linesOf(readIr001(*asInput(declaration(c.flow, {{c.terms, c.invoiced, c.statistical}})), "ir.xml"))[0];
        EXPECT_EQ(line[curinvitem.nettoamount], c.invoicedRead);
        EXPECT_EQ(line[curinvitem.amount], c.invoicedRead);
        EXPECT_EQ(line[curinvitem.expfrnamt], c.abroad);
        // The currency comes with an amount; a side without an expense keeps it empty.
        EXPECT_EQ(line[curinvitem.expfrncurr], c.abroad == 0_d ? "" : "HRK");
        EXPECT_EQ(line[curinvitem.expdomamt], c.domestic);
        EXPECT_EQ(line[curinvitem.expdomcurr], c.domestic == 0_d ? "" : "HRK");
    }
}

TEST_F(Ir001, TheHeaderHoldsOnlyWhatTheFileSaysAndTheLastItemsTerms) {
    for (const QString flow : {"1", "2"}) {
        const Record invoice =
            readIr001(*asInput(declaration(
                          flow, {{"FCA", "1000", "1100"}, {"DAP", "500", "450", "39269097"}, {"CIP", "1", "1", "8"}})),
                      "ir.xml");
        EXPECT_EQ(invoice[curinvhead.dlvtermcode], "CIP");
        EXPECT_EQ(invoice[curinvhead.dlvplacecode], "2");
        EXPECT_EQ(invoice[curinvhead.transactcode], "11");
        EXPECT_EQ(invoice[curinvhead.transmeancode], "3");
        EXPECT_EQ(invoice[curinvhead.cid_val], "HRK");
        // Each of the three items weighs " 1,234.5 ", so the total is 3 × 1234.5 = 3703.5.
        EXPECT_EQ(invoice[curinvhead.totalnettomass], 3703.5_d);
        EXPECT_EQ(invoice.value(flow == "2" ? "ctydestcode" : "ctydispexpcode").text(), "SI");
        EXPECT_FALSE(invoice.has(flow == "2" ? "ctydispexpcode" : "ctydestcode"));
        for (const char* untouched : {"docrefnum", "docdate", "customername", "issuertin", "docplace"})
            EXPECT_FALSE(invoice.has(untouched)) << untouched;

        const QList<Record> lines = linesOf(invoice);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0][curinvitem.goodsdesc], "Vijci, čelični");
        EXPECT_EQ(lines[0][curinvitem.nettomass], 1234.5_d);
        EXPECT_EQ(lines[0][curinvitem.ctyorigcode], "DE");
        EXPECT_EQ(lines[0][curinvitem.cn8meacode], "11");
        EXPECT_EQ(lines[0][curinvitem.goodscn8quantity], 40_d);
        // The file gives a quantity of 40 here too, but a code whose stored unit is blank brings
        // it down to 0.
        EXPECT_EQ(lines[1][curinvitem.cn8meacode], "");
        EXPECT_EQ(lines[1][curinvitem.goodscn8quantity], 0_d);
        EXPECT_EQ(lines[2][curinvitem.cn8meacode], "??");
        // Each item's expense follows its own terms.
        EXPECT_EQ(lines[1][flow == "1" ? curinvitem.expdomamt : curinvitem.expfrnamt], 50_d);
    }
}

// The last of these files has a complete first envelope, but its second lacks a declaration: the
// reader does not fall back to an earlier envelope.
TEST_F(Ir001, AFileWithoutItsDeclarationIsRefused) {
    for (const QByteArray& file :
         {QByteArray("<Ir001><Envelope><Header/></Envelope></Ir001>"), QByteArray("<Ir001><Declaration/></Ir001>"),
          QByteArray("<Ir001><Envelope>"),
          QByteArray("<Ir001><Envelope><Header/><Declaration/></Envelope><Envelope><Header/></Envelope></Ir001>")})
        EXPECT_THROW(readIr001(*asInput(file), "ir.xml"), ParseError) << file.toStdString();
    // Where the header is required, as for an import declaration, a file without it is refused too.
    const QByteArray headless = declaration({}, {{"FCA", "1000", "1100"}});
    EXPECT_EQ(linesOf(readIr001(*asInput(headless), "ir.xml")).size(), 1);
    EXPECT_THAT(errorOf([&] { readIr001(*asInput(headless), "ir.xml", Ir001Header::Required); }), Holds("Header"));
}

TEST_F(Ir001, TheLastEnvelopeAndItsLastHeaderAndDeclarationCount) {
    const QByteArray file = R"(<Ir001>
<Envelope><Header><FlowOfGoods>2</FlowOfGoods></Header><Declaration><Item><CN8Code>11111111</CN8Code></Item></Declaration>
</Envelope>
<Envelope><Header><FlowOfGoods>2</FlowOfGoods></Header><Declaration><Item><CN8Code>22222222</CN8Code></Item></Declaration>
<Other><Declaration><Item><CN8Code>33333333</CN8Code></Item></Declaration></Other>
<Declaration><Item><CN8Code>73181595</CN8Code></Item><Item><CN8Code>39269097</CN8Code></Item></Declaration>
<Header><FLOWOFGOODS>1</FLOWOFGOODS></Header></Envelope>
</Ir001>)";
    // Of the last envelope, the declaration with 22222222 gives way to a later one, and the one
    // with 33333333 does not count because it lies inside another element. The flow comes from the
    // header after the declarations, and its name in capitals is matched all the same.
    const Ir001Items read = readIr001Items(*asInput(file), "ir.xml");
    EXPECT_EQ(read.flow, "1");
    ASSERT_EQ(read.items.size(), 2);
    EXPECT_EQ(read.items[0].value("cn8code").text(), "73181595");
    EXPECT_EQ(read.items[1].value("cn8code").text(), "39269097");
}

} // namespace
} // namespace vestar
