/*
 * These tests send invoices as UBL e-invoices to a sandbox service and check the XML it receives,
 * what is then stored about the invoice, and the messages shown. Some go the whole way: add an
 * invoice, press the button in the list screen, then inspect the service's recorded requests and
 * the database. Others call eInvoiceDocument or taxSubtotals directly with hand-made records,
 * which needs no service reply. A reply or an expected message or logged error has to be set up
 * before the press that triggers it. XML that is read through xmllint must first be written to
 * einvoice.xml in the working directory.
 */
#include "invoices.h"

#include "invoicing/einvoice/document.h"
#include "invoicing/einvoice/tables.h"
#include "invoicing/invoices/sending.h"
#include "master/partners/tables.h"
#include "platform/crypto/sealed.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_schema.h"
#include "sandbox/einvoice/einvoice_service.h"

#include <QRegularExpression>

namespace vestar {
namespace {

using namespace sandbox;
using testing::AllOf;
using testing::ElementsAre;

// The fixture gives the sandbox service and the company record the same login, so requests are
// accepted unless a test sets another reply. Test mode is on by default; a test that wants the
// production server switches it off itself.
struct EInvoices : Invoices {
    EInvoices() {
        service.writeSettings();
        service.user = "ured";
        service.password = "tajna lozinka";
        app().company.einvusr = "ured";
        app().company.einvtestmode = true;
        // The company row holds the password sealed, while the service above compares against the
        // plain one, so both literals have to change together.
        app().company.row.set("einvpwd", seal("tajna lozinka"));
    }

    Record invoice() {
        // The first line carries 25 % tax and the second none under tariff 03, so the total is 100
        // + 25 + 12.50 = 137.50. Several expectations below depend on these amounts.
        return addInvoice("VIR", {{"Špedicija", 100}, {"Troškovi banke", 12.5_d, 0, false, "03"}},
                          {{invhead.customer.name, QString("Žuč & sinovi d.o.o.")},
                           {invhead.customer.tin, QString("HR12345678901")},
                           {invhead.fispaycode, QString("T")}});
    }
    Screen listAt(const QString& number) { return office.open("Računi").select("Račun br.", number); }
    static QStringList statusHistory() {
        QStringList codes;
        // Ordering by the key makes the list comparable with ElementsAre, which also checks the
        // sequence.
        for (const Record& row : select(einvstatus).orderBy(einvstatus.uq_id).rows(db()))
            codes << row[einvstatus.statuscode];
        return codes;
    }
    /// What xmllint reads at the path of the document, "cac:Party" standing for the element of that local name.
    static QString read(QString path) {
        path.replace(QRegularExpression("\\b(?:cac|cbc|i):(\\w+)"), "*[local-name()='\\1']");
        // XPath string() gives the text of the first match and an empty string when there is none,
        // so absence is better tested with count(), which is passed through unwrapped. The final
        // chop removes the newline that xmllint prints.
        return runTool("xmllint",
                       {"--xpath", path.startsWith("count(") ? path : "string(" + path + ")", "einvoice.xml"})
            .chopped(1);
    }

