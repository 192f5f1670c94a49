#pragma once

#include "tariff/calculator/dialogs.h"
#include "tariff/calculator/item_string.h"

// What the operator is asked after a tariff number was entered.

namespace vestar {

/// The product kind, for which the operator is asked where the number alone does not settle the excise group or the
/// entry of the sensitive goods. Most numbers have none.
QString vrb2(const QString& tariffNumber, CalculatorDialogs& dialogs);

/// The bases after the operator was asked for those that the rates need. Bases of other rates stay.
ItemString inpDavOsn2(const ItemString& rates, ItemString bases, CalculatorDialogs& dialogs);

} // namespace vestar
