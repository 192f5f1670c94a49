#pragma once

#include "platform/values/record.h"

namespace vestar {

// `head` is a stored row of `gdhead`.

/// One of its guarantees is used for as much as the register's limit, or more, and it holds no code yet.
bool needsAuthorisation(const Record& head);

/// Gives the code to the declaration, and so takes it from any other. False, with nothing changed, unless the code
/// exists in just these letters and covers the declaration's amounts and date.
bool redeemCode(const QString& code, const Record& head);

/// Whether the declaration may be sent. In test mode, and for a company that checks its limits, one that needs
/// authorisation has the operator asked for a code, and told when that fails.
bool authorise(const Record& head);

} // namespace vestar
