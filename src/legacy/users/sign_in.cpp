/*
 * Signs users in to the older forms and lets them change their password. askCredentials() only
 * collects the entries; signIn() then matches them against ktvuser and builds the LegacyUser that
 * the other forms receive. changePassword() finds the row again by that user's code. Passwords are
 * stored as hashes, both when a user sets a new one and when signIn() upgrades an old row.
 */
#include "legacy/users/sign_in.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "legacy/controls/base_controls.h"
#include "legacy/users/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

// Text of blanks alone counts as no entry, but other text is returned untrimmed, so blanks around
// a password remain part of it.
std::optional<QString> entered(const Field& field) {
    const QString text = field.value().text();
    return text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
}

/// The groups beyond the primary one, in the order of their codes.
QString furtherGroups(const Record& user) {
    QStringList groups;
    // The primary group and repeated codes are skipped: with primary group "1" and rows "1", "2",
    // "2", "5" the result is "2;5".
    for (const Record& row : select(grupuser)
                                 .where(equals(grupuser.sifkorisnika, user[ktvuser.korisnik]))
                                 .orderBy(grupuser.sifkornivo)
                                 .rows(db()))
        if (row[grupuser.sifkornivo] != user[ktvuser.prigrupa] && !groups.contains(row[grupuser.sifkornivo]))
            groups.append(row[grupuser.sifkornivo]);
    return groups.join(';');
}

/// An entry box of a form of its own.
TextField entry(const char* name, const char* caption, int length, bool password = false) {
    return TextField{ColumnSpec{name, ColumnType::Text, length}, {.caption = caption, .password = password}};
}

} // namespace

Credentials askCredentials() {
    BaseForm dialog("Prijava korisnika");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box takes its length from the column, so a name cannot be typed longer than ktvuser
    // stores.
    TextField name = entry("usrname", "Korisničko ime", ktvuser.usrname.width);
    TextField password = entry("pwd", "Korisničko šifra", 8, true);
    dialog.setContent(Form{name, password});
    dialog.addAcceptButton("Prijavi", "login");
    dialog.addCancelButton("Odustajem", "odustajem");
    if (!dialog.run())
        return {};
    return {entered(name), entered(password)};
}

std::optional<LegacyUser> signIn(Credentials& credentials) {
    // The password is moved out before the first return, so the caller's copy is empty whether or
    // not the sign-in succeeds.
    const std::optional<QString> password = std::exchange(credentials.password, std::nullopt);
    if (!credentials.username || !password)
        return std::nullopt;
    // Several rows may share a name; ordering by key makes the order in which they are tried the
    // same each time.
    QList<Record> rows =
        select(ktvuser).where(equals(ktvuser.usrname, *credentials.username)).orderBy(ktvuser.uq_id).rows(db());
    // The database may compare text more loosely than QString does, for example by ignoring case.
    // Only rows with exactly the typed name stay.
    rows.removeIf([&](const Record& row) { return row[ktvuser.usrname] != *credentials.username; });
    QStringList stored;
    // `stored` runs parallel to `rows`, and the indexes below rely on that. Filtering or sorting
    // `rows` after this point would pair a password with the wrong user.
    for (const Record& row : rows)
        stored << row[ktvuser.pwd];
    const std::optional<qsizetype> opened =
        openedAccount(*password, stored, [&](qsizetype account, const QString& hash) {
            // The callback writes the new hash to the row at the given index, picked by its key,
            // so other users of the same name are untouched.
            updateRows(db(), ktvuser, {{ktvuser.pwd, hash}}, equals(ktvuser.uq_id, rows[account][ktvuser.uq_id]));
        });
    if (!opened)
        return std::nullopt;
    const Record& row = rows[*opened];
    // The password is not copied into the result. furtherGroups() makes a second query, which runs
    // only after a successful sign-in.
    return LegacyUser{.cusername = credentials.username,
                      .ckorisnik = row[ktvuser.korisnik],
                      .nprigrupa = row[ktvuser.prigrupa],
                      .nsecgrupa = furtherGroups(row),
                      .nadmin = row[ktvuser.admin],
                      .ime = row[ktvuser.ime],
                      .prezime = row[ktvuser.prezime],
                      .foto = row[ktvuser.foto],
                      .tableprop = row[ktvuser.tableprop]};
}

void changePassword(const LegacyUser& user) {
    const QList<Record> rows = select(ktvuser).where(equals(ktvuser.korisnik, user.ckorisnik)).rows(db());
    // An empty code could match rows that have no code, and with several matches it would be
    // unclear whose password changes.
    if (user.ckorisnik.isEmpty() || rows.size() != 1)
        return;
    const Record& row = rows.front();

    BaseForm dialog("Promjena šifre");
    TextField code{ColumnSpec{"korisnik", ColumnType::Text, 8}, {.caption = "Šifra korisnika", .readOnly = true}};
    code.assign(row[ktvuser.korisnik]);
    TextField password = entry("pwd", "Šifra", 8, true);
    TextField confirmation = entry("pwdcon", "Potvrda šifre", 8, true);
    dialog.setContent(Form{code, password, confirmation});
    dialog.addAcceptButton("Prihvati", "prihvati");
    dialog.addCancelButton("Odustajem", "odustajem");
    dialog.onAccept = [&] {
        const QString typed = password.value().text();
        // Only the test is trimmed; the text is compared and hashed as typed, just as entered()
        // hands it to signIn().
        if (typed.trimmed().isEmpty()) {
            tell("Šifra korisnika ne smije biti prazna !", Question::Icon::Information, "Poruka");
            return false;
        }
        // The confirmation must be the very text that is stored.
        if (typed != confirmation.value().text()) {
            tell("Šifra korisnika nije dva puta isto upisana !", Question::Icon::Information, "Poruka");
            return true;
        }
        // An Error from hashing or from the update is shown to the user, and the success message
        // is skipped.
        try {
            updateRows(db(), ktvuser,
                       {{ktvuser.pwd, hashPassword(typed)},
                        {ktvuser.tip_upd, QString(row[ktvuser.korisnik].isEmpty() ? "U" : "I")},
                        {ktvuser.datum_upd, now()}},
                       equals(ktvuser.uq_id, row[ktvuser.uq_id]));
            tell("Šifra korisnika prihvaćena !", Question::Icon::Information, "Poruka");
        } catch (const Error& error) {
            tell(" Podatak postoji promjena nije snimljena ! \n" + QString::fromUtf8(error.what()),
                 Question::Icon::Warning, "Pazite");
        }
        return true;
    };
    dialog.run();
}

} // namespace vestar