    // Members are built in the order of declaration, and the service takes the credentials in its
    // constructor, so they must stay above it.
    Credentials credentials{"credentials"};
    EInvoiceService service{credentials};
};

TEST_F(EInvoices, TheSentDocumentIsAUblInvoiceInItsCurrencyWithItsOwnPdf) {
    // The partner's address is padded with spaces on purpose: the document has to carry it
    // trimmed. The invoice is tied to this partner by the customer id ZUC set just below.
    insertRow(db(), imenik, {{imenik.skr_naziv, QString("ZUC")}, {imenik.einvemail, QString(" racuni@zuc.example ")}});
    invoice();
    updateRows(db(), invhead, {{invhead.customer.id, QString("ZUC")}}, equals(invhead.docrefnum, "1/ZG1/2"));
    // Quantities keep their three decimals.
    updateRows(db(), invitem, {{invitem.kolicina, 1.125_d}}, equals(invitem.amounts.tekst, "Špedicija"));
    // A quantity of 0.004 would turn into 0.00 at two decimals. Changing the quantities directly
    // in the rows leaves the amounts alone, which is why the payable total is still 137.50.
    updateRows(db(), invitem, {{invitem.kolicina, 0.004_d}}, equals(invitem.amounts.tekst, "Troškovi banke"));
    listAt("1/ZG1/2").press("->eRačun");

    // This has to be an ASSERT, since last() on an empty list is not allowed.
    ASSERT_EQ(service.documents.size(), 1);
    EXPECT_TRUE(script().noticed("Zahtjev se šalje na test server"));
    writeFile("einvoice.xml", service.documents.last());
    runTool("xmllint", {"--noout", "einvoice.xml"});
    // Sending leaves a copy of the document in the working directory, and it must equal byte for
    // byte what the service received.
    EXPECT_EQ(readFile("einvoice_test.xml"), service.documents.last());
    EXPECT_EQ(read("//i:Invoice/cbc:ID"), "1/ZG1/2");
    EXPECT_EQ(read("//cac:AccountingCustomerParty//cbc:Name"), "Žuč & sinovi d.o.o.");
    EXPECT_EQ(read("//cac:AccountingCustomerParty//cbc:CompanyID"), "12345678901");
    EXPECT_EQ(read("//cbc:ElectronicMail"), "racuni@zuc.example");
    EXPECT_EQ(read("//cac:LegalMonetaryTotal/cbc:PayableAmount"), "137.50");
    EXPECT_EQ(read("//cac:LegalMonetaryTotal/cbc:PayableAmount/@currencyID"), "EUR");
    EXPECT_EQ(read("count(//@currencyID[. != 'EUR'])"), "0");
    // The 0 % subtotal first, with its tax of nothing and no rate.
    EXPECT_EQ(read("count(/*/*/*/i:Invoice/cac:TaxTotal/cac:TaxSubtotal)"), "2");
    // The path is anchored at the root and steps straight from Invoice to TaxTotal, so a tax total
    // nested deeper, for instance within a line, cannot be picked up by mistake.
    EXPECT_EQ(read("/*/*/*/i:Invoice/cac:TaxTotal/cac:TaxSubtotal[1]/cbc:TaxableAmount"), "12.50");
    EXPECT_EQ(read("/*/*/*/i:Invoice/cac:TaxTotal/cac:TaxSubtotal[1]/cbc:TaxAmount"), "0.00");
    EXPECT_EQ(read("count(/*/*/*/i:Invoice/cac:TaxTotal/cac:TaxSubtotal[1]//cbc:Percent)"), "0");
    EXPECT_EQ(read("/*/*/*/i:Invoice/cac:TaxTotal/cac:TaxSubtotal[2]/cac:TaxCategory/cbc:Percent"), "25.00");
    EXPECT_EQ(read("count(//cac:InvoiceLine)"), "2");
    EXPECT_EQ(read("//cac:InvoiceLine[1]/cbc:InvoicedQuantity") + " " +
                  read("//cac:InvoiceLine[2]/cbc:InvoicedQuantity"),
              "1.125 0.004");

    const QString attachment = read("//cbc:EmbeddedDocumentBinaryObject");
    EXPECT_EQ(read("//cbc:EmbeddedDocumentBinaryObject/@filename"), "Invoice1_ZG1_2.pdf");
    // Decoding the attachment and reading its text proves that it is a readable PDF of this very
    // invoice, not just some bytes in the element.
    writeFile("attached.pdf", QByteArray::fromBase64(attachment.toLatin1()));
    EXPECT_THAT(pdfText("attached.pdf"), AllOf(Holds("RAČUN br. 1/ZG1/2"), Holds("Žuč & sinovi d.o.o.")));
}

// The test walks through one invoice's life: sent with status 30, pressed again, then asked about
// after the service moved it to 40. Each status change adds a history row and also updates the
// invoice itself.
TEST_F(EInvoices, AnInvoiceIsSentOnceAndLaterStatusesReachItAlsoWhenItIsLocked) {
    // Printing its PDF locks the invoice, and the answer must reach it all the same.
    setSetting("invoice.lockonprint", app().company.oib);
    invoice();
    const Screen list = listAt("1/ZG1/2");
    list.key("Ctrl+Shift+L"); // ->eRačun
    Record stored = storedInvoice("1/ZG1/2");
    EXPECT_EQ(stored[invhead.einvoiceid], "812");
    EXPECT_EQ(stored[invhead.einvstat], "30");
    EXPECT_EQ(stored[invhead.docislocked], true);
    EXPECT_EQ(list.cell("Status eRačuna"), "30");
    EXPECT_THAT(statusHistory(), ElementsAre("30"));
    EXPECT_TRUE(script().noticed("Račun 1/ZG1/2 poslan je kao eRačun 812. Status eRačuna: 30."));

    list.press("->eRačun");
    // The count covers every request, so the second press must be answered from the stored number
    // 812 without contacting the service.
    EXPECT_EQ(service.received.size(), 1);
    EXPECT_TRUE(script().noticed("Račun 1/ZG1/2 već je poslan kao eRačun 812. Status eRačuna: 30."));

    service.setStatus(812, 40);
    list.key("Ctrl+Shift+K"); // eRačun
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.einvstat], "40");
    EXPECT_EQ(list.cell("Status eRačuna"), "40");
    EXPECT_THAT(statusHistory(), ElementsAre("30", "40"));
    // The status question identifies the invoice by the number the service gave it, not by the
    // invoice's own number.
    EXPECT_EQ(service.received.last().fields.value("ElectronicId").toString(), "812");
    // A question about the status says what it read, and that nothing went.
    EXPECT_TRUE(script().noticed("Servis eRačuna za račun 1/ZG1/2 (eRačun 812) javlja status 40. Ništa nije poslano."));
    EXPECT_FALSE(script().noticed("poslan je kao eRačun 812. Status eRačuna: 40."));
}

