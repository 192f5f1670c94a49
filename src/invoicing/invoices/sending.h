#pragma once

#include "platform/cursor/cursor.h"
#include "platform/diagnostics/error.h"
#include "platform/schema/table.h"
#include "platform/sql/sql.h"
#include "platform/values/record.h"

#include <QDateTime>

#include <chrono>

namespace vestar {

/// The requests about one invoice to one outside service that keeps what it gets: the tax authority ("fiscal") or
/// the e-invoice service ("einvoice"). One row for each invoice and service.
struct InvSending : Table {
    InvSending();
    Text invguid{this, "invguid", 32, {.caption = "Račun"}}; ///< the invoice's `cguid`
    Text service{this, "service", 10, {.caption = "Servis"}};
    Text claimant{this, "claimant", 80, {.caption = "Šalje"}};      ///< the run whose request is under way (thisRun())
    Text token{this, "token", 32, {.caption = "Oznaka slanja"}};    ///< of the claim under way; each claim has its own
    DateTime claimedat{this, "claimedat", {.caption = "Preuzeto"}}; ///< by the database's clock, in UTC
    DateTime leftat{this, "leftat", {.caption = "Poslano"}};        ///< when the last request left
    DateTime answeredat{this, "answeredat", {.caption = "Odgovoreno"}};
    Memo request{this, "request", {.caption = "Zahtjev"}}; ///< what left last, as it left
};

extern const InvSending invsending;

/// Why what a service answered could not be stored with the invoice, as the operator is told it: the failure's own
/// words, but where the server ended the store each time that it was done again, words that ask for nothing to be
/// repeated.
QString whyUnstored(const Error& failure);
/// `notStored` and whyUnstored() after a colon ("Odgovor servisa nije se mogao spremiti uz račun: …"), or why alone
/// where the store may stand after all (leavesOutcomeUnknown()), for its words then say that nobody knows yet.
QString toldUnstored(const QString& notStored, const Error& failure);

/// A request about the invoice of `invguid` left, no answer to it was stored, and nobody is sending it now: its
/// workstation was stopped on the way.
bool isInterrupted(const QString& service, const QString& invguid);

/// Another workstation is sending the invoice of `invguid` to either service, so that it may be neither saved nor
/// deleted now. Asked in the transaction that holds the invoice's row, it stays true until that transaction ends.
bool isClaimedElsewhere(const QString& invguid);

/// One request about a stored invoice to a service that must get it once. What may have left is stored before it
/// leaves, and the invoice goes again only as the service allows: the caller asks `mayHaveReached()` and then sends a
/// late delivery of the same record, or asks the service first.
///
///     InvoiceSending sending("fiscal", head);
///     if (sending.claim() != InvoiceSending::Claim::Taken) ...        // another workstation is sending it
///     sending.leaving(request, {{invhead.fisseccode, code}, ...});   // committed before the request leaves
///     ... post ...
///     sending.answered({{invhead.fisjir, jir}});
///
/// A claim is this object's own: a token that no other claim has. Its age is told by the database's clock alone, so
/// that a workstation whose clock is ahead or behind takes no claim that still runs. While it runs, nobody else may
/// save or delete the invoice, so that what leaves is the invoice as claim() read it, with its lines.
///
/// A workstation that is killed at any step leaves the invoice as the last committed step says: not claimed, claimed
/// by nobody once the claim has run out (`invoice.sendinglease` seconds, 300 unless set), or left and unanswered. Its
/// claim is its own next run's at once (isEndedRunHere()), and another workstation's only once it has run out.
class InvoiceSending {
public:
    enum class Claim { Taken, Elsewhere };

    /// `invoice` is the stored header, of which its `uq_id` and `cguid` are read.
    InvoiceSending(const QString& service, const Record& invoice);
    /// Gives back a claim that is still held: a request that left stays unanswered.
    ~InvoiceSending();
    InvoiceSending(const InvoiceSending&) = delete;
    InvoiceSending& operator=(const InvoiceSending&) = delete;

