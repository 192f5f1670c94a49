#include "invoicing/invoices/sending.h"

#include "data/database/db.h"
#include "invoicing/invoices/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSysInfo>
#include <QTimer>

namespace vestar {
namespace {

QString thisWorkstation() {
    return QSysInfo::machineHostName() + ' ' + QString::number(QCoreApplication::applicationPid());
}

/// A claim runs while a request can last; one whose moment is that far off, ahead or behind, is over, as its
/// workstation cannot still be sending.
bool isRunning(const Record& sending) {
    if (isEmpty(sending[invsending.claimant]) || isEmpty(sending[invsending.claimedat]))
        return false;
    const qint64 age = QDateTime(sending[invsending.claimedat]).secsTo(now());
    return std::abs(age) < settingNumber("invoice.sendinglease", 300);
}

} // namespace

bool isInterrupted(const QString& service, const QString& invguid) {
    const auto stored = select(invsending)
                            .where(equals(invsending.invguid, invguid) && equals(invsending.service, service))
                            .first(db());
    return stored && !isEmpty((*stored)[invsending.leftat]) && isEmpty((*stored)[invsending.answeredat]) &&
           !isRunning(*stored);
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

InvoiceSending::Claim InvoiceSending::claim() {
    Transaction transaction(db());
    // The invoice's row is what two claimants meet on, whether or not its sending has a row yet.
    if (lockRows(db(), invhead, equals(invhead.uq_id, m_key)) == 0)
        throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
    m_invoice = select(invhead).where(equals(invhead.uq_id, m_key)).first(db()).value();
    const std::optional<Record> stored = select(invsending).where(ofThis()).first(db());
    if (stored && isRunning(*stored))
        return Claim::Elsewhere;
    const Record claim{{invsending.claimant, thisWorkstation()}, {invsending.claimedat, now()}};
    if (stored)
        updateRows(db(), invsending, claim, ofThis());
    else
        insertRow(db(), invsending,
                  Record(claim).merge({{invsending.invguid, m_guid}, {invsending.service, m_service}}));
    transaction.commit();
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
        ended = !stored || !isRunning(*stored);
    }
    m_invoice = select(invhead).where(equals(invhead.uq_id, m_key)).first(db()).value();
    return ended;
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

void InvoiceSending::update(const Record& sending, const Record& fields) {
    Transaction transaction(db());
    if (updateRows(db(), invsending, sending, ofThis()) == 0)
        throw Error("Zapis o slanju računa je nestao.");
    if (!fields.isEmpty() && updateRows(db(), invhead, fields, equals(invhead.uq_id, m_key)) == 0)
        throw Error("Račun je u međuvremenu obrisao drugi korisnik.");
    transaction.commit();
    m_sending.merge(sending);
    m_invoice.merge(fields);
}

void InvoiceSending::leaving(const QByteArray& request, const Record& fields) {
    update({{invsending.leftat, now()},
            {invsending.answeredat, QDateTime()},
            {invsending.request, QString::fromUtf8(request)}},
           fields);
}

void InvoiceSending::answered(const Record& fields, const std::function<void()>& alongside) {
    Transaction transaction(db());
    if (alongside)
        alongside();
    update({{invsending.answeredat, now()}, {invsending.claimant, QString()}, {invsending.claimedat, QDateTime()}},
           fields);
    transaction.commit();
    m_held = false;
}

void InvoiceSending::notLeft(const Record& fields) {
    update({{invsending.leftat, m_earlier[invsending.leftat]},
            {invsending.answeredat, m_earlier[invsending.answeredat]},
            {invsending.request, m_earlier[invsending.request]},
            {invsending.claimant, QString()},
            {invsending.claimedat, QDateTime()}},
           fields);
    m_held = false;
}

void InvoiceSending::release() noexcept {
    if (!std::exchange(m_held, false))
        return;
    attempt([&] {
        updateRows(db(), invsending, {{invsending.claimant, QString()}, {invsending.claimedat, QDateTime()}},
                   ofThis() && equals(invsending.claimant, thisWorkstation()));
    });
}

} // namespace vestar