// The steps share one invoice and build on each other: a refusal, a missing host, an answer
// without a number, and an unreadable answer. Since none of them stores an einvoiceid, the same
// invoice can be sent again at each step.
TEST_F(EInvoices, AFailedSendingLeavesTheInvoiceUnsentAndAnAnswerThatCannotBeStoredIsTold) {
    invoice();
    const Screen list = listAt("1/ZG1/2");
    service.nextReply = Reply{R"({"Message":"Dokument nije ispravan"})", 400};
    script().expectMessage("Servis eRačuna je odbio zahtjev (HTTP 400): Dokument nije ispravan");
    expectLoggedError("Servis eRačuna je odbio zahtjev");
    list.press("->eRačun");
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.einvoiceid], "");
    // The service said that it did not take it, so it stays as open as it was.
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], false);
    EXPECT_TRUE(statusHistory().isEmpty());
    // So does one that has nowhere to go.
    setSetting("einvoice.testhost", "");
    script().expectMessage("Poslužitelj eRačuna nije zadan");
    expectLoggedError("Poslužitelj eRačuna nije zadan");
    list.press("->eRačun");
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], false);
    // With no host the attempt must not leave a mark of an interrupted sending under the invoice's
    // guid.
    EXPECT_FALSE(isInterrupted("einvoice", storedInvoice("1/ZG1/2")[invhead.cguid]));
    // This brings back the host that was blanked above, which the following sendings need.
    service.writeSettings();

    // The reply has a status but no ElectronicId. The status still reaches the history, while the
    // invoice keeps an empty einvstat.
    service.nextReply = Reply{R"({"StatusId":30})"};
    script().expectMessage("je poslan, ali se odgovor servisa nije mogao spremiti");
    expectLoggedError("Odgovor nema ElectronicId");
    list.press("->eRačun");
    EXPECT_THAT(statusHistory(), ElementsAre("30"));
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.einvstat], "");

    // In production the firm's own address is used.
    app().company.einvtestmode = false;
    service.nextReply = Reply{"nije JSON"};
    script().expectMessage("nije čitljiv");
    expectLoggedError("nije čitljiv");
    office.open("Računi").select("Račun br.", "1/ZG1/2").press("->eRačun");
    EXPECT_TRUE(script().noticed("Zahtjev se šalje na produkcijski server"));
    // An unreadable answer adds no status, so the history still holds just the row from the
    // previous step.
    EXPECT_THAT(statusHistory(), ElementsAre("30"));

    // A print that fails attaches nothing, not the PDF that an earlier sending left.
    writeFile("einv_test.pdf", "%PDF-1.4 račun drugog komitenta");
    const Record unprinted = invoice();
    // No template exists for the form NEMA, so printing fails. The document is nevertheless sent,
    // with the failure logged and no attachment element in it.
    updateRows(db(), invtypes, {{invtypes.invoblid, QString("NEMA")}}, equals(invtypes.sifra, "VIR"));
    script().expectMessage("nije moguće ispisati");
    expectLoggedError("Za oblik NEMA nije upisan predložak");
    expectLoggedError("eRačun nema priloga");
    office.open("Računi").select("Račun br.", unprinted[invhead.docrefnum]).press("->eRačun");
    // One document is expected although earlier presses also made requests: those answered through
    // nextReply are not counted here.
    ASSERT_EQ(service.documents.size(), 1);
    writeFile("einvoice.xml", service.documents.last());
    EXPECT_EQ(read("count(//cbc:EmbeddedDocumentBinaryObject)"), "0");
}

