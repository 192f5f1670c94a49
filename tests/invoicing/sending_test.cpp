#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/tree/task.h"
#include "invoicing/einvoice/client.h"
#include "invoicing/einvoice/document.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/jirs_in_hand.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/sending.h"
#include "invoicing/invoices/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"
#include "platform/xml/xml_document.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/tax/tax_service.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/server_ends.h"
#include "support/test_support.h"
#include "support/workstation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vestar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The tax authority's refusal of an invoice, with its reason.
const sandbox::Reply fiscalRefusal{
    R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
    R"(<tns:RacunOdgovor xmlns:tns="http://porezna.example/fin/2012/types/f73"><tns:Greske><tns:Greska>)"
    R"(<tns:SifraGreske>s005</tns:SifraGreske><tns:PorukaGreske>OIB nije ispravan</tns:PorukaGreske>)"
    R"(</tns:Greska></tns:Greske></tns:RacunOdgovor></soap:Body></soap:Envelope>)"};

/// A cash invoice of the sample office, and the services that it goes to, with a second workstation beside.
struct Sending : BothEngines {
    void prepare() override {
        openOffice(location());
        newInvoice();
    }

    void openOffice(const QString& at) {
        customs.reset();
        office.reset();
        office.emplace(OfficeOptions{.location = at});
        customs.emplace(*office);
        tax.emplace(credentials);
        tax->writeSettings();
        einvoices.emplace(credentials);
        einvoices->writeSettings();
        atTheCashDesk();
    }

    /// The program ends and starts again on the same workstation.
    void restart() {
        office->restart();
        atTheCashDesk();
    }

    /// The premises and the device that number the invoices.
    static void atTheCashDesk() {
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }

    /// Opens the office anew under a login of its own, which the test can refuse as a server that is down.
    void underOwnLogin() {
        admin = open();
        login.emplace(*admin, location());
        openOffice(login->location());
    }

    /// Another one, which the services have not seen yet.
    void newInvoice() {
        tax->received.clear();
        einvoices->received.clear();
        einvoices->documents.clear();
        invoice = storeInvoice("GOT",
                               {{{invitem.amounts.tekst, QString("Carinsko posredovanje")},
                                 {invitem.amounts.iznbp, 10_d},
                                 {invitem.amounts.por_stopa, 25_d}}},
                               {{invhead.fispaycode, QString("G")}});
        number = invoice[invhead.docrefnum];
    }

    Record stored() const { return select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value(); }
    Record key() const { return {{invhead.uq_id.name, invoice[invhead.uq_id]}}; }

    /// A second workstation that does the job and is killed when `step` arrives at a service: the name of a
    /// request, or "answered", when it has had the answer to its request but the test holds the invoice, so that it
    /// cannot store it.
    void killAt(const QString& job, const QString& step) {
        Workstation workstation(*office, {job, number});
        std::optional<Transaction> holding;
        const auto arriving = [&](const QString& request) {
            if (request == step) {
                workstation.kill();
            } else if (step == "answered" && (request == "RacunZahtjev" || request == "/eracun/slanje")) {
                holding.emplace(db());
                lockRows(db(), invhead, equals(invhead.uq_id, invoice[invhead.uq_id]));
            }
        };
        tax->arriving = arriving;
        einvoices->arriving = [&](const QByteArray& path) { arriving(QString::fromUtf8(path)); };
        QElapsedTimer answered;
        workstation.runUntil([&] {
            if (holding && !answered.isValid())
                answered.start();
            return answered.isValid() && answered.elapsed() > 1500;
        });
        workstation.kill();
        workstation.waitForFinished();
        holding.reset();
        tax->arriving = {};
        einvoices->arriving = {};
    }

    /// As if the lease had passed since every claim was taken.
    static void letClaimsRunOut() {
        updateRows(db(), invsending, {{invsending.claimedat, QDateTime(QDate(2000, 1, 1), QTime(0, 0))}},
                   !isBlank(invsending.token));
    }

    /// Another workstation's change of the invoice's line to a net of 20, 25.00 with its tax.
    QString changeLine() const { return changeFirstLine(invoice[invhead.uq_id], 20); }

    QString deleteInvoice() const {
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        return model.dataDelete(invhead, key()) ? QString() : model.lastError();
    }

    /// The totals that the tax authority got, and those of the e-invoices that the service holds.
    QStringList fiscalTotals() const {
        QStringList totals;
        for (const auto& request : tax->received)
            totals << XmlDocument::fromBytes(request.envelope).find("Racun").text("IznosUkupno");
        return totals;
    }
    QStringList eInvoiceTotals() const {
        QStringList totals;
        for (const QByteArray& document : einvoices->documents)
            totals << XmlDocument::fromBytes(document).find("Invoice").text("LegalMonetaryTotal/TaxInclusiveAmount");
        return totals;
    }

    /// "NakDost ZastKod" of each invoice that the tax authority got.
    QStringList fiscalRequests() const {
        QStringList sent;
        for (const auto& request : tax->received) {
            const XmlElement racun = XmlDocument::fromBytes(request.envelope).find("Racun");
            sent << racun.text("NakDost") + " " + racun.text("ZastKod");
        }
        return sent;
    }

    sandbox::Credentials credentials{"credentials"};
    /// Where the office works under a login of its own, which outlives it.
    std::unique_ptr<Database> admin;
    std::optional<OwnLogin> login;
    std::optional<Office> office;
    std::optional<Customs> customs;
    std::optional<sandbox::TaxService> tax;
    std::optional<sandbox::EInvoiceService> einvoices;
    Record invoice;
    QString number;
};
ON_BOTH_ENGINES(Sending);

