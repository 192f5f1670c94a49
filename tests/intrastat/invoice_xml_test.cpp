/*
 * Checks the invoice files in both directions: an invoice is written to Windows-1250 XML and read
 * back, and hand-made files try the reader's limits. Reading a file of invoices gathers the
 * unusable ones as messages beside the good ones, while a file that is broken as XML throws. A
 * flat file of lines gives a single record with the lines under the same member, so both kinds can
 * be handled alike afterwards.
 */
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/import/line_files.h"
#include "intrastat/invoices/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/values/text.h"
#include "support/test_support.h"

namespace vestar {
namespace {

// Turns the literals of this source into the bytes of the file's encoding. Compared as they stand,
// letters such as "Ž" would not match.
QByteArray cp1250(const QString& text) {
    return toCp1250(text);
}

TEST(InvoiceXml, AnExportedInvoiceReadsBackWithItsLettersAndAmounts) {
    // Picks the awkward values: characters that XML must escape, Croatian letters, a negative
    // amount and an empty date.
    const Record head{{"uq_id", 12},
                      {"docislocked", false},
                      {"docrefnum", "Ž-7 & <Š>"},
                      {"docdate", QDate(2026, 2, 27)},
                      {"customername", "Đuro Đaković d.d."},
                      {"customertin", "HR12345678903"},
                      {"issuername", "Kovinar Ljubljana d.o.o."},
                      {"totalnettoamount", -1520.5_d},
                      {"purchdate", QDate()}};
    const QList<Record> lines{{{"itemnum", "   1"}, {"goodsdesc", "Čepovi & zatvarači   "}, {"nettomass", 12.5_d}},
                              {{"itemnum", "   2"}, {"goodsdesc", ""}, {"amount", 400.5_d}}};
    const QByteArray file = invoiceXml(head, lines);

    EXPECT_TRUE(
        file.startsWith("<?xml version = \"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n<BSKData>\r\n"));
    EXPECT_TRUE(file.endsWith("</items>\r\n</invoice>\r\n</BSKData>"));
    EXPECT_THAT(file, Holds(cp1250("<docrefnum>Ž-7 &amp; &lt;Š&gt;</docrefnum>")));
    EXPECT_THAT(file, Holds("<docislocked>false</docislocked>"));
    EXPECT_THAT(file, Holds("<totalnettoamount>-1520.5</totalnettoamount>"));
    // An empty text is still written as an element, while the empty date is left out altogether.
    EXPECT_THAT(file, Holds("<goodsdesc></goodsdesc>"));
    EXPECT_THAT(file, testing::Not(Holds("purchdate")));

    const ReadInvoices read = readInvoicesXml(*asInput(file), "RN_1.xml");
    ASSERT_EQ(read.invoices.size(), 1);
    const Record& invoice = read.invoices[0];
    EXPECT_EQ(invoice[curinvhead.docrefnum], "Ž-7 & <Š>");
    EXPECT_EQ(invoice[curinvhead.docdate].date(), QDate(2026, 2, 27));
    EXPECT_EQ(invoice[curinvhead.customername], "Đuro Đaković d.d.");
    EXPECT_EQ(invoice[curinvhead.totalnettoamount], -1520.5_d);
    // The stored id does not return from the file, nor do the line numbers further down, so an
    // imported invoice cannot claim the identity of an existing one.
    EXPECT_FALSE(invoice.has("uq_id"));
    const QList<Record> items = invoice.value(linesMember).records();
    ASSERT_EQ(items.size(), 2);
    // The blanks at the end of the description are gone after the round trip.
    EXPECT_EQ(items[0][curinvitem.goodsdesc], "Čepovi & zatvarači");
    EXPECT_EQ(items[0][curinvitem.nettomass], 12.5_d);
    EXPECT_EQ(items[1][curinvitem.amount], 400.5_d);
    EXPECT_FALSE(items[0].has("itemnum"));
}

TEST(InvoiceXml, ABadInvoiceIsReportedAndTheOthersAreRead) {
    // R-2 has a date in a form the reader does not take. R-3 has no items element and ends up
    // neither among the invoices nor among the refused. R-4 uses other element names and an
    // unknown field, and is read by its structure.
    const QByteArray file = cp1250(R"(<?xml version="1.0" encoding="Windows-1250"?>
<BSKData>
  <invoice><docrefnum>R-1</docrefnum><items><item><goodscode>ČEP</goodscode><nettomass>2.5</nettomass></item></items></invoice>
  <invoice><docrefnum>R-2</docrefnum><docdate>27.2.2026</docdate><items><item><goodscode>X</goodscode></item></items></invoice>
  <invoice><docrefnum>R-3</docrefnum></invoice>
  <račun><docrefnum>R-4</docrefnum><items><stavka><goodsdesc>Šarafi</goodsdesc><nepoznato>1</nepoznato></stavka></items></račun>
</BSKData>)");
    const ReadInvoices read = readInvoicesXml(*asInput(file), "dva.xml");
    ASSERT_EQ(read.invoices.size(), 2);
    EXPECT_EQ(read.invoices[0][curinvhead.docrefnum], "R-1");
    EXPECT_EQ(read.invoices[1][curinvhead.docrefnum], "R-4");
    EXPECT_EQ(read.invoices[1].value(linesMember).records()[0][curinvitem.goodsdesc], "Šarafi");
    ASSERT_EQ(read.refused.size(), 1);
    EXPECT_THAT(read.refused[0], Holds("docdate"));
    EXPECT_THAT(read.refused[0], Holds("dva.xml"));

    // The elements are never closed, so the file as a whole cannot be parsed, and this is thrown
    // instead of being listed in refused.
    EXPECT_THROW(readInvoicesXml(*asInput("<BSKData><invoice>"), "prekinut.xml"), ParseError);
}

TEST(InvoiceXml, AnInvoiceOfMoreLinesThanAnInvoiceHoldsIsRefusedAtTheLinePastThem) {
    QByteArray file = "<BSKData><invoice><docrefnum>R-5</docrefnum><items>\n";
    // The "<=" writes one item more than is allowed. The opening tags fill the first row, so item
    // n stands on row n + 1 and the surplus one on row mostFileLines + 2, which the message must
    // name.
    for (int line = 0; line <= mostFileLines; ++line)
        file += "<item><goodscode>X</goodscode></item>\n";
    file += "</items></invoice><invoice><docrefnum>R-6</docrefnum><items/></invoice></BSKData>";
    const ReadInvoices read = readInvoicesXml(*asInput(file), "puno.xml");
    ASSERT_EQ(read.invoices.size(), 1);
    // Reading goes on behind the refused invoice. An empty items element is enough for R-6 to
    // count as an invoice.
    EXPECT_EQ(read.invoices[0][curinvhead.docrefnum], "R-6");
    ASSERT_EQ(read.refused.size(), 1);
    EXPECT_THAT(read.refused[0], Holds(QString("puno.xml, redak %1").arg(mostFileLines + 2)));
    EXPECT_THAT(read.refused[0], Holds("99.999 stavaka"));
}

TEST(InvoiceXml, AFlatFileGivesLinesAloneWithTheirMass) {
    // The line elements may have any name, here a and b, and the unknown colour is passed over.
    // The total mass is summed from the lines: 1,25 + 2 = 3,25.
    const QByteArray file = cp1250(R"(<?xml version="1.0" encoding="Windows-1250"?>
<stavke>
  <a><goodscode>ŽICA-1</goodscode><nettomass>1.25</nettomass><boja>plava</boja></a>
  <b><goodscode>ŽICA-2</goodscode><nettomass>2</nettomass></b>
</stavke>)");
    const Record invoice = readLinesXml(*asInput(file), "stavke.xml");
    // There is no header in such a file, and a field it lacks reads as empty.
    EXPECT_EQ(invoice[curinvhead.docrefnum], "");
    EXPECT_EQ(invoice[curinvhead.totalnettomass], 3.25_d);
    const QList<Record> items = invoice.value(linesMember).records();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][curinvitem.goodscode], "ŽICA-1");
    EXPECT_EQ(items[1][curinvitem.goodsdesc], "");

    // One unreadable mass stops the whole flat file, whereas in a file of invoices a bad value
    // costs only its own invoice.
    const QByteArray bad = "<stavke><a><nettomass>teško</nettomass></a></stavke>";
    EXPECT_THROW(readLinesXml(*asInput(bad), "stavke.xml"), ParseError);
}

} // namespace
} // namespace vestar
