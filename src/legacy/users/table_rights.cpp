/*
 * Decides whether a user may change a table by looking for its name in the user's list of
 * forbidden tables.
 */
#include "legacy/users/table_rights.h"

#include "framework/messages/messages.h"
#include "legacy/users/sign_in.h"

namespace vestar {

bool chkpristup(const LegacyUser* user, const QString& table) {
    const QString name = table.trimmed().toUpper();
    bool refused = !user;
    // Line breaks are removed before splitting, and case and outer blanks are ignored:
    // "artikli;\r\nkupci" refuses " Kupci ".
    if (user)
        for (const QString& item : QString(user->tableprop).remove("\r\n").split(';'))
            refused = refused || item.trimmed().toUpper() == name;
    if (refused)
        dialog("Korisnik nema dozvole mjenjati podatke u tabeli  " + table.trimmed());
    return !refused;
}

} // namespace vestar
