#include "inspection/sanitary/submission.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/sender.h"
#include "g2b/exchange/submission.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/request_xml.h"
#include "inspection/sanitary/tables.h"
#include "master/office/tables.h"
#include "platform/crypto/sealed.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/net/https.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

/// Who answers a request, and whose the notices of its submission are.
const QString inspectorate = "Sanitarna inspekcija";

GsiClient preparedClient() {
    const CompanyContext& firm = app().company;
    GsiClient client;
    client.usr = firm.gsiusr.trimmed();
    client.pwd = unseal(firm.row[company.gsipwd]).trimmed();
    client.testmode = firm.gsitestmode;
    notify(client.testmode ? "Zahtjev se šalje na test server" : "Zahtjev se šalje na produkcijski server", 1s);
    client.url = gsiServiceAddress(client.testmode);
    return client;
}

/// Why the inspectorate took nothing, in its own words: the text of its answer, or the fault of an XML one. A page, a
/// JSON body or an empty one gives no reason, and so says nothing of what it registered.
QString refusalReason(const QByteArray& body) {
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.startsWith(u'{') || text.startsWith(u'['))
        return {};
    if (!text.startsWith(u'<'))
        return text.left(200);
    try {
        return XmlDocument::fromBytes(body, "odgovor inspekcije").root().find("Fault/faultstring").text().trimmed();
    } catch (const ParseError&) {
        return {};
    }
}

/// One line for each error that the answer lists: "(E101) Nepoznat tarifni broj"; a refusal that lists none says so,
/// so that it is still kept as a refusal.
QStringList errorLines(const GsiAnswer& answer) {
    QStringList lines;
    for (const GsiAnswer::Entry& entry : answer.listagresaka)
        lines << '(' + entry.kod + ") " + entry.opis;
    if (lines.isEmpty() && answer.imagreske)
        lines << "(inspekcija nije navela pogreške)";
    return lines;
}

QString when(const QDateTime& moment) {
    return displayMoment(moment);
}

Sql ofRequest(const Cursor& head) {
    return equals(gdsanhead.uq_id, head[gdsanhead.uq_id]);
}

// What the submission keeps is no change of the operator's: it leaves the request's version alone, so that an
// editor that holds unsaved changes of the same request can still save them.
void store(const Cursor& head, const Record& values) {
    if (updateRows(db(), gdsanhead, values, ofRequest(head)) == 0)
        throw Error("Zahtjev je u međuvremenu obrisao drugi korisnik.");
}

/// Stores the values, done again where the server ends the store so that another can go on, and only once they stand
/// gives them to the model's row.
void keep(SanitaryModel& model, const Record& values) {
    Cursor& head = model.cursor(gdsanhead);
    inTransaction(db(), [&] { store(head, values); });
    head.acceptValues(values);
}

/// Keeps what the inspectorate answered: the number that it gives, unless it gives none, which must not erase the
/// one that an earlier submission was given; and the errors for which it refused the request.
void keepAnswer(SanitaryModel& model, const GsiAnswer& answer) {
    Record values{{gdsanhead.gsiwait, false},
                  {gdsanhead.gsierrors, answer.imagreske ? errorLines(answer).join('\n') : QString()}};
    if (!answer.idzahtjeva.isEmpty())
        values.set(gdsanhead.gsirefnum, answer.idzahtjeva);
    if (attempt([&] { keep(model, values); }) || answer.idzahtjeva.isEmpty())
        return;
    tell(QString("Zahtjev je registriran kod inspekcije pod brojem %1, ali se taj broj nije mogao spremiti uz "
                 "zahtjev. Upišite ga ručno.")
             .arg(answer.idzahtjeva),
         Question::Icon::Stop);
}

QString kindOf(const Cursor& head) {
    return "SAN " + head[gdsanhead.docrefnum].trimmed();
}

/// The columns that hold the request's last submission.
const DeclaredColumn* const submissionColumns[] = {&gdsanhead.gsisent, &gdsanhead.gsiwait, &gdsanhead.gsidata,
                                                   &gdsanhead.gsiversion, &gdsanhead.gsierrors};

/// The columns of the submission, of a row of the request.
Record submissionOf(const Record& stored) {
    Record submission;
    for (const DeclaredColumn* column : submissionColumns)
        submission.set(column->name, stored.value(column->name));
    return submission;
}

/// The request's last submission, as stored, with the request's kind, version and inspectorate number.
Record storedSubmission(const Cursor& head) {
    QList<Term> columns{gdsanhead.gsirefnum, gdsanhead.docversion, gdsanhead.doctype};
    for (const DeclaredColumn* column : submissionColumns)
        columns << *column;
    const std::optional<Record> stored = select(gdsanhead).columns(columns).where(ofRequest(head)).first(db());
    if (!stored)
        throw Error("Zahtjev je u međuvremenu obrisao drugi korisnik.");
    return *stored;
}

