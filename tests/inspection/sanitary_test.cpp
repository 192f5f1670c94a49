/*
 * Puts one request through three stages: written as XML, validated against the inspection's
 * schema, and submitted to a sandbox service. The first fixture holds a request that tests fill
 * for a chosen kind and read back from a file with xmllint. The second builds on it with an
 * account, a running service and a saved request, so a test can submit at once and compare what
 * the service received, which number the database keeps and what the operator was told. Messages
 * and answers are scripted before the call that brings them up. Whether a press sends, asks or
 * withholds depends on how the previous submission ended, so the order of steps within a test
 * matters.
 */
#include "complete_request.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/tables.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/request_xml.h"
#include "inspection/sanitary/submission.h"
#include "inspection/sanitary/tables.h"
#include "platform/crypto/sealed.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "sandbox/inspection/sanitary_service.h"
#include "support/office.h"

#include <QStringDecoder>
#include <QTimer>

namespace vestar {
namespace {

using sandbox::SanitaryService;

// Starts on a new, unsaved record of no kind. A test has to fill it for a kind before anything can
// be written, and save it before it can be submitted.
struct SanitaryRequests : testing::Test {
    SanitaryRequests() { request.dataAdd(); }

    /// A request of the kind that lacks nothing that the inspectorate asks for.
    void complete(const QString& kind) { completeSanitaryRequest(request, kind); }

    /// The UTF-16 file of the request, and what xmllint reads at the path.
    QString written(const QString& path) {
        // The file is written afresh on each call, so a changed request shows at once, but any
        // message about missing data comes up again too. Use read() for further looks at the same
        // file.
        writeFile("zahtjev.xml", request.genXml());
        return read(path);
    }
    // xmllint ends its output with a newline, which trimmed() removes so that results compare as
    // plain values.
    static QString read(const QString& path) { return runTool("xmllint", {"--xpath", path, "zahtjev.xml"}).trimmed(); }

