#pragma once

// What must hold of a work area, whatever has happened to those who wrote to it.

#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/customs.h"

namespace vestar {

/// The columns by which the declarations of a module are checked.
struct DeclarationTables {
    const Table& head;
    const Text& lrn;
    const Number* items; ///< the header's count and mass of its items; null where it keeps none
    const Number* mass;
    const Table* item; ///< null for a document that has no items
    const Number* grossmass;
};
extern const DeclarationTables transitDeclarations, importDeclarations, intrastatDeclarations, sourceInvoices,
    shipments, sanitaryRequests, phytosanitaryRequests;

/// The column's values of the rows that the query selects, in their order.
QStringList columnOf(Select query, const Text& column);
QStringList storedLrns(const DeclarationTables& kind = transitDeclarations);

/// Each declaration has the items that its header counts and weighs, and no item is without its header.
void expectWholeDeclarations(const DeclarationTables& kind = transitDeclarations);
/// The same, and what a workstation reported done before it stopped is done: each declaration that it saved and
/// had not begun to delete is stored, and none that it deleted.
void expectWholeAndDone(const QStringList& saved, const QStringList& deleting, const QStringList& deleted,
                        const DeclarationTables& kind = transitDeclarations);

/// Intrastat declarations and source invoices are whole, and each link of a declaration joins a stored declaration
/// to a stored invoice; every declaration has one link.
void expectWholeIntrastat();

/// Shipments are whole, and each consignment keeps the one charge that it was stored with.
void expectWholeShipments();

/// Sanitary requests are whole: each item of one bears, as its count of packages, the number of items that the request
/// was stored with, and they all weigh the same.
void expectWholeSanitary();

/// No cash was booked twice or lost: each voucher of a closing holds the sum of the cash invoices that name it, each
/// invoice that names a voucher names one that exists, and no two vouchers of a cash desk, unit and type, a closing's
/// or one typed by hand, have one number. With `everyInvoice`, each cash invoice is booked.
void expectCashBookedOnce(bool everyInvoice);
/// Each invoice's and each receipt's stored totals are those of its stored lines, and each number of an invoice or a
/// receipt is given once.
void expectInvoicesAndReceiptsWhole();

/// None of the numbers is among those `given` before, to which they are then added: a number that was reported
/// saved is never given again, even once its document is deleted.
void expectNotGivenBefore(const QStringList& numbers, QSet<QString>& given);

/// Customs accepts and releases the declaration: two replies for its inbox.
void postReplies(Customs& customs, const QString& lrn);
/// The same two, as files from the desktop client.
void fileReplies(const QString& lrn);
/// Each of the two is stored once, and the declaration has its MRN and its status.
void expectRepliesArrived(const QString& lrn);
/// After the next fetch every reply to these declarations has arrived and no declaration but one of those answered
/// has moved; after another fetch none is stored twice, none is left unacknowledged and none waits in the client's
/// folder.
void expectRepliesStoredOnce(Customs& customs, const QStringList& lrns, const QSet<QString>& answered);
/// No reply is stored under, and no MRN or status has reached, a declaration other than the one answered.
void expectNoneElseMoved(const QSet<QString>& answered);

} // namespace vestar
