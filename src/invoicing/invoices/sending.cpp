#include "invoicing/invoices/sending.h"

#include "data/database/db.h"
#include "invoicing/invoices/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/program_run.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

namespace vestar {
namespace {

/// The tokens of the claims that this workstation holds now: what it writes on its own claimed invoice while it sends
/// it, such as the lock after printing the e-invoice's PDF, goes through.
QSet<QString>& heldHere() {
    static QSet<QString> tokens;
    return tokens;
}

/// The tokens of the claims that this workstation gave up and could not give back, as while the server was down, or
/// kept, as while it holds an answer that it could not store: its own, which it takes again at once, where another
/// workstation waits for them to run out.
QSet<QString>& notGivenBack() {
    static QSet<QString> tokens;
    return tokens;
}

/// One clock for every workstation: the database's.
QDateTime databaseMoment() {
    const QString name = "moment";
    const QueryResult result = db().query(Sql("SELECT ") + currentMoment(db().dialect()) + Sql(" AS moment"),
                                          {{.name = name, .type = ColumnType::DateTime}});
    const QDateTime moment = result.records().value(0).value(name).dateTime();
    if (!moment.isValid())
        throw Error("Baza podataka nije dala svoje vrijeme.");
    return moment;
}

/// A claim runs while a request can last; one whose moment is that far off, ahead or behind, is over, as its
/// workstation cannot still be sending.
bool isRunning(const Record& sending, const QDateTime& moment) {
    if (isEmpty(sending[invsending.token]) || isEmpty(sending[invsending.claimedat]))
        return false;
    const qint64 age = QDateTime(sending[invsending.claimedat]).secsTo(moment);
    return std::abs(age) < settingNumber("invoice.sendinglease", 300);
}

/// Nobody sends the invoice under the claim now: it has run out, or its workstation's earlier run on this machine has
/// ended, so that the claim is this run's own.
bool nobodySends(const Record& sending, const QDateTime& moment) {
    return !isRunning(sending, moment) || isEndedRunHere(sending[invsending.claimant]);
}

Record noClaim() {
    return {{invsending.claimant, QString()}, {invsending.token, QString()}, {invsending.claimedat, QDateTime()}};
}

/// The field that names what the service made of the invoice: the JIR, or the e-invoice's id.
const Text& answerIdOf(const QString& service) {
    if (service == "fiscal")
        return invhead.fisjir;
    if (service == "einvoice")
        return invhead.einvoiceid;
    throw Error(QString("Nepoznat servis \"%1\".").arg(service));
}

bool sameMoment(const Value& a, const Value& b) {
    return isEmpty(a) ? isEmpty(b) : a == b;
}

} // namespace

QString whyUnstored(const Error& failure) {
    const auto* refused = dynamic_cast<const DatabaseError*>(&failure);
    if (refused && refused->endedForAnother())
        return "Poslužitelj baze podataka prekidao je spremanje jer su drugi korisnici u isto vrijeme radili s istim "
               "podacima.";
    return failure.message();
}

QString toldUnstored(const QString& notStored, const Error& failure) {
    if (leavesOutcomeUnknown(failure))
        return whyUnstored(failure);
    return notStored + ": " + whyUnstored(failure);
}

bool isInterrupted(const QString& service, const QString& invguid) {
    const auto stored = select(invsending)
                            .where(equals(invsending.invguid, invguid) && equals(invsending.service, service))
                            .first(db());
    return stored && !isEmpty((*stored)[invsending.leftat]) && isEmpty((*stored)[invsending.answeredat]) &&
           nobodySends(*stored, databaseMoment());
}

bool isClaimedElsewhere(const QString& invguid) {
    const QList<Record> claims =
        select(invsending).where(equals(invsending.invguid, invguid) && !isBlank(invsending.token)).rows(db());
    if (claims.isEmpty())
        return false;
    const QDateTime moment = databaseMoment();
    return std::ranges::any_of(claims, [&](const Record& claim) {
        return !nobodySends(claim, moment) && !heldHere().contains(claim[invsending.token]) &&
               !notGivenBack().contains(claim[invsending.token]);
    });
}

InvSending::InvSending() : Table("invsending") {
    addIndex({{&invguid, &service}, true});
}

const InvSending invsending;

InvoiceSending::InvoiceSending(const QString& service, const Record& invoice)
    : m_service(service), m_key(invoice[invhead.uq_id]), m_guid(invoice[invhead.cguid]) {}

InvoiceSending::~InvoiceSending() {
    release();
}

Sql InvoiceSending::ofThis() const {
    return equals(invsending.invguid, m_guid) && equals(invsending.service, m_service);
}

Sql InvoiceSending::ofThisClaim() const {
    return ofThis() && equals(invsending.token, m_token);
}

InvoiceSending::Claim InvoiceSending::claim() {
    const QString token = getGuid();
    std::optional<Record> stored;
    Record claim;
    // A claim whose store's outcome is not known may stand: it is this workstation's own to take again.
    notGivenBack().insert(token);
    const bool taken = inTransaction(db(), [&] {
        // The invoice's row is what two claimants meet on, whether or not its sending has a row yet, and what a save
        // of the invoice holds while it asks whether the invoice is claimed.
        if (lockRows(db(), invhead, equals(invhead.uq_id, m_key)) == 0)
            throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
        m_invoice = select(invhead).where(equals(invhead.uq_id, m_key)).first(db()).value();
        m_lines = select(invitem).where(equals(invitem.pcguid, m_guid)).orderBy(invitem.uq_id).rows(db());
        stored = select(invsending).where(ofThis()).first(db());
        const QDateTime moment = databaseMoment();
        if (stored && !nobodySends(*stored, moment) && !notGivenBack().contains((*stored)[invsending.token]))
            return false;
        claim = {{invsending.claimant, thisRun()}, {invsending.token, token}, {invsending.claimedat, moment}};
        if (stored)
            updateRows(db(), invsending, claim, ofThis());
        else
            insertRow(db(), invsending,
                      Record(claim).merge({{invsending.invguid, m_guid}, {invsending.service, m_service}}));
        return true;
    });
    notGivenBack().remove(token);
    if (!taken)
        return Claim::Elsewhere;
    if (stored)
        notGivenBack().remove((*stored)[invsending.token]);
    if (m_held)
        heldHere().remove(m_token);
    m_token = token;
    heldHere().insert(token);
    m_earlier = stored ? invsending.blankRow().merge(*stored) : invsending.blankRow();
    m_sending = Record(m_earlier).merge(claim);
    m_held = true;
    return Claim::Taken;
}

bool InvoiceSending::awaitOther(std::chrono::milliseconds limit) {
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    while (!ended && waited.elapsed() < limit.count()) {
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        const std::optional<Record> stored = select(invsending).where(ofThis()).first(db());
        ended = !stored || nobodySends(*stored, databaseMoment());
    }
    m_invoice = select(invhead).where(equals(invhead.uq_id, m_key)).first(db()).value();
    return ended;
}

void InvoiceSending::showIn(Cursor& head) const {
    head.acceptValues(head.state() == RowState::Unchanged ? m_invoice : invhead.writtenApartOf(m_invoice));
}

bool InvoiceSending::mayHaveReached() const {
    const Value left = m_sending.value(invsending.leftat.name);
    const Value answered = m_sending.value(invsending.answeredat.name);
    return !isEmpty(left) && isEmpty(answered);
}

QByteArray InvoiceSending::earlierRequest() const {
    return m_sending.value(invsending.request.name).text().toUtf8();
}

QDateTime InvoiceSending::earlierLeft() const {
    return m_sending.value(invsending.leftat.name).dateTime();
}

bool InvoiceSending::write(const Record& sending, const Record& fields, bool fieldsAnyway) const {
    const bool ours = m_held && updateRows(db(), invsending, sending, ofThisClaim()) > 0;
    if ((ours || fieldsAnyway) && !fields.isEmpty() &&
        updateRows(db(), invhead, fields, equals(invhead.uq_id, m_key)) == 0)
        throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
    return ours;
}

void InvoiceSending::took(const Record& sending, const Record& fields, bool ours, bool fieldsAnyway) {
    if (ours)
        m_sending.merge(sending);
    if (ours || fieldsAnyway)
        m_invoice.merge(fields);
}

void InvoiceSending::leaving(const QByteArray& request, const Record& fields) {
    const QString number = QString(m_invoice[invhead.docrefnum]).trimmed();
    const Record sending{{invsending.leftat, now()},
                         {invsending.answeredat, QDateTime()},
                         {invsending.request, QString::fromUtf8(request)}};
    try {
        inTransaction(db(), [&] {
            if (lockRows(db(), invhead, equals(invhead.uq_id, m_key)) == 0)
                throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
            const std::optional<Record> stored = select(invsending).where(ofThis()).first(db());
            const bool ours = m_held && stored && (*stored)[invsending.token] == m_token;
            // An answer stored since the claim was taken, or a request that left since, is another workstation's.
            const bool untouched = ours && sameMoment((*stored)[invsending.leftat], m_sending[invsending.leftat]) &&
                                   sameMoment((*stored)[invsending.answeredat], m_sending[invsending.answeredat]);
            if (!untouched)
                throw Error(QString("Račun %1 u međuvremenu je poslala druga radna stanica, pa se ne šalje ponovo.")
                                .arg(number),
                            Error::refused);
            // Once the claim has run out, the invoice may have been changed since it was read.
            if (!isRunning(*stored, databaseMoment()))
                throw Error(
                    QString("Slanje računa %1 čekalo je dulje nego što smije, pa ga je mogla preuzeti druga radna "
                            "stanica. Račun nije poslan; pošaljite ga ponovo.")
                        .arg(number),
                    Error::refused);
            write(sending, fields, false);
        });
    } catch (const std::exception& failure) {
        // A store whose outcome is not known may stand, claim and all: the claim is kept rather than given back, which
        // would wait for the commit where the server is still storing it, and the next press takes it again.
        if (leavesOutcomeUnknown(failure))
            keepClaim();
        throw;
    }
    took(sending, fields, true, false);
}

bool InvoiceSending::answered(const Record& fields, const std::function<void()>& alongside) {
    const Text& id = answerIdOf(m_service);
    const Record sending = Record{{invsending.answeredat, now()}}.merge(noClaim());
    Record stored;
    bool keeps = false;
    const bool ours = inTransaction(
        db(),
        [&] {
            if (alongside)
                alongside();
            if (lockRows(db(), invhead, equals(invhead.uq_id, m_key)) == 0)
                throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
            stored = select(invhead).where(equals(invhead.uq_id, m_key)).first(db()).value();
            // A JIR or an e-invoice id that is stored has been shown, and perhaps printed: an answer that comes after
            // it, as one can once its claim ran out and another workstation sent the invoice, leaves it as it is.
            keeps = fields.has(id.name) && !isEmpty(stored[id]) && stored[id] != fields[id];
            return write(sending, keeps ? Record() : fields, true);
        },
        DoneAgain::WhereNotTaken);
    took(sending, keeps ? Record() : fields, ours, true);
    if (keeps)
        m_invoice = stored;
    letGo();
    return !keeps;
}

void InvoiceSending::giveBack(const Record& sending, const Record& fields) {
    const bool ours = inTransaction(
        db(), [&] { return write(sending, fields, false); }, DoneAgain::WhereNotTaken);
    took(sending, fields, ours, false);
    letGo();
}

void InvoiceSending::notLeft(const Record& fields) {
    giveBack(Record{{invsending.leftat, m_earlier[invsending.leftat]},
                    {invsending.answeredat, m_earlier[invsending.answeredat]},
                    {invsending.request, m_earlier[invsending.request]}}
                 .merge(noClaim()),
             fields);
}

void InvoiceSending::letGo() noexcept {
    if (std::exchange(m_held, false))
        heldHere().remove(m_token);
}

void InvoiceSending::keepClaim() noexcept {
    if (m_held)
        notGivenBack().insert(m_token);
    letGo();
}

void InvoiceSending::unanswered(const Record& fields) {
    giveBack(noClaim(), fields);
}

void InvoiceSending::release() noexcept {
    if (!m_held)
        return;
    letGo();
    if (!attempt([&] { updateRows(db(), invsending, noClaim(), ofThisClaim()); }))
        notGivenBack().insert(m_token);
}

} // namespace vestar