    Office office;
    DataSession session;
    // Takes the session, so it has to be declared after it: members are built in order of
    // declaration and destroyed in reverse.
    SanitaryModel request{session, sanitarySources()};
};

// What one kind is expected to write: the first two elements of its specific data, and the leading
// elements of an item in document order, joined by spaces.
struct KindCase {
    const char* kind;
    const char* firstSpecific; ///< of the kind's specific data
    const char* secondSpecific;
    const char* itemElements;
};

TEST_F(SanitaryRequests, EachKindIsWrittenAsTheSchemaWantsAndReadsBack) {
    const KindCase cases[] = {
        {"SANHR", "datPrispjeca", "carIspostava", "naziv kolicina tarifniBroj proizvodjac komada"},
        {"SANOU", "datPrispjeca", "carIspostava", "naziv kolicina tarifniBroj proizvodjac komada"},
        {"SANOT", "dozvola", "tipPrometa", "naziv skupina kolicina tarifniBroj ADRklasa proizvodjac"},
        {"SANIZ", "dozvola", "tipPrometa", "naziv skupina kolicina tarifniBroj ADRklasa proizvodjac"},
    };
    // One request is refilled for each kind in turn. It leaves the loop as SANIZ, the last case,
    // and the first check after the loop relies on that.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        complete(c.kind);
        const SanitaryXml xml = request.writeRequest(SanitaryModel::Encoding::Utf16le);
        EXPECT_EQ(xml.errors, "");
        writeFile("zahtjev.xml", xml.data);
        runTool("xmllint", {"--noout", "--schema", resourcePath("inspection/format_diskete.xsd"), "zahtjev.xml"});
        // The same bytes are checked twice, by xmllint from the file and by the program's own
        // validation, which takes decoded text.
        EXPECT_EQ(gsiValidate(decodeXml(xml.data)).code, 0);

        const QString kindName = sanitaryKind(c.kind)->xmlName;
        EXPECT_EQ(written("string(/predmeti/predmet/@vrsta_predmeta)"), kindName);
        QStringList elements;
        // Six positions are read for each kind. SANHR and SANOU name five elements, so the sixth
        // read gives an empty string and the join ends in a space, which trimmed() drops before
        // the comparison.
        for (int i = 1; i <= 6; ++i)
            elements << written(QString("name(//posiljka/*/*[%1])").arg(i));
        EXPECT_EQ(elements.join(' ').trimmed(), c.itemElements);
        EXPECT_EQ(written(QString("name(//specificniPodaci/%1/*[1])").arg(kindName)), c.firstSpecific);
        EXPECT_EQ(written(QString("name(//specificniPodaci/%1/*[2])").arg(kindName)), c.secondSpecific);
        EXPECT_EQ(written("string(//kolicina)"), "1250,50");
        EXPECT_EQ(written("string(//pristojbe)"), "12,50");
        EXPECT_EQ(written("string(//proizvodjac/drzava)"), "040");
        EXPECT_EQ(written("string(//uvoznik/oib)"), "12345678903");
        // The ampersand has to be escaped in the file; xmllint gives back the parsed text, so a
        // plain one here shows that it was.
        EXPECT_EQ(written("string(//uvoznik/naziv)"), "Uvoz & Co");
        EXPECT_EQ(written("string(//datPrispjeca)"), "22.12.2026");
    }
    // Where poisons and radiation sources differ from each other.
    EXPECT_EQ(written("name(//specificniPodaci/inspekcija_iiz/*[3])"), "granicniPrijelaz");
    complete("SANOT");
    EXPECT_EQ(written("name(//specificniPodaci/inspekcija_otrova/*[3])"), "datPrispjeca");
}

TEST_F(SanitaryRequests, TheFileCarriesEveryLetterOfTheCodePageInUtf16) {
    complete("SANHR");
    request.cursor(gdsanitem).set(gdsanitem.goodsdesc, QString("Paprika ő € č"));
    const QByteArray file = request.genXml();
    // FF FE is the byte order mark of little-endian UTF-16. The letter č is U+010D, so its low
    // byte 0D comes first, then 01; in UTF-8 the same letter is C4 8D.
    ASSERT_TRUE(file.startsWith("\xFF\xFE"));
    EXPECT_THAT(file, Holds(QByteArray("\x0D\x01", 2))); // č
    EXPECT_EQ(written("string(//posiljka//naziv[1])"), "Paprika ő € č");
    EXPECT_THAT(request.writeRequest(SanitaryModel::Encoding::Utf8).data, Holds(QByteArray("\xC4\x8D")));
}

TEST_F(SanitaryRequests, MissingDataIsListedAndTheRequestStillWritten) {
    complete("SANOT");
    request.cursor(gdsanitem).assign(
        {{gdsanitem.skupina.name, ""}, {gdsanitem.adr_klasa.name, ""}, {gdsanitem.manufact.ctycode.name, "XX"}});
    // Pasted from elsewhere: a control character, and a tax number that holds the country's code after its start.
    request.cursor(gdsanitem).set(gdsanitem.goodsdesc, QString("Arsen\x01 <99%>"));
    // Only the HR at the start of the tax number is cut, so HR12345HR678 is written as 12345HR678.
    // The importer's empty number is left out of the file without being listed as missing.
    request.cursor(gdsanhead).assign({{gdsanhead.consignee.ctycode.name, "XX"},
                                      {gdsanhead.consignee.tin.name, "HR12345HR678"},
                                      {gdsanhead.expimp.tin.name, ""}});
    const QString missing = "- skupina\r\n- ADR klasa\r\n- država proizvođača\r\n- država korisnika/primatelja\r\n";
    script().expectMessage(missing);
    script().expectMessage(missing); // once by the writer, once more for whoever asked for the file
    // U+0001 is not allowed in XML 1.0, so it is dropped, while the angle brackets survive by
    // escaping. This one call writes the file and uses up both expected messages; the checks below
    // only read.
    EXPECT_EQ(written("string(//posiljka//naziv[1])"), "Arsen <99%>");
    EXPECT_EQ(read("string(//korisnik/oib)"), "12345HR678");
    // An unknown country leaves its element out altogether, whereas an empty skupina is still
    // written as an element.
    EXPECT_EQ(read("count(//korisnik/drzava)"), "0");
    EXPECT_EQ(read("count(//uvoznik/oib)"), "0");
    EXPECT_EQ(read("count(//skupina)"), "1");
}

TEST_F(SanitaryRequests, ARequestWithoutAKindOrNeverSavedIsNeitherWrittenNorSent) {
    script().expectMessage("Vrsta zahtjeva");
    EXPECT_TRUE(request.genXml().isEmpty());
    complete("SANHR");
    script().expectMessage("Snimite ga");
    EXPECT_FALSE(request.gsiSubmit());
    // The request has been filled but never saved at the first submission. Here it is saved with
    // its kind cleared, so the refusal is for the kind and no longer for the missing save.
    request.cursor().set(gdsanhead.doctype, QString());
    ASSERT_TRUE(request.dataSave());
    script().expectMessage("Vrsta zahtjeva");
    EXPECT_FALSE(request.gsiSubmit());
}

TEST_F(SanitaryRequests, ValidationFailsOnBrokenTextBrokenLayoutAndAMissingSchema) {
    complete("SANHR");
    const QString text = decodeXml(request.genXml());
    EXPECT_EQ(gsiValidate(text).code, 0);
    writeFile("zahtjev.xml", request.genXml());
    // With true as second argument the first one is the path of a file, here the UTF-16 one, and
    // not the XML text itself.
    EXPECT_EQ(gsiValidate("zahtjev.xml", true).code, 0);
    EXPECT_NE(gsiValidate("<predmeti>").code, 0);
    // Amounts take a decimal comma, so 1250.50 breaks the layout. The replacement works only while
    // the filled request carries 1250,50; with another amount the text would stay valid and the
    // check would fail.
    const GsiValidation layout = gsiValidate(QString(text).replace("<kolicina>1250,50", "<kolicina>1250.50"));
    EXPECT_NE(layout.code, 0);
    EXPECT_THAT(layout.reason, Holds("kolicina"));
    // Comes last because the setting stays changed, and later validations in this test would look
    // for the same absent schema. The reason has to name the file.
    setSetting("gsi.schema", "nema.xsd");
    EXPECT_THAT(gsiValidate(text).reason, Holds("nema.xsd"));
}

// The base has already added the record when this constructor runs. The account is stored with
// trailing spaces and a sealed password, while the service expects the plain pair, so an accepted
// submission depends on both being undone.
struct Submission : SanitaryRequests {
    Submission() {
        errorLog::start("vestar-errors.log");
        service.writeSettings();
        service.user = "spediter";
        service.password = password;
        app().company.gsiusr = "spediter  ";
        app().company.row.set("gsipwd", seal(password));
        app().company.gsitestmode = true;
        complete("SANHR");
        EXPECT_TRUE(request.dataSave());
    }