// An invoice needs a line to be a UBL invoice.
TEST_F(EInvoices, AnInvoiceWithoutLinesIsRefusedBeforeAnythingLeaves) {
    addInvoice("VIR", {}, {{invhead.fispaycode, QString("T")}});
    script().expectMessage("Račun 1/ZG1/2 nema stavaka, pa se ne može poslati kao eRačun.");
    listAt("1/ZG1/2").press("->eRačun");
    EXPECT_TRUE(service.received.isEmpty());
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], false);
    // The refusal comes before a sending is recorded, so no row may exist in invsending either.
    EXPECT_EQ(select(invsending).count(db()), 0);
}

// Here the document functions are called directly on records that were never stored.
TEST_F(EInvoices, ADocumentTakesAnotherRootOrNoDeclarationAndGroupsTaxesByTariffAndRate) {
    const ServiceAmounts& amounts = invitem.amounts;
    // Tax and gross are derived from the net amount, so a line of 20 at 25 % gets a tax of 5.00
    // and a gross of 25.00.
    const auto line = [&](const char* tariff, Decimal rate, Decimal net) {
        return invitem.blankRow().merge({{invitem.por_tar, QString(tariff)},
                                         {amounts.por_stopa, rate},
                                         {amounts.iznbp, net},
                                         {amounts.iznpor, (net * rate / 100).rounded(2)},
                                         {amounts.iznos, net + (net * rate / 100).rounded(2)}});
    };
    // The input is deliberately unsorted. The two lines of tariff A at 25 % merge into 20 + 1 =
    // 21.00 with tax 5.00 + 0.25 = 5.25, the 0 % line of A stays a group of its own, and the
    // result is sorted by tariff and then by rate.
    const QList<Record> groups =
        taxSubtotals({line("B", 25, 10), line("A", 25, 20), line("A", 0, 5), line("A", 25, 1)});
    QStringList shown;
    for (const Record& group : groups)
        shown << QString("%1 %2 %3 %4")
                     .arg(QString(group[invitem.por_tar]), group[amounts.por_stopa].toString(0),
                          group[amounts.iznbp].toString(2), group[amounts.iznpor].toString(2));
    EXPECT_THAT(shown, ElementsAre("A 0 5.00 0.00", "A 25 21.00 5.25", "B 25 10.00 2.50"));

    // A blank head without lines is enough here: the refusal of an invoice without lines belongs
    // to sending, not to building the document.
    const Record head = invhead.blankRow();
    EXPECT_TRUE(eInvoiceDocument(head, {}, {}, {.noXmlDeclaration = true}).startsWith("<OutgoingInvoicesData "));
    // The replacement root is compared including its closing bracket, so it must carry no
    // attributes, unlike the default root.
    const QByteArray other = eInvoiceDocument(head, {}, {}, {.rootName = "Invoices"});
    EXPECT_TRUE(other.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?><Invoices>)"));
    EXPECT_TRUE(other.endsWith("</Invoices>"));
    EXPECT_THAT(other, Holds(R"(<cac:TaxTotal><cbc:TaxAmount currencyID="HRK">0.00</cbc:TaxAmount></cac:TaxTotal>)"));
}