// Whatever the moment of the kill, the authority gets one record of the invoice, and the invoice keeps the code that
// the record carries. A JIR that came before the kill is the one that the killed workstation's next press or next
// start stores, and the record goes no more; otherwise it goes again as a late delivery once it may have left. The
// killed run's claim is its next run's at once, while the lease still runs, and that run waits for nobody.
TEST_P(Sending, AFiscalisationKilledAtAnyStepIsFinishedWithTheJirThatCameOrALateDeliveryOfTheSameRecord) {
    const struct {
        const char* step;
        const char* then; ///< the job of the killed workstation started again
        bool afterTheLease;
        bool left;
        bool late; ///< the record goes again, as a late delivery
    } steps[] = {{"EchoRequest", "fiscalise", false, false, false}, {"RacunZahtjev", "fiscalise", false, true, true},
                 {"answered", "fiscalise", false, true, false},     {"answered", "start", false, true, false},
                 {"RacunZahtjev", "fiscalise", true, true, true},   {"answered", "start", true, true, false}};
    for (const auto& [step, then, afterTheLease, left, late] : steps) {
        SCOPED_TRACE(QString("%1, then %2%3").arg(step, then, afterTheLease ? " after the lease" : "").toStdString());
        newInvoice();
        tax->jirs.clear();
        killAt("fiscalise", step);
        if (afterTheLease)
            letClaimsRunOut();
        const Record killed = stored();
        EXPECT_EQ(killed[invhead.fisjir], "");
        EXPECT_EQ(QString(killed[invhead.fisseccode]).size(), left ? 32 : 0);
        EXPECT_EQ(killed[invhead.docislocked], left);
        {
            // Once nobody sends it, it shows that it awaits late delivery, and it cannot be deleted, so its number is
            // never given again. For this workstation, the killed one's claim runs until its lease has run out.
            const Screen list = office->open("Računi").select("Račun br.", number);
            const Screen editor = list.press("cmdedit").page("Ostalo");
            EXPECT_EQ(editor.checked("fisdelayeddelivery"), left && afterTheLease);
            EXPECT_EQ(stored()[invhead.fisdelayeddelivery], left && afterTheLease);
            editor.close();
            list.close();
        }
        if (left) {
            EXPECT_EQ(deleteInvoice(), "Račun je zaključan, pa se više ne može mijenjati.");
        }

        QElapsedTimer waited;
        waited.start();
        Workstation again(*office, {then, number});
        EXPECT_TRUE(again.finish()) << again.log();
        EXPECT_THAT(again.log(), testing::Not(testing::HasSubstr("drugoj radnoj stanici")));
        EXPECT_LT(waited.elapsed(), 20'000);
        const Record done = stored();
        const QString code = done[invhead.fisseccode];
        QStringList records{"false " + code};
        if (late)
            records << "true " + code;
        EXPECT_EQ(fiscalRequests(), records);
        ASSERT_EQ(tax->jirs.size(), records.size());
        EXPECT_EQ(done[invhead.fisjir], tax->jirs.last());
        // As the record of that JIR is.
        EXPECT_EQ(done[invhead.fisdelayeddelivery], late);
    }
}

// A claim's age is told by the database's clock, so the second cashier's clock ten minutes ahead takes no claim that
// still runs.
TEST_P(Sending, OfTwoCashiersWhoFiscaliseOneInvoiceAtOnceOnlyOneSendsItWhateverTheirClocksSay) {
    for (const int ahead : {0, 600}) {
        SCOPED_TRACE(ahead);
        newInvoice();
        tax->answerAfter = 4s;
        Workstation other(*office, {"fiscalise", number});
        other.runUntil([&] { return !tax->received.isEmpty(); });

        // This one waits for the other's JIR, and then shows it.
        setNow(QDateTime::currentDateTime().addSecs(ahead));
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        EXPECT_TRUE(model.doFiskal(false));
        EXPECT_TRUE(script().noticed(
            QString("Račun %1 upravo se fiskalizira na drugoj radnoj stanici. Čeka se njegov JIR.").arg(number)));
        EXPECT_EQ(QString(model.cursor(invhead)[invhead.fisjir]).size(), 36);
        EXPECT_TRUE(other.finish()) << other.log();
        EXPECT_EQ(tax->received.size(), 1);
        EXPECT_EQ(stored()[invhead.fisjir], other.reported("jir").value(0));
        EXPECT_EQ(model.cursor(invhead)[invhead.fisjir], stored()[invhead.fisjir]);

        // Once the JIR is stored, pressing again sends nothing.
        fiscaliseStoredInvoice(key(), false);
        EXPECT_EQ(tax->received.size(), 1);
    }
}

// While another workstation has the invoice claimed and its request has not left yet, nobody changes what leaves.
TEST_P(Sending, AClaimedInvoiceCanBeNeitherChangedNorDeleted) {
    const struct {
        const char* change;
        QString (Sending::*made)() const;
    } changes[] = {{"line", &Sending::changeLine}, {"delete", &Sending::deleteInvoice}};
    for (const auto& [change, made] : changes) {
        SCOPED_TRACE(change);
        newInvoice();
        QStringList refusals;
        tax->arriving = [&](const QString& request) {
            if (request == "EchoRequest" && refusals.isEmpty())
                refusals << (this->*made)();
        };
        Workstation other(*office, {"fiscalise", number});
        EXPECT_TRUE(other.finish()) << other.log();
        tax->arriving = {};
        EXPECT_THAT(refusals, ElementsAre("Račun upravo šalje druga radna stanica, pa se sada ne može mijenjati ni "
                                          "brisati. Pokušajte ponovo kada ga pošalje."));
        EXPECT_THAT(fiscalTotals(), ElementsAre("12.50"));
        EXPECT_EQ(stored()[invhead.totals.totalamount], 12.50_d);
    }
}

// A model that read the invoice before another workstation changed it sends what is stored, and then shows it.
TEST_P(Sending, WhatLeavesIsTheInvoiceAsItIsStoredNotAsAModelReadIt) {
    const struct {
        const char* service;
        std::function<void(InvoiceModel&)> send;
        QStringList (Sending::*totals)() const;
    } services[] = {{"fiscal", [](InvoiceModel& model) { model.doFiskal(false); }, &Sending::fiscalTotals},
                    {"einvoice", [](InvoiceModel& model) { model.sendEInvoice(); }, &Sending::eInvoiceTotals}};
    for (const auto& [service, send, totals] : services) {
        SCOPED_TRACE(service);
        newInvoice();
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        ASSERT_EQ(changeLine(), "");
        send(model);
        EXPECT_THAT((this->*totals)(), ElementsAre("25.00"));
        EXPECT_EQ(model.cursor(invhead)[invhead.totals.totalamount], 25_d);
        EXPECT_EQ(model.cursor(invitem)[invitem.amounts.iznbp], 20_d);
    }
}

// A model that holds an unsaved change of the invoice keeps it, with the version that it read, through a send, and
// shows what the service gave.
TEST_P(Sending, AChangeThatAModelHoldsStaysThroughASend) {
    const struct {
        const char* service;
        std::function<void(InvoiceModel&)> send;
        const Text& id;
    } services[] = {{"fiscal", [](InvoiceModel& model) { model.doFiskal(false); }, invhead.fisjir},
                    {"einvoice", [](InvoiceModel& model) { model.sendEInvoice(); }, invhead.einvoiceid}};
    for (const auto& [service, send, id] : services) {
        SCOPED_TRACE(service);
        newInvoice();
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        Cursor& head = model.cursor(invhead);
        const qint64 version = head[invhead.docversion];
        head.set(invhead.goodsdesc, "Još nije snimljeno");
        send(model);
        ASSERT_FALSE(isEmpty(stored()[id]));
        EXPECT_EQ(head[id], stored()[id]);
        EXPECT_EQ(head[invhead.goodsdesc], "Još nije snimljeno");
        EXPECT_EQ(head.state(), RowState::Changed);
        EXPECT_EQ(head[invhead.docversion], version);
    }
}

// The first cashier's claim runs out while the answer is on its way, and a second cashier sends the invoice and stores
// what comes back: that JIR or e-invoice id has been shown and printed, so the late answer leaves it, and the first
// cashier is shown it too.
TEST_P(Sending, AnAnswerThatComesAfterAnotherWorkstationsLeavesWhatThatOneStoredAndShowsIt) {
    const struct {
        const char* service;
        QString request;
        std::function<void(InvoiceModel&)> send;
        const Text& id;
        QString shown; ///< what the first cashier is shown, before the id
    } services[] = {{"fiscal", "RacunZahtjev", [](InvoiceModel& model) { model.doFiskal(false); }, invhead.fisjir,
                     "u međuvremenu je fiskalizirala druga radna stanica.\nJIR: "},
                    {"einvoice", "/eracun/slanje", [](InvoiceModel& model) { model.sendEInvoice(); },
                     invhead.einvoiceid, "već je poslan kao eRačun "}};
    for (const auto& [service, request, send, id, shown] : services) {
        SCOPED_TRACE(service);
        newInvoice();
        DataSession session;
        InvoiceModel slow(session, invoiceSources());
        ASSERT_TRUE(slow.dataRead(invhead, key()));

        bool overtaken = false;
        QString storedFirst;
        const auto arriving = [&](const QString& arrived) {
            if (arrived != request || std::exchange(overtaken, true))
                return;
            letClaimsRunOut();
            // The service has not answered the first request yet, so the second cashier is told that it never got it.
            if (service == QString("einvoice"))
                script().answer("nije zaprimio", " Da ");
            DataSession elsewhere;
            InvoiceModel other(elsewhere, invoiceSources());
            ASSERT_TRUE(other.dataRead(invhead, key()));
            send(other);
            storedFirst = other.cursor(invhead)[id];
        };
        tax->arriving = arriving;
        einvoices->arriving = [&](const QByteArray& path) { arriving(QString::fromUtf8(path)); };
        send(slow);
        tax->arriving = {};
        einvoices->arriving = {};

        ASSERT_FALSE(storedFirst.isEmpty());
        EXPECT_EQ(stored()[id], storedFirst);
        EXPECT_EQ(slow.cursor(invhead)[id], storedFirst);
        EXPECT_TRUE(script().noticed(QString("Račun %1 %2%3").arg(number, shown, storedFirst)))
            << qPrintable(script().notices.join("\n"));
    }
}

// Another workstation that fiscalises the invoice, or sends it as an e-invoice, while it is open in an editor with a
// change typed locks it: the editor's save is refused in the words of what was stored, with the offer to read the
// invoice again, and the changes given up leave it shown as it is stored, in the list too. A locked invoice offers no
// line to add or correct, and "JIR" only while the invoice still has to go to the tax authority.
TEST_P(Sending, AnInvoiceLockedMeanwhileRefusesTheEditorsChangeWithWhatWasStored) {
    const struct {
        const char* service;
        std::function<void(InvoiceModel&)> send;
        const Text& id;
        QString refusal; ///< before the id
        const char* readAgain;
        const char* shownIn; ///< the control that shows the id, if any
        bool jirOffered;
    } services[] = {{"fiscal", [](InvoiceModel& model) { model.doFiskal(false); }, invhead.fisjir,
                     "Porezna uprava je u međuvremenu upisala JIR ", "Ne", "fisjir", false},
                    {"einvoice", [](InvoiceModel& model) { model.sendEInvoice(); }, invhead.einvoiceid,
                     "Servis eRačuna je u međuvremenu upisao eRačun ", "Da", nullptr, true}};
    for (const auto& [service, send, id, refusal, readAgain, shownIn, jirOffered] : services) {
        SCOPED_TRACE(service);
        newInvoice();
        const Screen list = office->open("Računi").select("Račun br.", number);
        const Screen editor = list.press("cmdedit");
        editor.page("Ostalo").fill("docplace", "Sesvete");
        {
            DataSession elsewhere;
            InvoiceModel other(elsewhere, invoiceSources());
            ASSERT_TRUE(other.dataRead(invhead, key()));
            send(other);
        }
        const QString sent = stored()[id];
        ASSERT_FALSE(sent.isEmpty());
        script().answer(refusal + sent + ".", readAgain);
        editor.key("Ctrl+S");
        EXPECT_EQ(stored()[invhead.docplace], invoice[invhead.docplace]);
        if (QString(readAgain) == "Ne") {
            EXPECT_EQ(editor.text("docplace"), "Sesvete") << "the refused edits stay";
            editor.press("cmdrevert");
        }
        EXPECT_EQ(editor.text("docplace"), invoice[invhead.docplace]);
        EXPECT_TRUE(editor.checked("docislocked"));
        if (shownIn) {
            EXPECT_EQ(editor.text(shownIn), sent);
        }
        EXPECT_FALSE(editor.enabled("cmdsave"));
        EXPECT_EQ(list.cell("Zaključan"), "Da");
        // Neither page of the lines offers a new one, whichever is in sight.
        for (const char* page : {"pgview", "pgedit"})
            EXPECT_FALSE(editor.enabled(QString(page) + "/cmditemnew")) << page;
        EXPECT_FALSE(editor.enabled("cmditemedit"));
        EXPECT_EQ(editor.enabled("cmdfiskal"), jirOffered);

        // The keys of the lines do nothing, as their grey buttons.
        for (const char* key : {"Ctrl+N", "Ctrl+I"}) {
            editor.focus("grid1").key(key);
            EXPECT_EQ(editor.within("pgitem").currentPage(), "Pregled") << key;
            EXPECT_FALSE(editor.enabled("cmdsave")) << key;
        }
        editor.close();
        list.close();
    }
}

// An e-invoice that may have reached the service is asked for by its number before anything is sent again.
TEST_P(Sending, AnEInvoiceKilledAfterItLeftIsFoundByItsNumberAndNotSentAgain) {
    for (const QString step : {"/eracun/slanje", "answered", "/eracun/status-po-broju"}) {
        SCOPED_TRACE(qPrintable(step));
        newInvoice();
        if (step == "/eracun/status-po-broju") {
            // The service kept it and failed, and the press that asks it is killed.
            einvoices->afterKeeping = sandbox::Reply{{}, 502};
            DataSession session;
            InvoiceModel model(session, invoiceSources());
            ASSERT_TRUE(model.dataRead(invhead, key()));
            EXPECT_THROW(model.sendEInvoice(), Error);
        }
        killAt("einvoice", step);
        letClaimsRunOut();
        EXPECT_EQ(stored()[invhead.docislocked], true);
        EXPECT_EQ(stored()[invhead.einvoiceid], "");

        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        model.sendEInvoice();
        EXPECT_EQ(einvoices->documents.size(), 1);
        EXPECT_EQ(einvoices->received.last().path, "/eracun/status-po-broju");
        EXPECT_EQ(einvoices->received.last().fields.value("InvoiceNumber").toString(), number);
        EXPECT_FALSE(isEmpty(stored()[invhead.einvoiceid]));
        EXPECT_EQ(stored()[invhead.einvstat], "30");
    }
}

TEST_P(Sending, AnEInvoiceThatTheServiceNeverGotGoesAgainUnchangedWhenTheOperatorSaysSo) {
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    ASSERT_TRUE(model.dataRead(invhead, key()));
    einvoices->lose = true;
    EXPECT_THROW(model.sendEInvoice(), Error);
    EXPECT_EQ(stored()[invhead.docislocked], true);
    const QByteArray first = select(invsending).columns({invsending.request}).value(db()).text().toUtf8();

    // Not sent again unless the operator says so.
    script().answer("nije zaprimio", " Ne ");
    model.sendEInvoice();
    EXPECT_TRUE(einvoices->documents.isEmpty());
    script().answer("nije zaprimio", " Da ");
    model.sendEInvoice();
    ASSERT_EQ(einvoices->documents.size(), 1);
    EXPECT_EQ(einvoices->documents.first(), first);
    EXPECT_EQ(stored()[invhead.einvoiceid], "812");
}

// The operator leaves the question open past the lease: what another workstation did meanwhile stands, and the
// answer sends nothing.
TEST_P(Sending, AnEInvoiceQuestionAnsweredAfterTheLeaseSendsNothingWhenTheClaimIsNoLongerItsOwn) {
    const struct {
        bool otherSends;
        const char* told;
    } cases[] = {{true, "u međuvremenu je poslala druga radna stanica"}, {false, "pošaljite ga ponovo"}};
    for (const auto& [otherSends, told] : cases) {
        SCOPED_TRACE(otherSends);
        newInvoice();
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        einvoices->lose = true;
        EXPECT_THROW(model.sendEInvoice(), Error);
        einvoices->lose = false;

        bool asked = false;
        script().whenAsked = [&](const Question&) {
            if (std::exchange(asked, true))
                return;
            letClaimsRunOut();
            if (!otherSends)
                return;
            script().answer("nije zaprimio", " Da ");
            DataSession elsewhere;
            InvoiceModel other(elsewhere, invoiceSources());
            ASSERT_TRUE(other.dataRead(invhead, key()));
            other.sendEInvoice();
        };
        script().answer("nije zaprimio", " Da ");
        try {
            model.sendEInvoice();
            ADD_FAILURE() << "sent after the lease";
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(told));
        }
        script().whenAsked = {};
        EXPECT_EQ(einvoices->documents.size(), otherSends ? 1 : 0);

        // Asked again, the operator sends it once.
        if (!otherSends) {
            script().answer("nije zaprimio", " Da ");
            model.sendEInvoice();
            EXPECT_EQ(einvoices->documents.size(), 1);
        }
    }
}

