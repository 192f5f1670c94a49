/*
 * Finds operators by login name, checks their passwords and decides who counts as an
 * administrator. A row of `operateri` is the basis for both; the setting "admin.login" and the
 * secret "admin.password" can add the first account and also mark a row as an administrator's. The
 * checks on the current user read app().user, so they mean something only once a login has filled
 * it.
 */
#include "master/office/accounts.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

// Takes the lowest free number, one query per step: with 1, 2 and 4 in use it returns "3".
QString freeOperatorId() {
    int id = 1;
    while (select(operateri).where(equals(operateri.oper_id, QString::number(id))).exists(db()))
        ++id;
    return QString::number(id);
}

// The configured password is verified against the row's stored one, so the row stops counting here
// once its operator chooses another password. `matches` is set by the last step alone, so a
// failure before it grants nothing.
bool isConfiguredAdministrator(const Record& row) {
    bool matches = false;
    if (settingMatches("admin.login", row[operateri.loginname].trimmed()))
        attempt([&] {
            const QString password = secret("admin.password").trimmed();
            matches = !password.isEmpty() && verifyPassword(password, row[operateri.sifra]);
        });
    return matches;
}

} // namespace

Select accountsNamed(const QString& loginName) {
    return select(operateri).where(equals(operateri.loginname, loginName)).orderBy(operateri.uq_id);
}

std::optional<Record> authenticate(const QString& loginName, const QString& password) {
    // Cut to the column's width, as no longer name can be stored; the second trim removes a space
    // that the cut may leave at the end.
    const QString name = loginName.trimmed().left(operateri.loginname.width).trimmed();
    QList<Record> rows = accountsNamed(name).rows(db());
    // A server's own collation may ignore case.
    rows.removeIf([&](const Record& row) { return row[operateri.loginname] != name; });
    QStringList stored;
    for (const Record& row : rows)
        stored << row[operateri.sifra].trimmed();
    // `stored` runs parallel to `rows`, so the index that comes back selects the row; neither list
    // may be reordered in between. The new hash goes to the database only, and the returned row
    // keeps the value that was read.
    const std::optional<qsizetype> opened =
        openedAccount(password.trimmed(), stored, [&](qsizetype account, const QString& hash) {
            updateRows(db(), operateri, {{operateri.sifra, hash}},
                       equals(operateri.uq_id, rows[account][operateri.uq_id]));
        });
    return opened ? std::optional(rows[*opened]) : std::nullopt;
}

bool isAdministrator(const Record& operatorRow) {
    return operatorRow[operateri.isadmin] || isConfiguredAdministrator(operatorRow);
}

bool administratorMay(const QString& what, const QString& title) {
    if (app().user.isAdmin)
        return true;
    tell("Samo administrator može " + what + '.', Question::Icon::Stop, title);
    return false;
}

// Without the test for an empty key, a row not yet saved would equal a current user who has no key
// either.
bool isOwnAccount(const Record& operatorRow) {
    const Value own = app().user.row.value(operateri.uq_id.name);
    return !isEmpty(own) && own == operatorRow.value(operateri.uq_id.name);
}

bool addInitialAdministrator() {
    const QString login = setting("admin.login");
    const QString password = secret("admin.password").trimmed();
    if (login.isEmpty() || password.isEmpty())
        return false;

    // The blank test is part of the update's own condition, so an existing password stays as it
    // is. The answer is true in both cases, and `isadmin` is not touched.
    const Sql account = equals(operateri.loginname, login);
    if (select(operateri).where(account).exists(db())) {
        updateRows(db(), operateri, {{operateri.sifra, hashPassword(password)}}, account && isBlank(operateri.sifra));
        return true;
    }
    const Value unit = select(poslovnice).columns({poslovnice.posl_id}).orderBy(poslovnice.uq_id).limit(1).value(db());
    insertRow(db(), operateri,
              {{operateri.oper_id, freeOperatorId()},
               {operateri.loginname, login},
               {operateri.sifra, hashPassword(password)},
               {operateri.ime, "Administrator"},
               {operateri.posl_id, unit.text()},
               {operateri.isadmin, true}});
    return true;
}

} // namespace vestar