std::optional<LastSent> lastSubmission(const Cursor& head, const Record& stored) {
    if (isEmpty(stored[gdsanhead.gsidata]))
        return std::nullopt;
    const QString number = stored[gdsanhead.gsirefnum].trimmed();
    return LastSent{.stands = stored[gdsanhead.gsiwait] ? LastSent::Stands::MayHaveLeft : LastSent::Stands::Answered,
                    .kind = kindOf(head),
                    .went = stored[gdsanhead.gsisent],
                    .answers = !isEmpty(stored[gdsanhead.gsierrors]) ? "odbijen"
                               : number.isEmpty()                    ? "zaprimljen"
                                                                     : "broj " + number,
                    .document = stored[gdsanhead.gsidata],
                    .content = stored[gdsanhead.gsidata]};
}

/// Told when the request would go to the inspectorate as it went the last time, which it answered: what the
/// inspectorate did with it, whether the request was changed since, and what the operator may do.
void tellUnchanged(const Record& stored, const LastSent& last) {
    const QString errors = stored[gdsanhead.gsierrors].trimmed();
    const QString number = stored[gdsanhead.gsirefnum].trimmed();
    QString text = QString("Zahtjev %1 poslan je sanitarnoj inspekciji %2").arg(last.kind, when(last.went));
    if (!errors.isEmpty())
        text += ", a inspekcija ga je odbila zbog ovih pogrešaka:\n" + errors + '\n';
    else if (!number.isEmpty())
        text += QString(" i registriran pod brojem %1.\n").arg(number);
    else
        text += " i inspekcija ga je zaprimila.\n";

    // Any save of the request or of its items raises its version; what the submission keeps does not.
    if (stored[gdsanhead.gsiversion] == stored[gdsanhead.docversion])
        text += "Zahtjev od tada nije mijenjan.\n";
    else
        text += QString("Promjene snimljene nakon slanja ne mijenjaju ništa od onoga što zahtjev vrste \"%1\" "
                        "sadrži, pa nisu dio zahtjeva i inspekcija ih ne dobiva.\n")
                    .arg(QString::fromUtf8(sanitaryKind(stored[gdsanhead.doctype])->caption));
    text += errors.isEmpty() ? QString("Zahtjev nije ponovno poslan.")
                             : QString("Isti zahtjev ne šalje se ponovno: ispravite ono što inspekcija navodi, "
                                       "snimite zahtjev i pošaljite ga opet.");
    tell(text, Question::Icon::Information, inspectorate);
}

} // namespace

void GsiClient::send(const QByteArray& request) {
    lastHttpStatus = 0;
    lastresp.clear();
    const HttpMessage response =
        httpsPost({.url = url,
                   .body = request,
                   .headers = {{"content-type", "text/xml; charset=utf-8"},
                               {"authorization", "Basic " + (usr + ':' + pwd).toUtf8().toBase64()}},
                   .authoritiesFile = setting("gsi.authorities"),
                   .timeLimit = std::chrono::seconds(settingNumber("gsi.timelimit", 60))});
    lastHttpStatus = response.status();
    lastresp = response.body;
}

GsiAnswer GsiClient::procmsgresp(const QByteArray& body) {
    XmlElement root;
    try {
        root = XmlDocument::fromBytes(body, "odgovor inspekcije").root();
    } catch (const ParseError&) {
        throw Error("Odgovor sanitarne inspekcije nije čitljiv.");
    }
    if (!root.is("odgovor"))
        throw Error("Odgovor sanitarne inspekcije nije čitljiv.");
    GsiAnswer answer{.idzahtjeva = root.text("idzahtjeva"), .imagreske = root.text("imagreske") == "true"};
    for (const XmlElement& entry : root.children("listagresaka/greska"))
        answer.listagresaka.append({entry.text("kod"), entry.text("opis")});
    return answer;
}

QUrl gsiServiceAddress(bool test) {
    return serviceAddress("sanitarne inspekcije", "gsi.host", "gsi.port", 443,
                          test ? "/EAIDEMO/SpedicijaService.asmx" : "/EAIPROD/SpedicijaService.asmx");
}