// Only an answer that says that the service did not take the request puts it back. After any other failure once it
// has left, the service may hold it: the invoice stays locked, and the next press asks the service first, instead of
// sending a second record or document.
TEST_P(Sending, OnlyARefusalWithItsReasonPutsARequestBackAndAfterAnyOtherFailureTheNextPressAsksFirst) {
    setSetting("fiscal.timelimit", "1");
    setSetting("einvoice.timelimit", "1");
    const struct {
        const char* answer;
        std::optional<sandbox::Reply> reply; ///< once the service has kept the request; none: a refusal
        bool unanswered = false;             ///< the reason waits for the operator
    } answers[] = {
        {"refusal", std::nullopt},
        // A redirect, which no client follows, and a refusal that gives no reason say nothing of what it holds.
        {"303 with a page", sandbox::Reply{"<html><body>Premješteno</body></html>", 303}, true},
        {"302 with a page", sandbox::Reply{"<html><body>Prijava</body></html>", 302}, true},
        {"400 with {}", sandbox::Reply{"{}", 400}, true},
        {"400 with a null message", sandbox::Reply{R"({"Message":null})", 400}, true},
        {"400 with an envelope without a reason",
         sandbox::Reply{R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body/>)"
                        R"(</soap:Envelope>)",
                        400}},
        {"500", sandbox::Reply{R"({"Message":"Interna pogreška"})", 500}, true},
        {"502", sandbox::Reply{"<html>Bad Gateway</html>", 502}, true},
        {"504", sandbox::Reply{{}, 504}, true},
        {"timeout", sandbox::Reply{.after = 3s}, true},
        {"dropped connection", sandbox::Reply{.manner = sandbox::Reply::Manner::Drop}, true},
    };
    for (const auto& [answer, reply, unanswered] : answers) {
        SCOPED_TRACE(answer);
        const bool mayHaveReached = reply.has_value();

        newInvoice();
        tax->nextReply = reply.value_or(fiscalRefusal);
        if (unanswered)
            script().expectMessage("ERR ");
        fiscaliseStoredInvoice(key(), false);
        const QString code = stored()[invhead.fisseccode];
        EXPECT_EQ(stored()[invhead.docislocked], true);
        EXPECT_EQ(isInterrupted("fiscal", invoice[invhead.cguid]), mayHaveReached);
        fiscaliseStoredInvoice(key(), false);
        EXPECT_THAT(fiscalRequests(), ElementsAre("false " + code, "true " + code));
        EXPECT_EQ(QString(stored()[invhead.fisjir]).size(), 36);

        newInvoice();
        if (mayHaveReached)
            einvoices->afterKeeping = reply;
        else
            einvoices->nextReply = sandbox::Reply{R"({"Message":"Dokument nije ispravan"})", 400};
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        try {
            model.sendEInvoice();
            ADD_FAILURE() << "no failure was told";
        } catch (const Error& error) {
            EXPECT_THAT(error.message(), Holds(mayHaveReached ? "možda je stigao do servisa" : "odbio zahtjev"));
        }
        EXPECT_EQ(stored()[invhead.docislocked], mayHaveReached);
        EXPECT_EQ(isInterrupted("einvoice", invoice[invhead.cguid]), mayHaveReached);
        model.sendEInvoice();
        ASSERT_EQ(einvoices->documents.size(), 1);
        EXPECT_EQ(einvoices->received.last().path,
                  mayHaveReached ? QByteArray("/eracun/status-po-broju") : QByteArray("/eracun/slanje"));
        EXPECT_FALSE(isEmpty(stored()[invhead.einvoiceid]));
    }
}