    // Reads the database and not the cursor, so it shows what was really kept. It takes the first
    // row without a condition, which suits tests with a single saved request.
    QString stored() { return select(gdsanhead).rows(db()).value(0)[gdsanhead.gsirefnum]; }
    // Appends a letter, so each call differs from the one before. The place is among the data that
    // SANHR writes, which makes the request count as changed.
    void changeAndSave() {
        request.cursor(gdsanhead).set(gdsanhead.docplace, request.cursor(gdsanhead)[gdsanhead.docplace] + "X");
        ASSERT_TRUE(request.dataSave());
    }

    const QString password = "Tajna-lozinka-77";
    sandbox::Credentials credentials{"credentials"};
    SanitaryService service{credentials};
};

TEST_F(Submission, AnAcceptedRequestKeepsItsNumber) {
    const std::optional<GsiAnswer> answer = request.gsiSubmit();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->imagreske);
    EXPECT_EQ(stored(), "GSI-000001");
    ASSERT_EQ(service.received.size(), 1);
    EXPECT_EQ(service.received[0].path, SanitaryService::testPath);
    // What is sent is UTF-8, unlike the UTF-16 file that genXml() gives.
    EXPECT_THAT(service.received[0].body, Holds(QByteArray("encoding=\"utf-8\"")));
    EXPECT_TRUE(script().noticed("test server"));

    // A changed request goes again, as a request of its own.
    app().company.gsitestmode = false;
    changeAndSave();
    request.gsiSubmit();
    EXPECT_EQ(service.received[1].path, SanitaryService::productionPath);
    EXPECT_EQ(stored(), "GSI-000002");
}

// A registered request goes again only when what its kind writes was changed: of any other field the operator hears
// that the inspectorate has the request as it is, with nothing to mend.
TEST_F(Submission, OnlyAChangeOfWhatTheRequestCarriesRegistersItAgain) {
    // The same change of place is withheld for SANIZ and SANOT but goes for SANHR: the kind
    // decides which fields count.
    const struct {
        const char* kind;
        const Text& field;
        const char* value;
        bool goes;
    } cases[] = {
        {"SANIZ", gdsanhead.docplace, "Sesvete", false},
        {"SANOT", gdsanhead.docplace, "Sesvete", false},
        {"SANHR", gdsanhead.entrycustoffrefnum, "HR030023", false},
        {"SANHR", gdsanhead.docplace, "Sesvete", true},
    };
    for (const auto& [kind, field, value, goes] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(kind, field.name).toStdString());
        // Each case gets a record of its own, so its first submission registers it and yields a
        // number to compare with. With several rows saved, the number is read from the cursor and
        // not through stored().
        request.dataAdd();
        complete(kind);
        ASSERT_TRUE(request.dataSave());
        ASSERT_TRUE(request.gsiSubmit());
        const QString first = request.cursor(gdsanhead)[gdsanhead.gsirefnum];
        const qsizetype received = service.received.size();

        request.cursor(gdsanhead).set(field, value);
        ASSERT_TRUE(request.dataSave());
        if (!goes)
            script().expectMessage("nisu dio zahtjeva");
        const std::optional<GsiAnswer> answer = request.gsiSubmit();
        ASSERT_TRUE(answer);
        EXPECT_EQ(service.received.size(), received + (goes ? 1 : 0));
        EXPECT_EQ(answer->withheld, !goes);
        if (goes)
            EXPECT_NE(request.cursor(gdsanhead)[gdsanhead.gsirefnum], first);
        else
            EXPECT_THAT(script().asked.last().text, testing::Not(Holds("ispravite")));
    }
}

