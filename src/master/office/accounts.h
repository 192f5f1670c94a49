#pragma once

#include "platform/values/record.h"

namespace vestar {

class Select;

/// The accounts with this login name, oldest first, as a server that ignores case finds them.
Select accountsNamed(const QString& loginName);

/// The row of `operateri` with this login name (case counts) and password, both trimmed. A password that is still
/// stored in plain form is replaced by its hash. An operator without a password is never found.
std::optional<Record> authenticate(const QString& loginName, const QString& password);

/// The row is marked so, or has the name and password of the initial administrator.
bool isAdministrator(const Record& operatorRow);

/// True when the operator who logged in is an administrator. Anyone else is told that only an administrator may
/// do `what` ("mijenjati poslovnice"), under `title`, and gets false.
bool administratorMay(const QString& what, const QString& title);

/// The row is that of the operator who logged in.
bool isOwnAccount(const Record& operatorRow);

/// Lets the account of the setting "admin.login" and the secret "admin.password" log in: adds it as an
/// administrator, or gives it that password when it has none. Answers false while either is unset.
bool addInitialAdministrator();

} // namespace vestar
