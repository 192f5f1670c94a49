/*
 * Runs sign-in, password change and folder rights on a database with two users and four groups.
 * Signing in takes two steps: `askCredentials` reads the dialog and `signIn` checks what was
 * typed. The helpers queue a script with `onDialog` before `withDialogs` runs the code that opens
 * the dialog, and that order must be kept. `FolderRights` adds one folder, owned by ANA, to the
 * same data. Most outcomes are checked in the stored rows, not just in what the forms show.
 */
#include "data/database/db.h"
#include "legacy/install.h"
#include "legacy/users/permissions.h"
#include "legacy/users/sign_in.h"
#include "legacy/users/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct LegacyUsers : testing::Test {
    LegacyUsers() {
        // Comes before the first hash, which is made for IVO's row below.
        useCheapPasswordHashes();
        // ANA's password is stored as plain text and IVO's as a hash, so the tests meet both kinds
        // of account.
        insertRow(db(), ktvuser,
                  {{ktvuser.korisnik, "ANA"},
                   {ktvuser.usrname, "ana"},
                   {ktvuser.pwd, "stara"},
                   {ktvuser.ime, "Ana"},
                   {ktvuser.prigrupa, "1"}});
        insertRow(db(), ktvuser,
                  {{ktvuser.korisnik, "IVO"}, {ktvuser.usrname, "ivo"}, {ktvuser.pwd, hashPassword("x")}});
        // Group 1 is also ANA's main group, so her other groups are expected as "2;5", without it.
        for (const auto& [user, group] : {std::pair{"ANA", "1"}, {"ANA", "2"}, {"ANA", "5"}, {"IVO", "7"}})
            insertRow(db(), grupuser, {{grupuser.sifkorisnika, user}, {grupuser.sifkornivo, group}});
        for (const auto& [code, name] :
             {std::pair{"1", "Carina"}, {"2", "Skladište"}, {"5", "Uprava"}, {"7", "Vozači"}})
            insertRow(db(), kornivo, {{kornivo.sifkornivo, code}, {kornivo.naziv, name}});
    }

    Credentials typeIn(const QString& name, const QString& password) {
        office.onDialog([=](Screen login) { login.fill("usrname", name).fill("pwd", password).press("Prijavi"); });
        Credentials credentials;
        withDialogs([&] { credentials = askCredentials(); });
        return credentials;
    }

    // The credentials need a variable of their own because `signIn` changes them: it clears the
    // password.
    std::optional<LegacyUser> signInAs(const QString& name, const QString& password) {
        Credentials credentials = typeIn(name, password);
        return signIn(credentials);
    }

    void changeTo(const LegacyUser& user, const QString& password, const QString& confirmation) {
        office.onDialog([=](Screen form) {
            EXPECT_EQ(form.text("korisnik"), user.ckorisnik);
            form.fill("pwd", password).fill("pwdcon", confirmation).press("Prihvati");
        });
        withDialogs([&] { changePassword(user); });
    }

    QString storedPassword(const QString& user) {
        return select(ktvuser).columns({ktvuser.pwd}).where(equals(ktvuser.korisnik, user)).value(db()).text();
    }

    // As a member it exists before the constructor body runs, so the database and its legacy
    // tables are there for the inserts.
    Office office{{.module = addLegacyTables}};
};

TEST_F(LegacyUsers, SignsInChangesThePasswordTwiceAndSignsInWithTheNewOne) {
    Credentials credentials = typeIn("ana", "stara");
    const std::optional<LegacyUser> ana = signIn(credentials);
    ASSERT_TRUE(ana);
    // The typed password does not outlive the sign-in, even in the caller's credentials.
    EXPECT_FALSE(credentials.password);
    EXPECT_EQ(ana->ckorisnik, "ANA");
    EXPECT_EQ(ana->nprigrupa, "1");
    EXPECT_EQ(ana->nsecgrupa, "2;5");
    EXPECT_FALSE(ana->nadmin);
    // The password that was stored in the clear now has its hash.
    EXPECT_TRUE(isPasswordHash(storedPassword("ANA")));
    // The same password must still work now that it is compared with a hash instead of plain text.
    EXPECT_TRUE(signInAs("ana", "stara"));

    // The two entries differ in case alone, which is enough to refuse them. The old password then
    // still signs in.
    script().expectMessage("Šifra korisnika nije dva puta isto upisana !");
    changeTo(*ana, "Nova1", "nova1");
    EXPECT_TRUE(signInAs("ana", "stara"));

    script().expectMessage("Šifra korisnika prihvaćena !");
    changeTo(*ana, "Nova1", "Nova1");
    // Found by the user's code, so a second change in the same sign-in works too.
    script().expectMessage("Šifra korisnika prihvaćena !");
    changeTo(*ana, "Treca", "Treca");
    EXPECT_EQ(select(ktvuser).columns({ktvuser.tip_upd}).where(equals(ktvuser.korisnik, "ANA")).value(db()), "I");

    EXPECT_FALSE(signInAs("ana", "stara"));
    EXPECT_FALSE(signInAs("ana", "Nova1"));
    // Case counts in the password and, in the last check below, in the name: the account is "ana",
    // so "Ana" is refused.
    EXPECT_FALSE(signInAs("ana", "treca"));
    EXPECT_TRUE(signInAs("ana", "Treca"));
    EXPECT_FALSE(signInAs("Ana", "Treca"));
}