// The service keeps a document under the OIB that it came with: after the firm's OIB is corrected, it is still asked
// under that one, and found.
TEST_P(Sending, AnInterruptedEInvoiceIsAskedForUnderTheOibThatItLeftWith) {
    const QString leftWith = app().company.oib;
    einvoices->afterKeeping = sandbox::Reply{{}, 502};
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    ASSERT_TRUE(model.dataRead(invhead, key()));
    EXPECT_THROW(model.sendEInvoice(), Error);

    app().company.oib = "69435151530";
    model.sendEInvoice();
    EXPECT_EQ(einvoices->received.last().path, "/eracun/status-po-broju");
    EXPECT_EQ(einvoices->received.last().fields.value("SupplierID").toString(), leftWith);
    EXPECT_EQ(einvoices->documents.size(), 1);
    EXPECT_EQ(stored()[invhead.einvoiceid], "812");
}

// Numbers begin again each January: the service is asked for this very invoice, and what it holds of another
// invoice of the same number is not taken for it.
TEST_P(Sending, AnInterruptedEInvoiceIsAskedForWithItsDateAndSupplierAndAnotherInvoiceOfItsNumberIsNotTakenForIt) {
    Record lastYears = Record(invoice).merge({{invhead.docdate, today().addYears(-1)}});
    EInvoiceClient client;
    client.url = eInvoiceServiceAddress(true);
    client.send(eInvoiceDocument(lastYears, {invitem.blankRow()}, {}));
    einvoices->documents.clear();

    DataSession session;
    InvoiceModel model(session, invoiceSources());
    ASSERT_TRUE(model.dataRead(invhead, key()));
    einvoices->lose = true;
    EXPECT_THROW(model.sendEInvoice(), Error);

    script().answer("nije zaprimio", " Ne ");
    model.sendEInvoice();
    const QJsonObject asked = einvoices->received.last().fields;
    EXPECT_EQ(asked.value("InvoiceNumber").toString(), number);
    EXPECT_EQ(asked.value("IssueDate").toString(), today().toString(Qt::ISODate));
    EXPECT_EQ(asked.value("SupplierID").toString(), app().company.oib);
    EXPECT_EQ(stored()[invhead.einvoiceid], "");

    // A service that answers by the number alone gives last year's, which the operator is told of.
    for (const auto& [date, amount] : {std::pair{today().addYears(-1), QString("12.50")}, {today(), QString("1.00")}}) {
        einvoices->nextReply = sandbox::Reply{QJsonDocument(QJsonObject{{"ElectronicId", 812},
                                                                        {"StatusId", 30},
                                                                        {"InvoiceNumber", number},
                                                                        {"IssueDate", date.toString(Qt::ISODate)},
                                                                        {"PayableAmount", amount}})
                                                  .toJson()};
        script().answer(
            QString("Pod tim brojem ima drugi račun: od %1 na %2.").arg(date.toString("dd.MM.yyyy."), amount), " Ne ");
        model.sendEInvoice();
        EXPECT_EQ(stored()[invhead.einvoiceid], "");
    }
    script().answer("nije zaprimio", " Da ");
    model.sendEInvoice();
    ASSERT_EQ(einvoices->documents.size(), 1);
    EXPECT_EQ(stored()[invhead.einvoiceid], "813");
}