TEST_F(Submission, ARefusalListsItsErrorsAndKeepsTheEarlierNumber) {
    request.gsiSubmit();
    changeAndSave();
    service.answer = SanitaryService::Answer::Refuse;
    script().expectMessage("(E101) Nepoznat tarifni broj\r(E205) Uvoznik nije upisan u registar\r");
    const std::optional<GsiAnswer> answer = request.gsiSubmit();
    // A refusal with listed errors still counts as an answer, marked by imagreske; the optional is
    // empty when the service fails or stays silent.
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->imagreske);
    EXPECT_EQ(answer->listagresaka.size(), 2);
    EXPECT_EQ(stored(), "GSI-000001");
}

// Only an answer that says why the inspectorate took nothing puts the request back; a server's error may come after
// the request was registered, so the next press asks before the same request goes again.
TEST_F(Submission, OnlyARefusalWithItsReasonPutsTheRequestBack) {
    service.user = "netko";
    script().expectMessage("Sanitarna inspekcija nije primila zahtjev: Neispravan korisnik ili lozinka (401).");
    EXPECT_FALSE(request.gsiSubmit());
    service.user = "spediter";
    request.gsiSubmit();
    // The count includes the 401 attempt. That one used up no number, so the accepted request gets
    // the first.
    EXPECT_EQ(service.received.size(), 2) << "a refused request goes again unasked";
    EXPECT_EQ(stored(), "GSI-000001");

    changeAndSave();
    service.answer = SanitaryService::Answer::Fail;
    script().expectMessage("Sanitarna inspekcija javila je pogrešku (500)");
    EXPECT_FALSE(request.gsiSubmit());
    ASSERT_EQ(service.received.size(), 3);
    service.answer = SanitaryService::Answer::Accept;
    script().answer("nije zaprimila", "Ne");
    request.gsiSubmit();
    EXPECT_EQ(service.received.size(), 3) << "nothing goes unasked after a server's error";
    script().answer("nije zaprimila", "Da");
    request.gsiSubmit();
    ASSERT_EQ(service.received.size(), 4);
    // After the operator confirms, the body that met the server's error goes again byte for byte.
    EXPECT_EQ(service.received[3].body, service.received[2].body);
    EXPECT_EQ(stored(), "GSI-000002");
}

// A page, an empty JSON body or a SOAP fault without its text says nothing of what the inspectorate registered: the
// request stays as one that may have reached it, and the next press asks first.
TEST_F(Submission, AnAnswerWithoutAReasonKeepsTheRequestAsOneThatMayHaveReachedTheInspectorate) {
    const struct {
        int status;
        QByteArray body;
    } cases[] = {
        {400, "{}"},
        {400, R"({"Message":null})"},
        {404, "<html><body><h1>Not Found</h1></body></html>"},
        {302, "<html><body>Moved</body></html>"},
        {400, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
              "<faultcode>soap:Client</faultcode></soap:Fault></soap:Body></soap:Envelope>"},
    };
    for (const auto& [status, body] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(status).arg(QString::fromUtf8(body)).toStdString());
        changeAndSave();
        service.answer = SanitaryService::Answer::Given;
        service.given = body;
        service.givenStatus = status;
        // Taken before the press, so it is also the index of the message that fails. Each case
        // adds two: the failed one and its confirmed repeat, which also settles the request for
        // the next case.
        const qsizetype received = service.received.size();
        script().expectMessage(QString("Sanitarna inspekcija javila je pogrešku (%1)").arg(status));
        EXPECT_FALSE(request.gsiSubmit());
        ASSERT_EQ(service.received.size(), received + 1);
        service.answer = SanitaryService::Answer::Accept;
        script().answer("nije zaprimila", "Ne");
        request.gsiSubmit();
        EXPECT_EQ(service.received.size(), received + 1) << "nothing goes unasked after an answer without a reason";
        script().answer("nije zaprimila", "Da");
        request.gsiSubmit();
        ASSERT_EQ(service.received.size(), received + 2);
        EXPECT_EQ(service.received.last().body, service.received[received].body);
    }
}

