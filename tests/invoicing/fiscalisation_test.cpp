/*
 * Works the invoice and late delivery screens of a test office and checks what reaches the tax
 * service and what is stored afterwards. TaxService keeps the requests in received, so a test can
 * compare the XML that was sent with the invoice row. A reply set through nextReply serves one
 * request, after which the service answers normally again. script() holds the notices and
 * questions shown to the operator, and an error message has to be expected before the press that
 * raises it.
 */
#include "invoices.h"

#include "invoicing/invoices/fiscalisation.h"

#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "sandbox/tax/tax_service.h"
#include "support/xml_outline.h"

#include <QLineEdit>

namespace vestar {
namespace {

using namespace sandbox;
using testing::IsEmpty;

// The number is split at its slashes and the parts are trimmed, so " 7 / P1 / 3 " gives 7, P1 and
// 3. Without slashes the whole text is the sequence, and premises and device stay empty.
TEST(FiscalInvoice, TakesNumberPremisesAndDeviceFromTheInvoiceNumber) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"15/POSL1/2", "15", "POSL1", "2"}, {"15", "15", "", ""}, {" 7 / P1 / 3 ", "7", "P1", "3"}};
    for (const auto& [number, sequence, premises, device] : cases) {
        const fiscal::Racun racun =
            fiscalInvoice(invhead.blankRow().merge({{invhead.docrefnum, QString(number)}}), {}, false);
        EXPECT_EQ(racun.brRac.brOznRac, sequence) << number;
        EXPECT_EQ(racun.brRac.oznPosPr, premises) << number;
        EXPECT_EQ(racun.brRac.oznNapUr, device) << number;
    }
}

struct Fiscalisation : Invoices {
    Fiscalisation() {
        // The clock stands at 16:00 while cashInvoice writes 14:35:59, so the time of the invoice
        // and the time of sending can be told apart.
        setNow({{2026, 3, 5}, {16, 0}});
        service.writeSettings();
        app().company.infisregime = true;
    }

    Record cashInvoice(const QList<Line>& lines, const QString& payment = "G") {
        return addInvoice("GOT", lines, {{invhead.fispaycode, payment}, {invhead.doctime, QString("14:35:59")}});
    }
    // Without an index the last request is taken. At least one must have arrived by then, as an
    // empty list would give the index -1.
    QString sentInvoice(int index = -1) const {
        const auto& received = service.received;
        return outline(
            XmlDocument::fromBytes(received.at(index < 0 ? received.size() - 1 : index).envelope).find("Racun"));
    }

    // service is built from credentials, so this member has to be declared before it.
    Credentials credentials{"credentials"};
    TaxService service{credentials};
};

// The 25 % base is 100 + 140 + 40 = 280 with tax 70, and the 13 % line adds 10 with tax 1.30. The
// exempt 60 is 20 (code 02) plus 40 (code 03), which counts in the 25 % base as well. The 5 under
// code 01 is reported as not subject to tax, and the 7 at rate 0 without a code shows in the total
// alone: net 322 + tax 71.30 = 393.30. The seconds of 14:35:59 are cut to 00, not rounded.
TEST_F(Fiscalisation, JirSendsTheInvoiceWithItsTaxesAndStoresItsCodeAndJirAndLocksIt) {
    cashInvoice({{"Špedicija", 100},
                 {"Skladištenje", 140},
                 {"Pregled", 10, 13},
                 {"Izvoz", 20, 0, false, "02"},
                 {"Oslobođeno", 40, 25, false, "03"},
                 {"Bez poreza", 7, 0},
                 {"Pristojba", 5, 0, false, "01"}});
    const Screen list = office.open("Računi").select("Račun br.", "1/ZG1/2");
    list.press("JIR");

    ASSERT_EQ(service.received.size(), 1);
    EXPECT_EQ(service.received.last().path, "/FiskalizacijaServiceTest");
    EXPECT_TRUE(script().noticed("Fiskalni podaci se šalju na test server"));
    EXPECT_THAT(sentInvoice(),
                Holds(QString("Oib=%1 USustPdv=true DatVrijeme=%2T14:35:00 OznSlijed=P "
                              "BrRac(BrOznRac=1 OznPosPr=ZG1 OznNapUr=2) "
                              "Pdv(Porez(Stopa=13.00 Osnovica=10.00 Iznos=1.30) "
                              "Porez(Stopa=25.00 Osnovica=280.00 Iznos=70.00)) "
                              "IznosOslobPdv=60.00 IznosNePodlOpor=5.00 IznosUkupno=393.30 NacinPlac=G OibOper=")
                          .arg(app().company.oib, today().toString("dd.MM.yyyy"))));
    EXPECT_THAT(sentInvoice(), Holds("NakDost=false"));

    const Record stored = storedInvoice("1/ZG1/2");
    // A JIR is a UUID, 36 characters with its hyphens, and the security code is an MD5 digest in
    // 32 hexadecimal digits.
    EXPECT_EQ(QString(stored[invhead.fisjir]).size(), 36);
    EXPECT_EQ(QString(stored[invhead.fisseccode]).size(), 32);
    EXPECT_THAT(sentInvoice(), Holds("ZastKod=" + QString(stored[invhead.fisseccode])));
    EXPECT_EQ(stored[invhead.docislocked], true);
    EXPECT_EQ(stored[invhead.fisdelayeddelivery], false);

    // Fiscalised once: a second press sends nothing, and shows the JIR.
    list.press("JIR");
    EXPECT_EQ(service.received.size(), 1);
    EXPECT_TRUE(script().noticed(QString("Račun 1/ZG1/2 već je fiskaliziran.\nJIR: %1\nDodijeljen %2 u 16:00")
                                     .arg(QString(stored[invhead.fisjir]), today().toString("dd.MM.yyyy."))));
}