// The server ends the store of what came back (the claim's end goes with it) once, or each time that it is done again:
// once, the store is done again and stands; each time, nothing is stored and the operator is told what the service
// said and what to do with it, and is never asked to do again what cannot come again.
TEST_P(Sending, WhatTheServiceAnsweredIsStoredWhenTheServerEndsItsStoreAndToldWhenTheStoreNeverStands) {
    if (!onServer())
        GTEST_SKIP() << "SQLite lets one transaction write at a time";
    setSetting("fiscal.timelimit", "1");
    const std::unique_ptr<Database> second = open();
    const sandbox::Reply dropped{.manner = sandbox::Reply::Manner::Drop};
    const QString ended =
        "Poslužitelj baze podataka prekidao je spremanje jer su drugi korisnici u isto vrijeme radili "
        "s istim podacima.";
    enum Outcome { Jir, Refused, Dropped, EInvoice, EInvoiceRefused };
    const struct {
        const char* outcome;
        Outcome kind;
        int ends;
        /// the request stays one that may have reached the service, and nobody holds its claim: a workstation that
        /// holds a JIR that it could not store keeps the claim
        bool interrupted;
        QStringList told; ///< "%code", "%jir", "%id", "%number" and "%said" (what "ERR " told) stand for what came
    } cases[] = {
        {"JIR, ended once", Jir, 1, false, {}},
        {"JIR, ended every time",
         Jir,
         stepAttempts,
         false,
         {"Račun %number je fiskaliziran.\nZaštitni kod: %code\nJIR: %jir\nJIR nije spremljen uz račun.\n" + ended +
          "\nPritisnite JIR ponovno na ovoj radnoj stanici: taj se JIR sprema uz račun ako već nije, a račun se "
          "Poreznoj upravi ne šalje ponovo."}},
        {"refusal, ended once", Refused, 1, false, {}},
        {"refusal, ended every time",
         Refused,
         stepAttempts,
         true,
         {"Dodjela JIR-a računu %number nije uspjela.\ns005: OIB nije ispravan\nTo se nije moglo spremiti uz račun: " +
          ended + "\nRačun se sljedeći put šalje kao naknadna dostava."}},
        {"dropped connection, ended once", Dropped, 1, true, {"ERR %said"}},
        {"dropped connection, ended every time",
         Dropped,
         stepAttempts,
         true,
         {"ERR %said", "Dodjela JIR-a računu %number nije uspjela.\n%said\nTo se nije moglo spremiti uz račun: " +
                           ended + "\nRačun se sljedeći put šalje kao naknadna dostava."}},
        {"e-invoice, ended once", EInvoice, 1, false, {}},
        {"e-invoice, ended every time",
         EInvoice,
         stepAttempts,
         true,
         {"Račun %number poslan je kao eRačun %id. Status eRačuna: 30.\nOdgovor servisa nije se mogao spremiti uz "
          "račun: " +
          ended +
          "\nNe šaljite ga ponovo: sljedeće slanje najprije pita servis za taj eRačun i sprema njegov odgovor."}},
        {"e-invoice refused, ended once",
         EInvoiceRefused,
         1,
         false,
         {"Servis eRačuna je odbio zahtjev (HTTP 400): Dokument nije ispravan"}},
        {"e-invoice refused, ended every time",
         EInvoiceRefused,
         stepAttempts,
         true,
         {"Servis eRačuna je odbio zahtjev (HTTP 400): Dokument nije ispravan\nTo se nije moglo spremiti uz račun: " +
          ended + "\nRačun ostaje zaključan; sljedeće slanje najprije pita servis je li ga primio."}},
    };
    for (const auto& [outcome, kind, ends, interrupted, told] : cases) {
        SCOPED_TRACE(outcome);
        newInvoice();
        const bool fiscal = kind == Jir || kind == Refused || kind == Dropped;
        if (kind == Refused)
            tax->nextReply = fiscalRefusal;
        if (kind == Dropped)
            tax->nextReply = dropped;
        if (kind == EInvoiceRefused)
            einvoices->nextReply = sandbox::Reply{R"({"Message":"Dokument nije ispravan"})", 400};
        for (const QString& message : told)
            script().expectMessage(message.left(message.indexOf('%')).left(20));
        if (kind == EInvoiceRefused)
            expectLoggedError("odbio zahtjev");
        if (ends == stepAttempts) {
            expectLoggedError("sprem");
            if (kind == EInvoiceRefused)
                expectLoggedError("prekinuo je posao");
        }
        const qsizetype askedBefore = script().asked.size();
        {
            // What gives the claim back, which every store of an answer does.
            ServerEnds ending(
                *second, "invsending",
                {.times = ends, .condition = "COALESCE(NEW.token, '') = '' AND COALESCE(OLD.token, '') <> ''"});
            if (fiscal) {
                fiscaliseStoredInvoice(key(), false);
            } else {
                DataSession session;
                InvoiceModel model(session, invoiceSources());
                ASSERT_TRUE(model.dataRead(invhead, key()));
                runGuarded([&] { model.sendEInvoice(); });
            }
            EXPECT_EQ(ending.ended(), ends);
        }

        const Record after = stored();
        const QString jir = fiscal ? QString(after[invhead.fisjir]) : QString();
        QStringList asked;
        for (qsizetype each = askedBefore; each < script().asked.size(); ++each)
            asked << script().asked[each].text;
        const QString said = asked.value(0).startsWith("ERR ") ? asked.value(0).mid(4) : QString();
        const QString givenJir = asked.value(0).section("JIR: ", 1).section('\n', 0, 0);
        const QString givenId = asked.value(0).section("kao eRačun ", 1).section('.', 0, 0);
        QStringList expected;
        for (QString message : told)
            expected << message.replace("%code", QString(after[invhead.fisseccode]))
                            .replace("%jir", givenJir)
                            .replace("%id", givenId)
                            .replace("%said", said)
                            .replace("%number", number);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(isInterrupted(fiscal ? "fiscal" : "einvoice", invoice[invhead.cguid]), interrupted);
        if (kind == Jir) {
            EXPECT_EQ(jir.size(), ends == 1 ? 36 : 0);
            EXPECT_EQ(givenJir.size(), ends == 1 ? 0 : 36);
        }
        if (kind == Jir && ends == stepAttempts) {
            // As it was told: the next press stores the JIR in hand, and the authority is not asked again.
            fiscaliseOnRequest(key(), false);
            EXPECT_EQ(stored()[invhead.fisjir], givenJir);
            EXPECT_EQ(tax->received.size(), 1);
        }
        if (kind == EInvoice) {
            EXPECT_EQ(after[invhead.einvoiceid], ends == 1 ? "812" : "");
            EXPECT_EQ(script().noticed(QString("Račun %1 poslan je kao eRačun 812. Status eRačuna: 30.").arg(number)),
                      ends == 1);
        }
        if (!fiscal) {
            EXPECT_EQ(after[invhead.docislocked], interrupted || kind == EInvoice);
        }
        if (kind == EInvoice && ends == stepAttempts) {
            // As it was told: the next press asks the service, and stores what it holds, sending nothing.
            DataSession session;
            InvoiceModel model(session, invoiceSources());
            ASSERT_TRUE(model.dataRead(invhead, key()));
            model.sendEInvoice();
            EXPECT_EQ(einvoices->documents.size(), 1);
            EXPECT_EQ(stored()[invhead.einvoiceid], givenId);
        }
    }
}

