/*
 * Sets up the list, editor and data component for operators and guards changes to their accounts.
 * The editor and the data component save through the same OperatorModel, so its checks and the
 * password hashing hold on both paths, while deletions pass through OperatorData. A new password
 * goes from the PasswordField into the row as typed and becomes a hash in beforeSave().
 */
#include "app/data/data_controller.h"
#include "app/editor/editor_view.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "master/office/accounts.h"
#include "master/office/factories.h"
#include "master/office/password_field.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

const QString title = "Korisnici";

// Gives false, so that a check can show its message and refuse the save in one statement.
bool warn(const QString& text) {
    tell(text, Question::Icon::Warning, title);
    return false;
}

// The row itself is left out by its uq_id, or an operator's own stored value would count as a
// duplicate.
bool anotherHas(const Record& row, const Text& column) {
    return select(operateri)
        .where(equals(column, row[column]) && !equals(operateri.uq_id, row[operateri.uq_id]))
        .exists(db());
}

struct OperatorModel : Model {
    using Model::Model;

    bool beforeSave(DataSource& source) override {
        Cursor& row = source.cursor();
        const Record before = row.oldRow();
        const auto changed = [&](const auto& column) { return row[column] != before[column]; };

        // A login gets the rights of the first row with its trimmed id, so the fields' own checks are not enough.
        for (const Text* key : std::array<const Text*, 2>{&operateri.oper_id, &operateri.loginname}) {
            // Only a changed key is trimmed, so saving another field leaves the stored keys alone.
            if (changed(*key))
                row.set(*key, row[*key].trimmed());
            // Tested for unchanged keys too: a row stored without one cannot be saved until it is
            // filled in.
            if (row[*key].isEmpty())
                return warn("Upišite ID korisnika i ime za prijavu.");
            // Compared again after the trimming: "01 " typed over "01" is no change by now and
            // needs no query.
            if (changed(*key) && anotherHas(row.row(), *key))
                return warn(QString("%1 \"%2\" već ima drugi korisnik.").arg(key->options().caption, row[*key]));
        }
        if (changed(operateri.isadmin) && !administratorMay("dati ili oduzeti administratorska prava", title))
            return false;
        // Ownership is judged by the row before the edit, so a new ID typed in the same save has
        // no say in it.
        if (changed(operateri.sifra) && !isOwnAccount(before) &&
            !administratorMay("promijeniti šifru drugog korisnika", title))
            return false;
        // The old row counts here as well: clearing isadmin in the same save does not lift this
        // check.
        if ((changed(operateri.oper_id) || changed(operateri.loginname)) && isAdministrator(before) &&
            !administratorMay("promijeniti ID ili ime za prijavu administratora", title))
            return false;
        const QString password = row[operateri.sifra].trimmed();
        // A stored hash must not be hashed again, or the operator's password would no longer match
        // it.
        if (changed(operateri.sifra) && !password.isEmpty() && !isPasswordHash(password))
            row.set(operateri.sifra, hashPassword(password));
        return true;
    }
};

struct OperatorData : DataController {
    bool dataDelete(const SourceRef& source, const Record& key) override {
        // The key does not tell whose account it is, so the rows are read first. Administrators
        // skip that read.
        const bool deletesAdministrator =
            !app().user.isAdmin && dataRead(source, key) && std::ranges::any_of(cursor().rows(), isAdministrator);
        if (deletesAdministrator && !administratorMay("obrisati administratora", title))
            return false;
        return DataController::dataDelete(source, key);
    }
};

struct OperatorView : EditorView {
    // Emptying the box puts the old value back into the row, so beforeSave() sees no change.
    PasswordField password{operateri.sifra, "Šifra :", PasswordField::Emptied::KeepsPassword};
    CheckField administrator{operateri.isadmin};
    ComboField card{operateri.certstortype,
                    {{"ActivCard/OmniKey", "AC"}, {"IDPrime/Gemalto", "ID"}},
                    {.caption = "G2B certifikat :"}};

    OperatorView() {
        const auto box = [](const char* caption, const Text& column) {
            // Long columns get a box of at most 40: emailadr with its 80 shows 40, ime keeps its
            // 30.
            return field(column, {.caption = caption, .width = std::min(column.width, 40)});
        };
        const auto& user = operateri;
        setScrollingContent(Column{
            Row{Box{"Prijava", Form{box("ID korisnika :", user.oper_id), box("Ime za prijavu :", user.loginname),
                                    password, box("Posl :", user.posl_id), administrator}},
                Box{"Osobni podaci",
                    Form{box("Ime :", user.ime), box("Prezime :", user.prezime), box("Tel :", user.tel1),
                         box("Fax :", user.fax1), box("Mob.:", user.gsm), box("e-mail :", user.emailadr)}}},
            Box{"Fiskalizacija i carina", Form{box("OIB:", user.oib), box("Fiskalna oznaka:", user.fiscode), card}}});
        // Hiding concerns this view alone; beforeSave() checks a change of isadmin by itself.
        if (!app().user.isAdmin)
            administrator.hide();
    }
};

} // namespace

OperatorFactory::OperatorFactory() : StandardFactory(operateri, "Korisnici") {
    const auto& user = operateri;
    viewer().columns({user.loginname, user.ime, user.prezime, user.emailadr, user.tel1, user.posl_id, user.oib});
    editor().modelledBy<OperatorModel>().shownIn<OperatorView>();
    data().modelledBy<OperatorModel>().controlledBy<OperatorData>();
}

} // namespace vestar