// A receiver validates the invoice and its attached document against the UBL 2.1 schemas, each on its own.
TEST_F(EInvoices, EveryInvoiceAndItsAttachedDocumentAreValidUbl21) {
    const QString schemas = resourcePath("test_data/ubl-2.1/xsd/maindoc/");
    // Each case overrides the customer's default name, country and tax number through its extra
    // fields. The cases cover text that XML cannot carry, such as control characters, besides
    // markup characters, missing customer data, and negative amounts.
    const struct {
        const char* what;
        QList<Line> lines;
        Record more;
    } invoices[] = {
        {"one line", {{"Špedicija", 100}}, {}},
        {"many lines",
         {{"Špedicija", 100}, {"Skladištenje\x01\x1b <\"&'>", 40.4_d}, {"Troškovi banke", 12.5_d, 0, false, "03"}},
         {{invhead.customer.name, QString("Kontrola\x07 & <ime>")}}},
        {"0 %", {{"Prijevoz", 80, 0}}, {{invhead.customer.tin, QString()}, {invhead.customer.ctycode, QString()}}},
        {"exempt", {{"Izvoz", 60, 0, false, "02"}}, {{invhead.customer.name, QString()}}},
        {"foreign currency", {{"Špedicija", 100}}, {{invhead.cid_val, QString("USD")}, {invhead.tecaj, 0.92_d}}},
        {"reversal", {{"Špedicija", -100}, {"Troškovi banke", -12.5_d, 0, false, "03"}}, {}},
    };
    for (const auto& each : invoices) {
        const Record head = addInvoice("VIR", each.lines,
                                       Record{{invhead.customer.name, QString("Žuč & sinovi d.o.o.")},
                                              {invhead.customer.ctycode, QString("HR")},
                                              {invhead.customer.tin, QString("HR12345678901")}}
                                           .merge(each.more));
        // The schema sees the attachment as base64 data, so a bare PDF header will do and nothing
        // has to be printed.
        const XmlDocument envelope = XmlDocument::fromBytes(eInvoiceDocument(head, linesOf(head), "%PDF-1.4"));
        const XmlElement invoice = envelope.root().find("Invoice");
        const XmlElement attached = envelope.root().find("AttachedDocument");
        // Writing the element out and parsing it again makes it a document with its own root, so
        // it cannot lean on anything declared in the envelope. An empty optional means that no
        // violation was found.
        EXPECT_EQ(schemaViolation(XmlDocument::fromText(invoice.toXml()), schemas + "UBL-Invoice-2.1.xsd"),
                  std::nullopt)
            << each.what;
        EXPECT_EQ(schemaViolation(XmlDocument::fromText(attached.toXml()), schemas + "UBL-AttachedDocument-2.1.xsd"),
                  std::nullopt)
            << each.what;
        EXPECT_EQ(attached.text("ID"), QString(head[invhead.docrefnum])) << each.what;
        EXPECT_EQ(attached.text("IssueDate"), QDate(head[invhead.docdate]).toString(Qt::ISODate)) << each.what;
    }
    // A check that passes without its schema would prove nothing.
    EXPECT_NE(schemaViolation(XmlDocument::fromText("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:"
                                                    "Invoice-2\"/>"),
                              schemas + "UBL-Invoice-2.1.xsd"),
              std::nullopt);
}

// The tax number is trimmed, and a leading letter code is dropped in either case of letters; a
// number that starts with digits stays whole, and "HR" alone leaves nothing. In the file name a
// run of unsuitable characters becomes one underscore, as "12 / 1" gives "12_1", while hyphens and
// letters such as Č remain.
TEST_F(EInvoices, ATaxNumberLosesOnlyALetterCountryAndTheAttachmentNameOnlyPlainCharacters) {
    const struct {
        const char *tin, *number;
        const char *buyer, *attachment;
    } cases[] = {
        {"HR12345678901", "1/ZG1/2", "12345678901", "Invoice1_ZG1_2.pdf"},
        {"12345678901", "12 / 1", "12345678901", "Invoice12_1.pdf"},
        {" hr12345678901 ", "R-7\\2026", "12345678901", "InvoiceR-7_2026.pdf"},
        {"HR", "Č:1", "", "InvoiceČ_1.pdf"},
    };
    for (const auto& each : cases) {
        const Record head = invhead.blankRow().merge(
            {{invhead.customer.tin, QString(each.tin)}, {invhead.docrefnum, QString::fromUtf8(each.number)}});
        const XmlDocument envelope = XmlDocument::fromBytes(eInvoiceDocument(head, {}, "%PDF-1.4"));
        // The buyer's number appears both in the envelope and in the invoice's customer party, and
        // the two must agree.
        EXPECT_EQ(envelope.root().text("OutgoingInvoice/BuyerID"), QString(each.buyer)) << each.tin;
        EXPECT_EQ(envelope.root().find("AccountingCustomerParty").find("CompanyID").text(), QString(each.buyer))
            << each.tin;
        EXPECT_EQ(envelope.root().find("EmbeddedDocumentBinaryObject").attribute("filename"),
                  QString::fromUtf8(each.attachment))
            << each.number;
    }
}

} // namespace
} // namespace vestar