// The store of the JIR loses the answer to its commit, or its connection before the commit: a JIR found stored is the
// one shown, and one not stored is stored again, at once where the server answers, else by the next press, which never
// asks the authority again;
// where the server cannot be asked, the words say only that, a press while it is still down is told so and sends
// nothing, and the next press once it is back finds the JIR as it stands. The authority holds one record of the
// invoice.
TEST_P(Sending, AJirWhoseStoreLostItsAnswerIsFoundAndStoredWithOneRecordAtTheAuthority) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    underOwnLogin();
    const std::unique_ptr<Database> second = open();
    enum Loss { Stored, ClosedAtCommit, ClosedBefore };
    const QString unknown = "a poslužitelj još nije dostupan pa se ne zna jesu li podaci snimljeni.";
    const struct {
        const char* name;
        Loss loss;
        bool unreachable; ///< the server takes no new connection until the first press has ended
        QString told;     ///< by the first press, after the JIR; empty for nothing
        bool storedByTheNext;
    } cases[] = {
        {"stored", Stored, false, {}, false},
        {"closed at its commit", ClosedAtCommit, false, {}, false},
        {"closed before its commit", ClosedBefore, false, {}, false},
        {"stored, the server not to be asked", Stored, true,
         "Veza s bazom podataka prekinuta je upravo pri snimanju, " + unknown, false},
        {"closed at its commit, the server not to be asked", ClosedAtCommit, true,
         "Veza s bazom podataka prekinuta je upravo pri snimanju, " + unknown, true},
    };
    const QString stillDown = "Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude dostupan.";
    const QString next = "\nPritisnite JIR ponovno na ovoj radnoj stanici: taj se JIR sprema uz račun ako već nije, a "
                         "račun se Poreznoj upravi ne šalje ponovo.";
    for (const auto& [name, loss, unreachable, told, storedByTheNext] : cases) {
        SCOPED_TRACE(name);
        newInvoice();
        std::optional<AnswerLoss> lost;
        std::optional<ServerEnds> ends;
        if (loss != Stored)
            ends.emplace(*second, "invsending",
                         Ending{.atCommit = loss == ClosedAtCommit,
                                .condition = "COALESCE(NEW.token, '') = '' AND COALESCE(OLD.token, '') <> ''",
                                .closing = true});
        tax->arriving = [&](const QString& request) {
            if (request != "RacunZahtjev")
                return;
            if (loss == Stored)
                lost.emplace(db(), location());
            if (unreachable)
                login->refuse();
        };
        if (!told.isEmpty()) {
            expectLoggedError("Pritisnite JIR ponovno na ovoj radnoj stanici");
            script().expectMessage(QString("Račun %1 je fiskaliziran.").arg(number));
        }
        if (unreachable)
            expectLoggedError("server closed the connection unexpectedly");
        const Screen list = office->open("Računi").select("Račun br.", number);
        const qsizetype askedBefore = script().asked.size();
        fiscaliseStoredInvoice(key(), false);
        tax->arriving = {};
        QStringList whileDown;
        if (unreachable) {
            // Pressed again while the server is still down, it is told so, and nothing goes to the authority.
            const qsizetype pressedAt = script().asked.size();
            script().expectMessage(stillDown);
            list.press("JIR");
            for (qsizetype each = pressedAt; each < script().asked.size(); ++each)
                whileDown << script().asked[each].text;
            EXPECT_THAT(whileDown, ElementsAre(stillDown));
            EXPECT_EQ(tax->received.size(), 1);
        }
        login->admit();
        EXPECT_EQ(lost && lost->happened(), loss == Stored);
        lost.reset();
        EXPECT_EQ(ends ? ends->ended() : 1, 1);
        ends.reset();

        ASSERT_EQ(tax->received.size(), 1);
        const QString code = stored()[invhead.fisseccode];
        QStringList asked;
        for (qsizetype each = askedBefore; each < script().asked.size() - whileDown.size(); ++each)
            asked << script().asked[each].text;
        QString jir = stored()[invhead.fisjir];
        if (told.isEmpty()) {
            EXPECT_THAT(asked, ElementsAre());
            EXPECT_EQ(jir.size(), 36);
        } else {
            ASSERT_EQ(asked.size(), 1);
            jir = asked[0].section("JIR: ", 1).section('\n', 0, 0);
            EXPECT_EQ(asked[0],
                      QString("Račun %1 je fiskaliziran.\nZaštitni kod: %2\nJIR: %3\n").arg(number, code, jir) + told +
                          next);
        }

        // The next press finds the JIR stored, or stores the one in hand, and the authority is not asked again.
        list.press("JIR");
        EXPECT_EQ(tax->received.size(), 1);
        EXPECT_EQ(stored()[invhead.fisjir], jir);
        EXPECT_EQ(script().noticed(QString("JIR računa %1 spremljen je uz račun.\nJIR: %2").arg(number, jir)),
                  storedByTheNext);
        EXPECT_EQ(script().noticed(QString("Račun %1 već je fiskaliziran.\nJIR: %2").arg(number, jir)),
                  !storedByTheNext);
        EXPECT_FALSE(isInterrupted("fiscal", invoice[invhead.cguid]));
        EXPECT_THAT(fiscalRequests(), ElementsAre("false " + code));
    }
}

// The program is closed while it holds a JIR whose store never stood, or stood with its answer lost while the server
// could not be asked: its next start stores that JIR, or finds it stored, and the invoice shows it; the tax authority
// is asked once in all.
TEST_P(Sending, AJirInHandOutlivesTheProgramAndIsStoredAtTheNextStart) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit or its answer";
    underOwnLogin();
    const std::unique_ptr<Database> second = open();
    const struct {
        const char* name;
        bool stored; ///< the store stood and its answer was lost, else the server closed it before its commit
    } cases[] = {{"closed before its commit", false}, {"stored, the server not to be asked", true}};
    for (const auto& [name, storedFirst] : cases) {
        SCOPED_TRACE(name);
        newInvoice();
        std::optional<AnswerLoss> lost;
        std::optional<ServerEnds> ends;
        if (!storedFirst)
            ends.emplace(*second, "invsending",
                         Ending{.times = stepAttempts,
                                .condition = "COALESCE(NEW.token, '') = '' AND COALESCE(OLD.token, '') <> ''",
                                .closing = true});
        tax->arriving = [&](const QString& request) {
            if (request == "RacunZahtjev" && storedFirst) {
                lost.emplace(db(), location());
                login->refuse();
            }
        };
        expectLoggedError("Pritisnite JIR ponovno na ovoj radnoj stanici");
        if (storedFirst)
            expectLoggedError("server closed the connection unexpectedly");
        script().expectMessage(QString("Račun %1 je fiskaliziran.").arg(number));
        fiscaliseStoredInvoice(key(), false);
        tax->arriving = {};
        const QString jir = script().asked.last().text.section("JIR: ", 1).section('\n', 0, 0);
        ASSERT_EQ(jir.size(), 36);
        EXPECT_EQ(lost && lost->happened(), storedFirst);
        lost.reset();
        ends.reset();
        login->admit();

        restart();
        EXPECT_EQ(stored()[invhead.fisjir], jir);
        const Screen list = office->open("Računi").select("Račun br.", number);
        const Screen editor = list.press("cmdedit").page("Ostalo");
        EXPECT_EQ(editor.text("fisjir"), jir);
        editor.close();
        list.press("JIR");
        EXPECT_TRUE(script().noticed(QString("Račun %1 već je fiskaliziran.\nJIR: %2").arg(number, jir)));
        list.close();
        EXPECT_FALSE(isInterrupted("fiscal", invoice[invhead.cguid]));
        EXPECT_THAT(fiscalRequests(), ElementsAre("false " + QString(stored()[invhead.fisseccode])));
    }
}