TEST_F(Submission, NoAnswerChangesNothing) {

    // Silence: the time limit ends the wait, during which the window goes on painting.
    service.answer = SanitaryService::Answer::Silent;
    setSetting("gsi.timelimit", "1");
    int ticks = 0;
    QTimer painter;
    // A QTimer fires only while an event loop runs, so more than five ticks at 50 ms show that the
    // wait kept handling events for over a quarter of a second. A blocking wait would give none.
    QObject::connect(&painter, &QTimer::timeout, [&] { ++ticks; });
    painter.start(50);
    expectLoggedError("");
    EXPECT_FALSE(request.gsiSubmit());
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(stored(), "");
    EXPECT_THAT(readFile(errorLog::path()), testing::Not(Holds(password.toUtf8())));
}

// What went is on record before it leaves: when no answer came, as after a workstation killed while it waited, the
// request goes again only as it went, and only when the operator says that the inspectorate never got it.
TEST_F(Submission, ARequestThatMayHaveArrivedGoesAgainOnlyAsItWent) {
    service.answer = SanitaryService::Answer::Silent;
    setSetting("gsi.timelimit", "1");
    expectLoggedError("");
    EXPECT_FALSE(request.gsiSubmit());
    ASSERT_EQ(service.received.size(), 1);

    service.answer = SanitaryService::Answer::Accept;
    // The change is saved after the first message went out. The repeat below must still equal the
    // first body, which shows that the kept message is sent and not one written anew.
    changeAndSave();
    script().expectMessage("Sanitarna inspekcija još nije odgovorila na poruku SAN");
    const std::optional<GsiAnswer> withheld = request.gsiSubmit();
    ASSERT_TRUE(withheld);
    EXPECT_TRUE(withheld->withheld);
    EXPECT_EQ(service.received.size(), 1);

    script().answer("nije zaprimila", "Da");
    request.gsiSubmit();
    ASSERT_EQ(service.received.size(), 2);
    EXPECT_EQ(service.received[1].body, service.received[0].body);
    EXPECT_EQ(stored(), "GSI-000001");
}

TEST_F(Submission, NothingIsSentWithoutAClientOrWithMissingData) {
    setSetting("gsi.host", "");
    expectLoggedError("gsi.host");
    EXPECT_FALSE(request.gsiSubmit());
    EXPECT_TRUE(service.received.isEmpty());

    // Puts the host back; otherwise the second half would stop at the same logged error before
    // reaching the check for missing data.
    service.writeSettings();
    request.cursor(gdsanhead).set(gdsanhead.arrivaldate, QDate());
    script().expectMessage("- datum prispjeća pošiljke");
    script().expectMessage("- datum prispjeća pošiljke");
    EXPECT_FALSE(request.gsiSubmit());
    EXPECT_TRUE(service.received.isEmpty());
}

// Without a record of what went, nothing goes.
TEST_F(Submission, ARequestDeletedMeanwhileIsNotSent) {
    // Removes the row behind the model's back: the cursor still holds the request, but there is
    // nothing left to record the message on. The outcome is a withheld answer and not an empty
    // one.
    deleteRows(db(), gdsanhead, equals(gdsanhead.uq_id, request.cursor()[gdsanhead.uq_id]));
    expectLoggedError("obrisao");
    script().expectMessage("Zahtjev nije poslan.\nZahtjev je u međuvremenu obrisao drugi korisnik.");
    const std::optional<GsiAnswer> answer = request.gsiSubmit();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->withheld);
    EXPECT_TRUE(service.received.isEmpty());
}

TEST_F(Submission, TheAccountReachesTheServiceTrimmedAndUnsealed) {
    request.gsiSubmit();
    ASSERT_EQ(service.received.size(), 1);
    // Basic authentication is the Base64 of user, colon and password, so a left-over space or a
    // still sealed password would change the whole value.
    EXPECT_EQ(service.received[0].authorization, "Basic " + ("spediter:" + password).toUtf8().toBase64());
}

} // namespace
} // namespace vestar
