#pragma once

#include "master/fiscal/requests.h"
#include "platform/values/record.h"

namespace vestar {

/// The tax authority's invoice of a stored invoice header and its lines: the issuer's OIB, the time to the minute,
/// number/premises/device from `docrefnum`, one VAT line per rate above 0 (by rate), and the nets of the lines not
/// subject to tax ("01", "05") and exempt from it ("02" to "04").
fiscal::Racun fiscalInvoice(const Record& head, const QList<Record>& lines, bool delayedDelivery);

/// Whether fiscalising the invoice sends anything: it has a payment code other than "T" and no JIR yet.
bool wantsFiscalisation(const Record& head);

/// Whether printing fiscalises first: the firm's `infisfrom` is set and not before 1 January 2013.
bool printingFiscalises();

/// Fiscalises the stored invoice of `key` through the data component of the invoices, asking for late delivery when
/// `delayedDelivery`. False when the invoice cannot be read.
bool fiscaliseStoredInvoice(const Record& key, bool delayedDelivery);

/// "JIR" pressed over the stored invoice of `key`: fiscalises it as fiscaliseStoredInvoice() does, or, when it has
/// its JIR already, shows that JIR and when it came.
void fiscaliseOnRequest(const Record& key, bool delayedDelivery);

} // namespace vestar
