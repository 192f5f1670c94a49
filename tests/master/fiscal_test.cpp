/*
 * Checks the fiscal messages at three depths: the XML built from a Racun, the exchange between
 * Fisko and a sandbox tax service, and the FIS button in the list of business units. Fiscalisation
 * runs the service and points the settings at it, and Premises adds an Office on top. The button
 * tests compare what the service received, what the user was told and the fisreportdone mark in
 * the database.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "master/fiscal/fisko.h"
#include "master/office/tables.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "sandbox/tax/tax_service.h"
#include "support/office.h"
#include "support/xml_outline.h"

namespace vestar {
namespace {

using namespace sandbox;

// Outlines one element of the parsed document, so the envelope around it does not enter the
// comparison.
QString outline(const QByteArray& document, const QString& element) {
    return outline(XmlDocument::fromBytes(document).find(element));
}

// The ampersand in Z&G has to be escaped in XML and the total is negative, so requests made from
// this invoice go through both cases.
fiscal::Racun plainInvoice() {
    return {.oib = "47182059363",
            .datVrijeme = {{2013, 3, 5}, {21, 7}},
            .oznSlijed = "P",
            .brRac = {"12", "Z&G", "1"},
            .iznosUkupno = -1250.5_d,
            .nacinPlac = "G",
            .oibOper = "62039184578"};
}

TEST(FiscalRequests, HoldOnlyWhatIsThereInItsOrder) {
    fiscal::Racun racun = plainInvoice();
    racun.pdv = {{25, 1000, 250}, {5, 10.1_d, 0.505_d}};
    // With this flag off the Pdv element is left out although two rates are filled in. Once it is
    // turned on below, both appear.
    racun.uSustPdv = false;
    EXPECT_EQ(outline(fiscal::invoiceRequest({}, racun), "Racun"),
              "Oib=47182059363 USustPdv=false DatVrijeme=05.03.2013T21:07:00 OznSlijed=P "
              "BrRac(BrOznRac=12 OznPosPr=Z&G OznNapUr=1) IznosUkupno=-1250.50 NacinPlac=G OibOper=62039184578 "
              "ZastKod= NakDost=false");

    // The amounts are written with two decimals, and 0.505 is rounded up to 0.51. IznosN differs
    // from the others in being padded with blanks on the left.
    racun.uSustPdv = racun.nakDost = true;
    racun.pnp = {3, 100, 3};
    racun.ostaliPor = {10, 50, 5, "Luksuz"};
    racun.iznosOslobPdv = 1, racun.iznosMarza = 2, racun.iznosNePodlOpor = 3, racun.iznosN = 0.5_d;
    racun.paragonBrRac = "7/1", racun.specNamj = "";
    EXPECT_THAT(outline(fiscal::invoiceRequest({}, racun), "Racun"),
                Holds("OznNapUr=1) Pdv(Porez(Stopa=25.00 Osnovica=1000.00 Iznos=250.00) "
                      "Porez(Stopa=5.00 Osnovica=10.10 Iznos=0.51)) Pnp(Porez(Stopa=3.00 Osnovica=100.00 Iznos=3.00)) "
                      "OstaliPor(Porez(Naziv=Luksuz Stopa=10.00 Osnovica=50.00 Iznos=5.00)) IznosOslobPdv=1.00 "
                      "IznosMarza=2.00 IznosNePodlOpor=3.00 "
                      "Naknade(Naknada(NazivN=Povratna naknada IznosN=           0.50)) IznosUkupno=-1250.50 "
                      "NacinPlac=G OibOper=62039184578 ZastKod= NakDost=true ParagonBrRac=7/1 SpecNamj="));

    // The unit's mark Z&G is taken from the invoice number. The other type of premises, Internet,
    // fills AdresniPodatak in place of a street address.
    EXPECT_EQ(outline(fiscal::premisesRequest({}, racun, {.ostaliTipoviPP = "Internet", .oznakaZatvaranja = "Z"}),
                      "PoslovniProstor"),
              "Oib=47182059363 OznPoslProstora=Z&G AdresniPodatak(OstaliTipoviPP=Internet) RadnoVrijeme= "
              "DatumPocetkaPrimjene= OznakaZatvaranja=Z");
}

struct Fiscalisation : testing::Test {
    // Runs before the members of Premises are built, so the settings are in place when its Office
    // starts.
    Fiscalisation() { service.writeSettings(); }

    // Declared before service, which is constructed from it.
    Credentials credentials{"credentials"};
    TaxService service{credentials};
};

TEST_F(Fiscalisation, InvoiceGetsItsSecurityCodeAndJir) {
    Fisko fisko;
    fisko.setServerPath(fiscalServiceAddress(true));
    EXPECT_EQ(fisko.soapEcho(), "EchoTest");
    // The blank at the end of the path must not keep the certificate from being found.
    fisko.certFile = credentials.signingFile("druga") + ' ';
    fisko.certPwd = Credentials::filePassword;
    fisko.racun = plainInvoice();
    EXPECT_EQ(fisko.process().size(), 36);

    // Works out the security code independently. The signed text joins 47182059363, the date and
    // time with a blank between them, 12, Z&G, 1 and -1250.50 with no separators. The code is the
    // MD5 of its SHA-1 signature, and left(32) cuts off the file name that md5sum prints after the
    // digits.
    writeFile("signed.txt", "4718205936305.03.2013 21:07:0012Z&G1-1250.50");
    runTool("openssl", {"dgst", "-sha1", "-sign", "credentials/druga.key", "-out", "signature", "signed.txt"});
    EXPECT_THAT(outline(service.received.last().envelope, "Racun"),
                Holds("ZastKod=" + runTool("md5sum", {"signature"}).left(32)));

    const QString firstId = fisko.zaglavlje.idPoruke;
    // The certificate now comes from another set of credentials, which the service refuses. The
    // repeated call still has to get a new message id.
    fisko.certFile = Credentials("strangers").signingFile("tuđa");
    EXPECT_EQ(fisko.process(), "");
    EXPECT_THAT(fisko.refusal(), Holds("s004"));
    EXPECT_NE(fisko.zaglavlje.idPoruke, firstId);
}

struct Premises : Fiscalisation {
    static void changeUnit(const Record& values) {
        updateRows(db(), poslovnice, values, equals(poslovnice.posl_id, "02"));
    }
    // Counts over the whole table, so a mark on a wrong unit would show as well.
    static qint64 marked() { return select(poslovnice).where(equals(poslovnice.fisreportdone, true)).count(db()); }
    void pressFis() { list.select("Šifra", "02").press("FIS"); }

    Office office;
    Screen list = office.open("Poslovnice");
};

TEST_F(Premises, AreRegisteredAndMarked) {
    // The clock is fixed because the header of the request carries the current time.
    setNow({{2026, 3, 5}, {9, 7}});
    setSetting("fiscal.produceroib", "69435151530");
    changeUnit({{poslovnice.street, "Obala <Đure> & sinova"}, {poslovnice.opcina, ""}});
    pressFis();

    const QString expected =
        "Oib=47182059363 OznPoslProstora=RI1 AdresniPodatak(Adresa(Ulica=Obala <Đure> & sinova "
        "KucniBroj=7 KucniBrojDodatak=a BrojPoste=51000 Naselje=Rijeka)) "
        "RadnoVrijeme=pon - sub 07:00 - 19:00 DatumPocetkaPrimjene=01.04.2013 SpecNamj=69435151530";
    ASSERT_EQ(service.received.size(), 1);
    EXPECT_EQ(outline(service.received.last().envelope, "PoslovniProstor"), expected);
    EXPECT_EQ(outline(readFile("FIS_POS_PROS.XML"), "PoslovniProstor"), expected);
    EXPECT_THAT(outline(readFile("FIS_POS_PROS.XML"), "Zaglavlje"), Holds("DatumVrijeme=05.03.2026T09:07:00"));
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(list.cell("Šifra"), "02");
    // The first row belongs to a unit that was not reported, so its cell must look different.
    EXPECT_NE(list.cell("Prijavljen"), list.cell(0, "Prijavljen"));
}

TEST_F(Premises, GoToProductionFromTheCompanysDate) {
    setNow({{2026, 3, 5}, {9, 7}});
    setSetting("fiscal.host", "localhost");
    // No date and a date of tomorrow both mean the test service. A date equal to today already
    // means production, so the first day counts.
    for (const auto& [from, test] : {std::pair{QDate(), true}, {{2026, 3, 6}, true}, {{2026, 3, 5}, false}}) {
        app().company.infisfrom = from;
        // Without this the notice from an earlier pass would still be found in the production
        // pass, where none may appear.
        script().notices.clear();
        pressFis();
        EXPECT_EQ(service.received.last().path, test ? "/FiskalizacijaServiceTest" : "/FiskalizacijaService");
        EXPECT_EQ(script().noticed("se šalju na test server"), test);
    }
}

TEST_F(Premises, StayUnmarkedUnlessTheServiceAccepts) {
    // The message is announced before the button is pressed, and its text is read afterwards from
    // the last question asked.
    const auto failsWithNotice = [&](const QString& reason) {
        script().expectMessage("ERR ");
        pressFis();
        EXPECT_THAT(script().asked.last().text, Holds(reason));
    };
    service.nextReply = Reply{"<html><body>Održavanje</body></html>"};
    failsWithNotice("nije čitljiv");
    service.nextReply = Reply{.manner = Reply::Manner::Drop};
    failsWithNotice("nije uspjela");

    // The reply has status 500, yet the user must see the text of the fault and not just a failed
    // connection.
    service.nextReply =
        Reply{"<Envelope><Body><Fault><faultstring>Zauzeto</faultstring></Fault></Body></Envelope>", 500};
    script().expectMessage("Zauzeto");
    pressFis();
    changeUnit({{poslovnice.fisworktime, ""}});
    script().expectMessage("s001");
    pressFis();

    setSetting("fiscal.certname", "NEMA");
    failsWithNotice("NEMA");
    // Checked once at the end, since none of the five failures above may leave a mark.
    EXPECT_EQ(marked(), 0);
}

TEST_F(Premises, AreRegisteredOnlyByAnAdministrator) {
    office.options.operatorId = "2";
    office.restart();
    // The list is opened again after the restart, now for operator 2.
    list = office.open("Poslovnice");
    script().expectMessage("Samo administrator");
    pressFis();
    // The refusal comes before anything is sent.
    EXPECT_TRUE(service.received.isEmpty());
    EXPECT_EQ(marked(), 0);
}

TEST_F(Premises, AMarkThatCannotBeSavedIsReported) {
    // The trigger makes the update of the mark fail after the request has gone out, so the user
    // has to learn that the unit was reported but not marked.
    db().execute(Sql("CREATE TRIGGER refuse BEFORE UPDATE ON poslovnice BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    script().expectMessage("oznaka o prijavi nije snimljena");
    pressFis();
}

} // namespace
} // namespace vestar