// The store of a JIR is closed before its commit each time that it is done again, while the server answers: the
// workstation keeps the JIR and the invoice's claim. Another workstation that presses "JIR" while the claim's lease
// runs waits, is told that the JIR is not stored yet and sends nothing, and the first one's next press stores the JIR
// that it showed: the authority holds one record. Only once the lease has run out does the other send, as a late
// delivery of the same record, and the first one is then shown the JIR that the other stored.
TEST_P(Sending, AWorkstationThatHoldsAJirKeepsTheInvoiceUntilTheJirIsStoredOrItsLeaseHasRunOut) {
    if (!onServer())
        GTEST_SKIP() << "only a server closes a connection";
    setSetting("fiscal.timelimit", "1");
    const std::unique_ptr<Database> second = open();
    for (const bool afterTheLease : {false, true}) {
        SCOPED_TRACE(afterTheLease ? "after the lease" : "while the lease runs");
        newInvoice();
        expectLoggedError("Pritisnite JIR ponovno na ovoj radnoj stanici");
        script().expectMessage(QString("Račun %1 je fiskaliziran.").arg(number));
        {
            ServerEnds closing(*second, "invsending",
                               Ending{.times = stepAttempts,
                                      .condition = "COALESCE(NEW.token, '') = '' AND COALESCE(OLD.token, '') <> ''",
                                      .closing = true});
            fiscaliseStoredInvoice(key(), false);
            EXPECT_EQ(closing.ended(), stepAttempts);
        }
        const QString shown = script().asked.last().text.section("JIR: ", 1).section('\n', 0, 0);
        ASSERT_EQ(shown.size(), 36);
        EXPECT_EQ(stored()[invhead.fisjir], "");
        const QString code = stored()[invhead.fisseccode];
        if (afterTheLease)
            letClaimsRunOut();

        Workstation other(*office, {"fiscalise", number});
        EXPECT_EQ(other.finish(), afterTheLease) << other.log();
        const QString othersJir = other.reported("jir").value(0);
        if (afterTheLease) {
            EXPECT_THAT(fiscalRequests(), ElementsAre("false " + code, "true " + code));
            EXPECT_EQ(stored()[invhead.fisjir], othersJir);
        } else {
            EXPECT_THAT(other.log(), testing::HasSubstr(QString("Račun %1 fiskalizira se na drugoj radnoj stanici, a "
                                                                "njegov JIR još nije spremljen. Pokušajte kasnije.")
                                                            .arg(number)
                                                            .toStdString()));
            EXPECT_THAT(fiscalRequests(), ElementsAre("false " + code));
        }

        fiscaliseOnRequest(key(), false);
        const QString jir = afterTheLease ? othersJir : shown;
        EXPECT_EQ(stored()[invhead.fisjir], jir);
        EXPECT_TRUE(script().noticed(QString(afterTheLease ? "Račun %1 već je fiskaliziran.\nJIR: %2"
                                                           : "JIR računa %1 spremljen je uz račun.\nJIR: %2")
                                         .arg(number, jir)))
            << qPrintable(script().notices.join("\n"));
        EXPECT_FALSE(jirInHand(invoice[invhead.cguid]));
        EXPECT_EQ(tax->received.size(), afterTheLease ? 2 : 1);
        EXPECT_FALSE(isInterrupted("fiscal", invoice[invhead.cguid]));
    }
}

// The commit that keeps the security code, the lock and the request before the request leaves loses its answer: found
// stored, the request leaves, and found not stored, the commit is done again and the request leaves, once either way,
// with the JIR stored and nothing told. Where the server cannot be asked, the operator is told only that, nothing
// leaves, and the next press sends the invoice once: as a late delivery of the same record where the commit stood.
TEST_P(Sending, TheCommitBeforeTheRequestLeavesIsFoundWhereItsAnswerWasLostAndTheRequestLeavesOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    underOwnLogin();
    const std::unique_ptr<Database> second = open();
    const LostCommit losses[] = {
        lostCommits[0], {"closed at its commit", false, false}, lostCommits[1], lostCommits[2], lostCommits[3]};
    for (const LostCommit& how : losses) {
        SCOPED_TRACE(how.name);
        newInvoice();
        const Screen list = office->open("Računi").select("Račun br.", number);
        const QString notSent = how.outcome() + QString("\nRačun %1 nije poslan Poreznoj upravi.").arg(number);
        if (how.leftUnknown()) {
            script().expectMessage(notSent);
            for (const QString& logged : how.logged())
                expectLoggedError(logged);
        }
        const qsizetype askedBefore = script().asked.size();
        {
            CommitLoss loss(db(), *second, location(), invhead.layoutName(), how, *login);
            list.press("JIR");
            EXPECT_TRUE(loss.happened());
        }
        login->admit();
        QStringList asked;
        for (qsizetype each = askedBefore; each < script().asked.size(); ++each)
            asked << script().asked[each].text;
        if (how.leftUnknown()) {
            EXPECT_THAT(asked, ElementsAre(notSent));
            EXPECT_THAT(fiscalRequests(), ElementsAre());
            list.press("JIR");
        } else {
            EXPECT_THAT(asked, ElementsAre());
        }
        const QString code = stored()[invhead.fisseccode];
        EXPECT_EQ(QString(stored()[invhead.fisjir]).size(), 36);
        EXPECT_THAT(fiscalRequests(), ElementsAre((how.stored && how.leftUnknown() ? "true " : "false ") + code));
        list.close();
    }
}

// The store of the e-invoice's answer loses the answer to its commit while the server cannot be asked: the operator is
// told the e-invoice and that it is not known whether its answer is stored, and nothing that says it is not.
TEST_P(Sending, AnEInvoiceAnswerWhoseStoreIsNotKnownToStandIsToldSo) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    underOwnLogin();
    newInvoice();
    std::optional<AnswerLoss> lost;
    einvoices->arriving = [&](const QByteArray& path) {
        if (path != "/eracun/slanje")
            return;
        lost.emplace(db(), location());
        login->refuse();
    };
    expectLoggedError("server closed the connection unexpectedly");
    expectLoggedError("ne zna jesu li podaci snimljeni");
    script().expectMessage(QString("Račun %1 poslan je kao eRačun").arg(number));
    const qsizetype askedBefore = script().asked.size();
    {
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        ASSERT_TRUE(model.dataRead(invhead, key()));
        runGuarded([&] { model.sendEInvoice(); });
    }
    einvoices->arriving = {};
    ASSERT_TRUE(lost && lost->happened());
    lost.reset();
    login->admit();
    ASSERT_EQ(script().asked.size(), askedBefore + 1);
    const QString told = script().asked.last().text;
    const QString id = told.section("kao eRačun ", 1).section('.', 0, 0);
    EXPECT_EQ(told, QString("Račun %1 poslan je kao eRačun %2. Status eRačuna: 30.\n").arg(number, id) +
                        outcomeNotKnown +
                        "\nNe šaljite ga ponovo: sljedeće slanje najprije pita servis za taj eRačun i sprema njegov "
                        "odgovor.");
}