std::optional<GsiAnswer> submitSanitaryRequest(SanitaryModel& model) {
    const Cursor& head = model.cursor(gdsanhead);
    if (!head.hasRow())
        return std::nullopt;
    if (head.state() == RowState::New) {
        tell(saveFirst, Question::Icon::Stop);
        return std::nullopt;
    }
    // Refused before it leaves: the operator has been told why.
    const auto refusedHere = [] {
        notify(requestRefused);
        return std::nullopt;
    };
    if (!sanitaryKind(head[gdsanhead.doctype])) {
        tell(chooseKindFirst, Question::Icon::Stop);
        return refusedHere();
    }

    const SanitaryXml request = model.writeRequest(SanitaryModel::Encoding::Utf8);
    if (!request.errors.isEmpty()) {
        showErrorList(request.errors);
        return refusedHere();
    }

    QByteArray outgoing = request.data;
    Record before;
    Record stored;
    const MessageRoad road{.service = inspectorate,
                           .title = inspectorate,
                           .standing =
                               [&] {
                                   stored = storedSubmission(head);
                                   Standing standing;
                                   if (std::optional<LastSent> last = lastSubmission(head, stored))
                                       standing.newest << *last;
                                   return standing;
                               },
                           .toldUnchanged = [&](const LastSent& last) { tellUnchanged(stored, last); }};
    GsiClient client;
    try {
        while (true) {
            const Clearance cleared = clearToSend(road, [&] {
                return Pending{kindOf(head), QString::fromUtf8(request.data)};
            });
            if (cleared.leaves == Clearance::Leaves::Nothing)
                return GsiAnswer{.withheld = true};
            try {
                client = preparedClient();
            } catch (const std::exception& error) {
                logError(error);
                return refusedHere();
            }
            before = submissionOf(stored);
            Record going{{gdsanhead.gsisent, now()}, {gdsanhead.gsiwait, true}, {gdsanhead.gsierrors, QString()}};
            outgoing = request.data;
            if (cleared.leaves == Clearance::Leaves::Earlier)
                outgoing = cleared.earlier.document.toUtf8();
            else
                going.set(gdsanhead.gsiversion, head[gdsanhead.docversion]);
            going.set(gdsanhead.gsidata, QString::fromUtf8(outgoing));
            // Whatever may reach the inspectorate is on record before it leaves, unless another press stored a
            // submission since this one decided: then it decides again from what that one sent.
            const Record decidedOn = before;
            const auto unchanged = [&] { return submissionOf(storedSubmission(head)) == decidedOn; };
            const auto storeGoing = [&] { store(head, going); };
            if (storeAsDecided({&gdsanhead, head[gdsanhead.uq_id], unchanged}, storeGoing)) {
                model.cursor(gdsanhead).acceptValues(going);
                break;
            }
        }
    } catch (const std::exception& error) {
        logError(error);
        tell(QString("Zahtjev nije poslan.\n") + error.what(), Question::Icon::Stop);
        return GsiAnswer{.withheld = true};
    }

    // Until the inspectorate has answered or said why it took nothing, it may hold the request.
    bool takenNothing = false;
    std::optional<GsiAnswer> answer;
    try {
        try {
            client.send(outgoing);
        } catch (const Undelivered&) {
            takenNothing = true;
            attempt([&] { keep(model, before); });
            throw;
        }
        if (client.lastHttpStatus != 200) {
            const QString reason = refusalReason(client.lastresp);
            if (saysNotTaken(client.lastHttpStatus, reason)) {
                takenNothing = true;
                attempt([&] { keep(model, before); });
                tell(QString("Sanitarna inspekcija nije primila zahtjev: %1 (%2).")
                         .arg(reason)
                         .arg(client.lastHttpStatus),
                     Question::Icon::Stop);
            } else {
                // A server's error says nothing of what the inspectorate registered: the request stays on record as
                // one that may have reached it, and goes again only as it went, when the operator says so.
                tell(QString("Sanitarna inspekcija javila je pogrešku (%1), pa nije poznato je li zahtjev zaprimila.\n"
                             "Pri sljedećem slanju bit ćete upitani je li ga zaprimila.")
                         .arg(client.lastHttpStatus),
                     Question::Icon::Stop);
            }
        } else {
            answer = GsiClient::procmsgresp(client.lastresp);
            keepAnswer(model, *answer);
        }
    } catch (const std::exception& error) {
        logError(error);
    }

    if (!answer) {
        notify(takenNothing ? requestRefused : requestMayHaveArrived);
    } else if (answer->imagreske) {
        showErrorList(errorLines(*answer).join('\r') + '\r');
        notify(requestRefused);
    } else {
        notify(QString("Zahtjev je poslan sanitarnoj inspekciji %1 i registriran pod brojem %2.")
                   .arg(when(now()), answer->idzahtjeva));
    }
    return answer;
}

} // namespace vestar