TEST_F(Fiscalisation, TheWorkstationThatMadeTheSampleOfficeNumbersItsInvoicesWithItsDeviceAndFiscalisesThem) {
    office.restart(); // with the workstation as the sample office registered it
    // The last part is now 3, where the other tests of this fixture get 2, so the device code
    // comes from the registered workstation.
    EXPECT_EQ(cashInvoice({{"Špedicija", 100}})[invhead.docrefnum], "1/ZG1/3");
    office.open("Računi").select("Račun br.", "1/ZG1/3").press("JIR");
    EXPECT_EQ(QString(storedInvoice("1/ZG1/3")[invhead.fisjir]).size(), 36);
}

TEST_F(Fiscalisation, JirInTheEditorSavesTheChangesFirstAndShowsTheJir) {
    cashInvoice({{"Špedicija", 100}});
    // The presence of the file is what counts, so it may be empty, but it has to be there before
    // JIR is pressed.
    writeFile("fis.log", "");
    const Screen list = office.open("Računi").select("Račun br.", "1/ZG1/2");
    const Screen editor = list.press("cmdedit");
    // Nothing saves this edit before JIR is pressed. Fiscalising locks the invoice, so the edit
    // has to be stored first or it could no longer be saved.
    editor.page("Ostalo").fill({{"docplace", "Sesvete"}});
    editor.press("JIR");
    EXPECT_EQ(list.cell("Zaključan"), "Da") << "the list shows it as it is stored";
    const Record stored = storedInvoice("1/ZG1/2");
    EXPECT_EQ(stored[invhead.docplace], "Sesvete");
    EXPECT_EQ(QString(stored[invhead.fisjir]).size(), 36);
    EXPECT_EQ(editor.page("Ostalo").text("fisjir"), stored[invhead.fisjir]);
    for (const char* code : {"fisseccode", "fisjir"}) {
        const auto& field = editor.page("Ostalo").control<QLineEdit>(code);
        EXPECT_GT(field.width(), field.fontMetrics().horizontalAdvance(field.text()) + 4) << code << " is cut";
    }
    // Where the file "fis.log" is, the request is kept too.
    EXPECT_THAT(readFile("fis_rn_req.xml"), Holds(QByteArray("BrOznRac>1<")));
}

TEST_F(Fiscalisation, AnInvoicePaidByTransferOrWithoutPaymentCodeSendsNothing) {
    for (const QString payment : {"T", ""}) {
        cashInvoice({{"Špedicija", 100}}, payment);
        office.open("Računi").press("JIR").close();
    }
    EXPECT_EQ(service.received.size(), 0);
    // Not even the notice about the test server appears, so the payment code is checked before any
    // sending begins.
    EXPECT_FALSE(script().noticed("test server"));
    EXPECT_EQ(select(invhead).where(equals(invhead.docislocked, true)).count(db()), 0);
}

