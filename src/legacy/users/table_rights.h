#pragma once

#include <QString>

namespace vestar {

struct LegacyUser;

/// Whether the user may change `table`: false, after saying so, when the user's `tableprop` names it, and always
/// without a signed-in user.
bool chkpristup(const LegacyUser* user, const QString& table);

} // namespace vestar