    /// Takes the invoice for this workstation, in a committed transaction that holds the invoice's row, so that of
    /// two workstations only one takes it; Elsewhere while another's claim runs. A claim of this workstation's that it
    /// could not give back, as while the server was down, or kept (keepClaim()), and one of its earlier run whose
    /// process has ended, are its own to take again at once. Reads the stored invoice anew, as another workstation may
    /// have stored its answer since it was read. Throws Error when the invoice is gone.
    Claim claim();
    /// After Elsewhere: waits, while the windows keep painting, until the other workstation's claim ends or `limit`
    /// passes, and reads the stored invoice anew. True when the claim ended.
    bool awaitOther(std::chrono::milliseconds limit);
    /// The stored header as claim() read it, with what this sending has stored on it since.
    const Record& invoice() const { return m_invoice; }
    /// Shows invoice() in the current row of `head`, which read the invoice earlier: all of it while the row holds
    /// no unsaved change, else only the columns that the services and the sendings write, so that the change stays
    /// with the version against which it is saved.
    void showIn(Cursor& head) const;
    /// Its stored lines as claim() read them, by `uq_id`: what leaves is built of these and invoice().
    const QList<Record>& lines() const { return m_lines; }
    /// An earlier request left and no answer to it was stored: the service may hold it.
    bool mayHaveReached() const;
    /// What that request was, and when it left.
    QByteArray earlierRequest() const;
    QDateTime earlierLeft() const;

    /// Stores in its own committed transaction that `request` leaves now, with `fields` on the invoice past its lock.
    /// Only while the claim runs, is still this one and no answer was stored since it was taken: otherwise nothing is
    /// stored and Error (refused) tells the operator that another workstation sent it, or may send it now. Where the
    /// store's outcome is not known (leavesOutcomeUnknown()), the claim is kept (keepClaim()).
    void leaving(const QByteArray& request, const Record& fields);
    /// What came back is stored by the three below, each in a step that is done again whole where the server ends
    /// it or did not take it (DoneAgain::WhereNotTaken), since the answer cannot come again. One that never goes
    /// through throws, and the request stays one that may have reached the service; the caller tells the operator what
    /// the service said (see whyUnstored()).
    ///
    /// Stores `fields` on the invoice, and that the answer came, and gives the claim back, in one transaction, which
    /// `alongside` joins when it is given. When another workstation has taken the claim since, only `fields` are
    /// stored: its request is its own. A JIR or an e-invoice id that the invoice has is never written over: `fields`
    /// then stay unstored, invoice() is the invoice as it is stored, to be shown, and the answer is false.
    [[nodiscard]] bool answered(const Record& fields, const std::function<void()>& alongside = {});
    /// The request is known not to have left, or the service said that it did not take it (saysNotTaken()): the
    /// earlier state comes back, with `fields` on the invoice, unless another workstation has taken the claim since.
    void notLeft(const Record& fields);
    /// Nothing says what became of the request that left: `fields` go onto the invoice and the claim is given back,
    /// while the request stays one that may have reached the service.
    void unanswered(const Record& fields);

    /// Where what came back could not be stored and this workstation holds it for later, as a JIR: the claim is not
    /// given back, so that no other workstation sends the invoice before its lease has run out, while this workstation
    /// takes it again at once, in this run or the next.
    void keepClaim() noexcept;

private:
    Sql ofThis() const;
    Sql ofThisClaim() const;
    /// In the open transaction: `sending` while the claim is still this one, and `fields` on the invoice when it is or
    /// `fieldsAnyway`. False when another workstation has taken the claim since. Changes nothing of this object, as
    /// the transaction may yet be ended and done again: took() does, once it has committed.
    bool write(const Record& sending, const Record& fields, bool fieldsAnyway) const;
    void took(const Record& sending, const Record& fields, bool ours, bool fieldsAnyway);
    /// notLeft() and unanswered(): `sending` with the claim given back.
    void giveBack(const Record& sending, const Record& fields);
    /// Gives the claim back.
    void release() noexcept;
    /// Forgets it, when what was stored has given it back.
    void letGo() noexcept;

    QString m_service;
    qint64 m_key;
    QString m_guid;
    QString m_token;
    Record m_invoice;
    QList<Record> m_lines;
    Record m_earlier; ///< the stored row as claim() found it
    Record m_sending; ///< as it is stored now
    bool m_held = false;
};

} // namespace vestar
