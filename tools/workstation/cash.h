#pragma once

#include "platform/values/record.h"

#include <functional>

namespace vestar {

/// Stores a cash invoice of two lines (12,50 and 20,00 with tax) through the invoice model, and gives its number.
QString billInCash();
/// Stores a receipt of one line through the receipt model, and gives its number.
QString issueReceipt();
/// Stores a pay-in voucher of 10,00 of cash desk B001 through the voucher model, as an operator types it, and gives
/// its number, which the cash desk gives in the closings' scope.
QString typeVoucher();
/// Fiscalises the stored invoice of this number, as its "JIR" does, and gives the JIR that it then has.
QString fiscalise(const QString& number);
/// Sends the stored invoice of this number as an e-invoice, as its "->eRačun" does, and gives the e-invoice's id.
QString sendAsEInvoice(const QString& number);
/// Reads the stored invoice of this number into a model, then gives its first line a net of 30 through another, and
/// fiscalises it and sends it as an e-invoice through the first, reporting each step that is done.
void sendAfterAChange(const QString& number, const std::function<void(const QString&)>& report);
/// The parameters of a closing of the business unit that is logged in, from yesterday to tomorrow.
Record closingOfTheseDays();

} // namespace vestar
