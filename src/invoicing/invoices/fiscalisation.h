#pragma once

#include "master/fiscal/requests.h"
#include "platform/values/record.h"

namespace vestar {

class Database;
class Sql;
enum class Dialect;
struct NumberForm;

/// An invoice's number as the tax authority reads it: the first, second and third part between "/", each without the
/// blanks around it; a missing part is empty.
fiscal::BrRac fiscalNumberOf(const QString& number);

/// How the tax authority reads the numbers of the invoices whose payment goes to it: by their sequential number and
/// premises mark, whatever the device, since the office numbers by premises; a sequential number and a device mark of
/// digits without a leading zero and a premises mark of letters and digits, and nothing more.
extern const NumberForm fiscalNumbers;

/// Whether the invoice's payment goes to the tax authority: it has a payment code other than "T".
bool paidThroughTheTaxAuthority(const Record& head);

/// The invoice's `fispremises` and `fisordinal`, which the numbering finds the premises' sequence by: those of its
/// number where its payment goes to the tax authority and the authority can read the number, else a blank and 0.
Record fiscalPlaceOf(const Record& head);

/// fiscalPlaceOf() as the database works it out of an invoice header's `docrefnum` and `fispaycode`, over the columns
/// of the row that `row` qualifies ("new." in a trigger): the database keeps the two columns so in every row, whoever
/// writes it (Table::Kept).
QList<Sql> fiscalPlaceTerms(Dialect dialect, const QString& row);

/// The tax authority's invoice of a stored invoice header and its lines: the issuer's OIB, the time to the minute,
/// number/premises/device from `docrefnum`, one VAT line per rate above 0 (by rate), and the nets of the lines not
/// subject to tax ("01", "05") and exempt from it ("02" to "04").
fiscal::Racun fiscalInvoice(const Record& head, const QList<Record>& lines, bool delayedDelivery);

/// Whether fiscalising the invoice sends anything: its payment goes to the tax authority and it has no JIR yet.
bool wantsFiscalisation(const Record& head);

/// Where the invoice's request to the tax authority left, no answer to it was stored and nobody is sending it now
/// (isInterrupted()), so that the authority may hold its record: stores on it that it goes again as a late delivery
/// ("Naknadna dostava računa"), in a transaction that holds its row. True where that is stored now.
bool storeLateDeliveryWhereInterrupted(const Record& head);

/// Whether printing fiscalises first: the firm's `infisfrom` is set and not before 1 January 2013.
bool printingFiscalises();

/// Fiscalises the stored invoice of `key` through the data component of the invoices, asking for late delivery when
/// `delayedDelivery`. False when the invoice cannot be read.
bool fiscaliseStoredInvoice(const Record& key, bool delayedDelivery);

/// "JIR" pressed over the stored invoice of `key`: fiscalises it as fiscaliseStoredInvoice() does, or, when it has
/// its JIR already, shows that JIR and when it came.
void fiscaliseOnRequest(const Record& key, bool delayedDelivery);

/// At the start, once the work area is open and the operator logged in: stores every JIR that this workstation holds
/// for the work area (jirs_in_hand.h) with its invoice, without asking the tax authority. What cannot be stored yet
/// stays held, for the next fiscalisation of the invoice or the next start, and is logged, not told, as nobody asked.
/// A file of held JIRs that is damaged is first kept aside (keepDamagedJirsAside()), and the operator told so once.
void storeJirsInHand();

} // namespace vestar
