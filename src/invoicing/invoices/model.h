#pragma once

#include "data/model/model.h"

namespace vestar {

struct EInvoiceExchange;
class InvoiceSending;

/// An invoice with its lines, newest first.
Sources invoiceSources();

/// What choosing the type `type` of `invtypes` puts into an invoice header: its group, cash desks, currency and
/// payment, and the due date counted from the invoice's date, or from today while it has none.
Record typeDefaults(const Record& type, const Record& head);

/// What a change of a locked invoice is refused with.
inline constexpr auto lockedInvoiceRefusal = "Račun je zaključan, pa se više ne može mijenjati.";

/// Numbers, dates and reverses invoices, and keeps their totals those of their stored lines.
class InvoiceModel : public Model {
public:
    using Model::Model;

    /// While set, a locked invoice is saved all the same: what fiscalises it or writes its e-invoice status sets it.
    bool passLock = false;

    /// Reverses the current invoice on its own row and stores that at once: the reversal's date and time are now's.
    /// Reversing it again clears all three. A locked invoice can be reversed too; its lines stay as they are. Unsaved
    /// changes of the header are saved first, and when they cannot be, nothing is reversed.
    bool dataStorno();

    /// Drops the lines without code, text and net, and puts the totals of those left into the header.
    void settleLines();

    /// Fiscalises the current invoice with the tax authority's test or production service, as the firm's `infisfrom`
    /// decides, unless it is paid by transaction account, has no payment code or already has its JIR. The security
    /// code and the lock are stored on it, past the lock, before the request leaves, and the JIR when it comes; a code
    /// without a JIR marks it for late delivery, and an invoice that has a code goes only as a late delivery of that
    /// record. While another workstation fiscalises it, its JIR is awaited. A failure is shown; when what came back
    /// cannot be stored, the operator is shown it and told so. True when the invoice now has its JIR.
    bool doFiskal(bool delayedDelivery);

    /// The e-invoice of the current invoice, with the PDF of a print made for it; also left in "einvoice_test.xml"
    /// and "einvoice_test1.xml".
    QByteArray eInvoiceXml();
    /// Sends the current invoice to the e-invoice service with the firm's account, unless it has been sent already.
    /// It is locked, and its document stored, before the document leaves. The answer is kept in its history, and its
    /// id and status go onto the invoice past the lock. A refusal throws Error and leaves it unsent; one that may have
    /// reached the service is first asked for by its number, and goes again, unchanged, only when the service never
    /// got it and the operator says so. An answer that cannot be stored on it is told to the operator.
    void sendEInvoice();
    /// Asks the service for the status of the current invoice's e-invoice, and keeps it in the same way.
    void reloadEInvoice();

protected:
    /// A new invoice is made out by the firm, the operator, the business unit and the device that are logged in; a
    /// new line is of one piece.
    void addDataPrepare(DataSource& source, Record& row) override;
    /// Refuses a line to an invoice that is locked or booked in the database, as a save of one is refused.
    bool beforeAdd(DataSource& source) override;
    /// Dates an invoice at its first save and gives it the exchange rate of its date; drops its blank lines. Refuses to
    /// save an invoice, or a line of one, that is locked in the database, saying so in lastError(); the edits stay.
    /// One that was locked since it was read is refused as one that someone else saved meanwhile
    /// (Model::lastSaveConflicted()), naming what was stored: "Porezna uprava je u međuvremenu upisala JIR ...".
    bool beforeSave(DataSource& source) override;
    /// Holds the stored invoice until the save ends and refuses, as beforeSave() does, to change one that is locked or
    /// booked, or to take back a reversal that the cash desk has booked: a closing that books it meanwhile waits for
    /// the save, and books what it stores, or the save waits for the closing, and is refused.
    void writeFirst(DataSource& source) override;
    /// An invoice saved without a number gets one from its type's expression; a free-of-charge one also gets its
    /// posting notice's, made by the same expression, counted from a blank invoice when its group has none yet.
    void numberRow(DataSource& source, Record& row) override;
    /// Every save of the header or of a line makes the stored totals those of the stored lines, and their amounts in
    /// the national currency those of the invoice's rate, in the save's transaction. It refuses the save, whatever
    /// `passLock` says, while another workstation is sending the invoice to the tax authority or the e-invoice
    /// service.
    void writeAlong(DataSource& source) override;
    /// A saved invoice marks the declaration that it charges for as invoiced.
    void afterSave(DataSource& source, bool succeeded) override;
    /// An invoice whose fiscalisation was interrupted after its request left shows that it awaits late delivery.
    void afterRead(DataSource& source, bool succeeded) override;
    /// Refuses to delete a locked invoice, saying so in lastError().
    bool beforeDelete(DataSource& source, const Record& key) override;
    /// Holds the invoices until the delete ends, and refuses, as beforeDelete() does, to delete a locked or booked one.
    void deleteFirst(DataSource& source) override;
    /// Refuses, as a save does, to delete an invoice that another workstation is sending.
    void deleteAlong(DataSource& source) override;

private:
    /// Throws the reason why the stored invoice may not be changed, unless `passLock` is set. With `read`, the
    /// invoice's header as it was read, a lock stored since is refused as someone else's save (Error::updateConflict),
    /// in the words of who stored what.
    void refuseChanging(const Sql& stored, const Record* read = nullptr) const;
    /// What an answer of the e-invoice service answers: the document sent now, one that it holds from an earlier
    /// send, or a question about the status.
    enum class EInvoiceAsked { Send, EarlierSend, Status };
    /// Keeps the answer in the history, and its id and status on the invoice, with the sending's answer when given,
    /// and tells the operator what the service holds, in the words of what was asked.
    void writeEInvoiceStatus(const EInvoiceExchange& exchange, EInvoiceAsked asked, InvoiceSending* sending = nullptr);

    Record m_writtenAlong;  ///< what writeAlong() stored in the header
    QStringList m_deleting; ///< the `cguid` of the invoices that a delete under way takes
};

} // namespace vestar