// Three requests are made for one invoice: the first try and a second JIR, both dropped, and the
// late delivery, which is answered.
TEST_F(Fiscalisation, AnUnreachableServiceLeavesTheInvoiceLockedForLateDeliveryWhichGetsItsJirLater) {
    cashInvoice({{"Špedicija", 100}});
    service.nextReply = Reply{.manner = Reply::Manner::Drop};
    // The reason comes first and waits for the operator; the outcome only passes.
    bool outcomeCameFirst = true;
    // The flag starts as true and is cleared only when the question comes up before the notice, so
    // the test also fails if no question is asked.
    script().whenAsked = [&](const Question&) { outcomeCameFirst = script().noticed("Dodjela JIR-a"); };
    script().expectMessage("ERR ");
    office.open("Računi").press("JIR").close();
    EXPECT_FALSE(outcomeCameFirst);
    EXPECT_THAT(script().asked.last().text, Holds("nije uspjela"));
    EXPECT_THAT(script().asked.last().buttons, IsEmpty());
    EXPECT_EQ(script().asked.last().timeout.count(), 0);
    EXPECT_TRUE(script().noticed("Dodjela JIR-a nije uspjela."));
    Record stored = storedInvoice("1/ZG1/2");
    EXPECT_EQ(QString(stored[invhead.fisseccode]).size(), 32);
    EXPECT_EQ(stored[invhead.fisjir], "");
    // The invoice is locked even without a JIR, because the late delivery has to repeat the record
    // that was already sent.
    EXPECT_EQ(stored[invhead.docislocked], true);
    EXPECT_EQ(stored[invhead.fisdelayeddelivery], true);

    // The authority may hold that record, so "JIR" too sends it only as a late delivery of the same record.
    service.nextReply = Reply{.manner = Reply::Manner::Drop};
    script().expectMessage("ERR ");
    office.open("Računi").press("JIR").close();
    EXPECT_THAT(sentInvoice(), Holds("NakDost=true"));
    EXPECT_THAT(sentInvoice(), Holds("ZastKod=" + QString(stored[invhead.fisseccode])));
    // The security code is reused, not calculated again; a new one would make it a different
    // record.
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.fisseccode], stored[invhead.fisseccode]);

    // One of another unit, and one of this unit that has its JIR already, are left alone.
    cashInvoice({{"Carina", 50}}, "G");
    // A security code without a JIR makes this row look like one that is waiting, but its unit is
    // now ST1.
    updateRows(db(), invhead, {{invhead.fisseccode, QString("a1")}, {invhead.ouaccntcode, QString("ST1")}},
               equals(invhead.docrefnum, "2/ZG1/2"));
    office.open("Naknadna dostava računa").press("Radi");
    ASSERT_EQ(service.received.size(), 3);
    EXPECT_THAT(sentInvoice(), Holds("BrOznRac=1 "));
    EXPECT_THAT(sentInvoice(), Holds("NakDost=true"));
    EXPECT_TRUE(script().noticed("Naknada dodjela JIR-ova završena"));
    stored = storedInvoice("1/ZG1/2");
    EXPECT_EQ(QString(stored[invhead.fisjir]).size(), 36);
    // The mark stays after the JIR has arrived, as it tells how the invoice was delivered.
    EXPECT_EQ(stored[invhead.fisdelayeddelivery], true);
}

TEST_F(Fiscalisation, PrintingFiscalisesFirstOnceTheFirmIsInTheRegime) {
    setSetting("fiscal.host", "localhost");
    // With the host set and the regime starting today, the request goes to the path without "Test"
    // and the operator gets no notice about a test server.
    app().company.infisfrom = today();
    cashInvoice({{"Špedicija", 100}});
    office.open("Računi").select("Račun br.", "1/ZG1/2").key("F2").press("Ispis");
    ASSERT_EQ(service.received.size(), 1);
    EXPECT_EQ(service.received.last().path, "/FiskalizacijaService");
    EXPECT_FALSE(script().noticed("test server"));
    ASSERT_EQ(printers.jobs.size(), 1);
    // The JIR on the paper shows the order: it was received and stored before the page was
    // printed.
    EXPECT_THAT(printers.jobs.last().text(), Holds(QString(storedInvoice("1/ZG1/2")[invhead.fisjir])));
}

} // namespace
} // namespace vestar