// As the login of the program does, whether the name has an account or not, and however its password is stored.
TEST_F(LegacyUsers, EveryRefusedSignInCostsAHash) {
    // In turn: a name with no account, an account with a hash, and one with a plain text password.
    for (const char* name : {"nitko", "ivo", "ana"}) {
        SCOPED_TRACE(name);
        Credentials credentials{name, "kriva"};
        // The counter keeps running, so the cost of one sign-in is a difference. A refusal that
        // skipped the hash would give 0 and answer faster, telling which names exist.
        const int before = passwordHashesComputed();
        EXPECT_FALSE(signIn(credentials));
        EXPECT_EQ(passwordHashesComputed() - before, 1);
    }
}

TEST_F(LegacyUsers, AnEmptyEntryOrCancellingLeavesNullsAndAnEmptyPasswordIsRefused) {
    const Credentials empty = typeIn("", "stara");
    // An empty entry becomes null, while the password typed beside it is kept.
    EXPECT_FALSE(empty.username);
    EXPECT_EQ(empty.password, "stara");

    office.onDialog([](Screen login) { login.fill("usrname", "ana").fill("pwd", "stara").press("Odustajem"); });
    // Starts with values so that the nulls checked below must come from the cancelled dialog.
    Credentials cancelled{"x", "y"};
    withDialogs([&] { cancelled = askCredentials(); });
    EXPECT_FALSE(cancelled.username);
    EXPECT_FALSE(cancelled.password);

    const std::optional<LegacyUser> ana = signInAs("ana", "stara");
    const QString before = storedPassword("ANA");
    script().expectMessage("Šifra korisnika ne smije biti prazna !");
    office.onDialog([](Screen form) {
        // Two spaces count as empty. The refusal leaves the form open, so the script has to close
        // it with "Odustajem".
        form.fill("pwd", "  ").press("Prihvati");
        EXPECT_TRUE(form.isOpen());
        form.press("Odustajem");
    });
    withDialogs([&] { changePassword(*ana); });
    EXPECT_EQ(storedPassword("ANA"), before);

    // Nobody with that code: the form does not open.
    withDialogs([] { changePassword(LegacyUser{.ckorisnik = "NITKO"}); });
}

struct FolderRights : LegacyUsers {
    // Inserted after the base fixture is complete, so its owner and group already exist. The
    // stored rights are five characters long where the form has twelve boxes: "11011" ticks oNew,
    // oRead, oDelete and gNew, and the boxes past its end start unticked.
    qint64 folder = insertRow(db(), vfolder,
                              {{vfolder.treekey, "A"},
                               {vfolder.treetext, "Ugovori"},
                               {vfolder.owner_id, "ANA"},
                               {vfolder.sifkornivo, "2"},
                               {vfolder.naziv_kornivo, "Skladište"},
                               {vfolder.permissions, "11011"}});
    Record stored() { return select(vfolder).where(equals(vfolder.uq_id, folder)).rows(db()).front(); }
};

TEST_F(FolderRights, TheOwnerSetsTwelveRightsAndTheGroupFromHisOwn) {
    const LegacyUser ana{.ckorisnik = "ANA"};
    office.onDialog([](Screen form) {
        const QStringList ticked = {"oNew", "oRead", "oEdit", "oDelete", "gNew"};
        for (const char* box : {"oNew", "oRead", "oEdit", "oDelete", "gNew", "gRead", "gEdit", "gDelete", "tNew",
                                "tRead", "tEdit", "tDelete"})
            EXPECT_EQ(form.checked(box), QString(box) == "oNew" || QString(box) == "oRead" ||
                                             QString(box) == "oDelete" || QString(box) == "gNew")
                << box;
        EXPECT_FALSE(form.enabled("owner_id"));
        EXPECT_EQ(form.text("sifkornivo"), "2");
        // Ticking oEdit sets the third character and tRead the tenth, so "11011" is saved as
        // "1111" for the owner, "1000" for the group and "0100" for the rest. Choosing the group
        // by name stores both its code and its name.
        form.fill("oEdit", true).fill("tRead", true).choose("lookup_kornivo", "Uprava").press("Snimi");
    });
    withDialogs([&] { editPermissions(folder, ana); });
    const Record row = stored();
    EXPECT_EQ(row[vfolder.permissions], "111110000100");
    EXPECT_EQ(row[vfolder.sifkornivo], "5");
    EXPECT_EQ(row[vfolder.naziv_kornivo], "Uprava");
    EXPECT_EQ(row[vfolder.korisnik], "ANA");

    // IVO is neither the folder's owner nor an administrator, so he gets the message instead of
    // the form.
    script().expectMessage("samo njezin vlasnik ili administrator");
    withDialogs([&] { editPermissions(folder, LegacyUser{.ckorisnik = "IVO"}); });
}

TEST_F(FolderRights, AnAdministratorGivesAnotherOwnerOnlyOneOfHisGroups) {
    // Administrator in this object alone; the fixture's row for IVO does not say so.
    const LegacyUser admin{.ckorisnik = "IVO", .nadmin = true};
    office.onDialog([](Screen form) {
        form.fill("owner_id", "IVO");
        // The list is IVO's groups now, and starts on the first of them.
        EXPECT_EQ(form.text("sifkornivo"), "7");
        form.choose("lookup_kornivo", "Vozači").press("Snimi");
    });
    withDialogs([&] { editPermissions(folder, admin); });
    EXPECT_EQ(stored()[vfolder.owner_id], "IVO");
    EXPECT_EQ(stored()[vfolder.sifkornivo], "7");

    script().expectMessage("Pogrešna šifra korisnika !");
    // Quotes and SQL words are looked up as one user code. Nobody has it, so the owner from the
    // first save stays.
    office.onDialog([](Screen form) { form.fill("owner_id", "X' OR '1'='1").press("Snimi"); });
    withDialogs([&] { editPermissions(folder, admin); });
    EXPECT_EQ(stored()[vfolder.owner_id], "IVO");
}

} // namespace
} // namespace vestar