// The file of the JIRs that the workstation holds is damaged, whole or in an entry, while it holds the JIR of an
// invoice whose store never stood. The start tells so once, keeps the file aside as it was and goes on with what is
// whole; nothing that is not whole is stored, and every press fiscalises: an invoice that never left as ever, the one
// whose JIR was lost as a late delivery of its same record, told nothing more.
TEST_P(Sending, ADamagedFileOfHeldJirsIsKeptAsideAndStopsNoFiscalisation) {
    const QString held = userDataFolder() + "/jirs_in_hand.json";
    const auto keptAside = [] {
        return QDir(userDataFolder()).entryList({"jirs_in_hand.damaged-*.json"}, QDir::Files, QDir::Name);
    };
    const auto entriesOf = [](const QByteArray& file) {
        return QJsonDocument::fromJson(file).object().value("jirs").toArray();
    };
    /// The first entry changed by `damage`, and beside it, whole, that of another work area.
    const auto damagingTheEntry = [&](const std::function<void(QJsonObject&)>& damage) {
        return [&, damage](const QByteArray& sound) {
            QJsonObject entry = entriesOf(sound)[0].toObject();
            QJsonObject elsewhere = entry;
            elsewhere["workArea"] = "Drugo područje";
            damage(entry);
            return QJsonDocument(QJsonObject{{"jirs", QJsonArray{entry, elsewhere}}}).toJson();
        };
    };
    enum class Damage { None, Whole, Entry };
    const struct {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damaged;
        Damage damage;
    } cases[] = {
        {"sound", [](const QByteArray& sound) { return sound; }, Damage::None},
        {"empty", [](const QByteArray&) { return QByteArray(); }, Damage::Whole},
        {"cut in half", [](const QByteArray& sound) { return sound.left(sound.size() / 2); }, Damage::Whole},
        {"garbage", [](const QByteArray&) { return QByteArray("PK\x03\x04\xff\xfe nije popis", 18); }, Damage::Whole},
        {"a JIR that is a number", damagingTheEntry([](QJsonObject& entry) { entry["jir"] = 12345; }), Damage::Entry},
        {"a JIR not of its form", damagingTheEntry([](QJsonObject& entry) { entry["jir"] = "12345"; }), Damage::Entry},
        {"without its invoice", damagingTheEntry([](QJsonObject& entry) { entry.remove("invoice"); }), Damage::Entry},
        {"without its security code", damagingTheEntry([](QJsonObject& entry) { entry.remove("code"); }),
         Damage::Entry},
    };
    expectLoggedError("pa je preimenovana u");
    for (const auto& [name, damaged, damage] : cases) {
        SCOPED_TRACE(name);
        for (const QString& each : keptAside())
            QFile::remove(userDataFolder() + '/' + each);
        newInvoice();
        killAt("fiscalise", "answered");
        const QString lost = number;
        const QString code = stored()[invhead.fisseccode];
        ASSERT_EQ(code.size(), 32);
        ASSERT_EQ(fiscalRequests(), QStringList{"false " + code});
        // The file stands for that of the killed one's next run in the same work area, which this program is not: for
        // it the killed one's claim runs until its lease has run out.
        letClaimsRunOut();
        const QString killedOnes = QFileInfo(userDataFolder()).dir().filePath("workstation/jirs_in_hand.json");
        QJsonObject entry = entriesOf(readFile(killedOnes))[0].toObject();
        ASSERT_EQ(entry["jir"].toString().size(), 36);
        entry["workArea"] = app().workAreaName;
        ASSERT_TRUE(QFile::remove(killedOnes));
        const QByteArray bad = damaged(QJsonDocument(QJsonObject{{"jirs", QJsonArray{entry}}}).toJson());
        writeFile(held, bad);

        const QString told =
            QString(damage == Damage::Whole
                        ? "Datoteka %1 nije ispravna, pa se JIR-ovi koje ova radna stanica čuva ne mogu pročitati."
                        : "U datoteci %1 neki JIR-ovi koje ova radna stanica čuva nisu potpuni, pa se ne mogu "
                          "pročitati.")
                .arg(held);
        if (damage != Damage::None)
            script().expectMessage(told);
        const qsizetype askedBefore = script().asked.size();
        restart();
        if (damage == Damage::None) {
            EXPECT_EQ(script().asked.size(), askedBefore);
            EXPECT_THAT(keptAside(), ElementsAre());
            EXPECT_EQ(stored()[invhead.fisjir], entry["jir"].toString());
            continue;
        }
        ASSERT_EQ(keptAside().size(), 1);
        const QString aside = userDataFolder() + '/' + keptAside()[0];
        EXPECT_EQ(script().asked.last().text,
                  told + QString(" Datoteka je spremljena kao %1, a rad se nastavlja bez tih JIR-ova.\nRačun čiji je "
                                 "JIR bio među njima, a uz račun još nije spremljen, pri sljedećoj se fiskalizaciji "
                                 "ponovo šalje Poreznoj upravi, kao naknadna dostava istog računa.")
                             .arg(aside));
        EXPECT_EQ(readFile(aside), bad);
        // What is whole stays held, and nothing else.
        if (damage == Damage::Whole)
            EXPECT_FALSE(QFileInfo::exists(held));
        else
            EXPECT_EQ(entriesOf(readFile(held)), QJsonArray{entriesOf(bad)[1]});
        EXPECT_EQ(stored()[invhead.fisjir], "");

        // A file damaged during the work stops no press either.
        newInvoice();
        writeFile(held, bad);
        office->open("Računi").select("Račun br.", number).press("JIR").close();
        EXPECT_EQ(QString(stored()[invhead.fisjir]).size(), 36);
        const QString neverLeft = "false " + QString(stored()[invhead.fisseccode]);
        EXPECT_THAT(fiscalRequests(), ElementsAre(neverLeft));

        writeFile(held, bad);
        const qsizetype askedThen = script().asked.size();
        office->open("Računi").select("Račun br.", lost).press("JIR").close();
        EXPECT_EQ(script().asked.size(), askedThen);
        EXPECT_FALSE(script().noticed(QString("JIR računa %1 spremljen").arg(lost)));
        const Record again = select(invhead).where(equals(invhead.docrefnum, lost)).first(db()).value();
        EXPECT_EQ(again[invhead.fisjir], tax->jirs.last());
        EXPECT_EQ(again[invhead.fisseccode], code);
        EXPECT_EQ(again[invhead.fisdelayeddelivery], true);
        EXPECT_THAT(fiscalRequests(), ElementsAre(neverLeft, "true " + code));
        EXPECT_EQ(keptAside().size(), 3);
    }
}

} // namespace
} // namespace vestar
