#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vestar {

/// What the sign-in form took. An empty entry, and both after "Odustajem", are null.
struct Credentials {
    std::optional<QString> username;
    std::optional<QString> password;
};

/// The user signed in to the older forms. The password is not kept.
struct LegacyUser {
    std::optional<QString> cusername;
    QString ckorisnik; ///< the user's code
    QString nprigrupa; ///< the primary group
    QString nsecgrupa; ///< the further groups, separated by ";"
    bool nadmin = false;
    QString ime, prezime;
    QByteArray foto;
    QString tableprop; ///< tables that the user may not change, separated by ";"
};

/// The form "Prijava korisnika". It looks nobody up.
Credentials askCredentials();

/// The user of the `ktvuser` row with this name and password, or nothing. A password still stored in the clear is
/// accepted once and replaced by its hash. The password in `credentials` is cleared in any case.
std::optional<LegacyUser> signIn(Credentials& credentials);

/// The form "Promjena šifre" for the signed-in user's own row. Without exactly one row of that code it closes at once.
void changePassword(const LegacyUser& user);

} // namespace vestar
