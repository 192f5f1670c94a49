/*
 * Checks who may log in and who may change which account. Starts runs the real Program, answers
 * the choice of work area and hands the login form to a callback, while Operators works in an
 * Office whose operator is set through its options. Both kinds of test look at the rows of
 * operateri, where sifra holds a hash or, until a successful login replaces it, plain text.
 */
#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "framework/lookup/tables.h"
#include "master/office/accounts.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "shell/startup/installation.h"
#include "shell/startup/program.h"
#include "support/both_engines.h"
#include "support/office.h"

namespace vestar {
namespace {

// An unknown login gives a blank row, so a check on it fails by value instead of on an empty
// optional.
Record operatorNamed(const QString& login) {
    return select(operateri).where(equals(operateri.loginname, login)).first(db()).value_or(operateri.blankRow());
}

// Writes past the form and its hashing, so a test can store plain text or a ready hash exactly as
// given.
void setStoredPassword(const QString& login, const QString& stored) {
    updateRows(db(), operateri, {{operateri.sifra, stored}}, equals(operateri.loginname, login));
}

void enter(const Screen& form, const QString& login, const QString& password) {
    form.type("loginname", login).type("password", password).key("Return");
}

/// The real start-up over one work area.
struct Starts {
    // Creates the area, then writes the sectordata.xml that lists it as the single visible choice.
    // The location is escaped because it goes into XML.
    void install(const QString& location, Contents contents) {
        program.emplace("VESTAR");
        installWorkArea(*program, location, contents);
        writeFile("sectordata.xml", ("<BSKData><sectordata><opis>Ured</opis><dvisible>1</dvisible><drajver>" +
                                     location.toHtmlEscaped() + "</drajver></sectordata></BSKData>")
                                        .toUtf8());
    }

    bool start(const std::function<void(Screen)>& atLogin) {
        // Replaces the Program of an earlier call, so a second start in the same test begins anew
        // on the same area.
        program.emplace("VESTAR");
        // The handlers are given in the order in which the dialogs appear: first the choice of
        // work area, then the login.
        onDialog([](Screen workAreas) { workAreas.key("Return"); });
        onDialog(atLogin);
        bool started = false;
        withDialogs([&] { started = program->start(); });
        return started;
    }

    std::optional<Program> program;
};

struct FirstStart : BothEngines, Starts {
    void TearDown() override {
        // The program has to be gone before the base class clears up the database that it works
        // on.
        program.reset();
        BothEngines::TearDown();
    }
};
ON_BOTH_ENGINES(FirstStart);

TEST_P(FirstStart, MakesTheAdministratorFromTheSettings) {
    install(location(), Contents::Starter);
    // No administrator is configured yet, so the start reports the missing setting both to the
    // user and in the log, and the login cannot succeed.
    script().expectMessage("admin.login");
    expectLoggedError("admin.login");
    EXPECT_FALSE(start([](Screen form) { form.press("OK").press("Cancel"); }));

    setSetting("admin.login", "gazda");
    setSecret("admin.password", "Tajna čćž");
    // Nothing names a field here: the first Return moves the focus from the name to the password,
    // and the second one submits.
    ASSERT_TRUE(start([](Screen form) { form.type("gazda").key("Return").type("Tajna čćž").key("Return"); }));
    // The notice tells the name of the new account but must not give away its password.
    EXPECT_TRUE(script().noticed("gazda"));
    EXPECT_FALSE(script().noticed("Tajna"));
    EXPECT_TRUE(verifyPassword("Tajna čćž", operatorNamed("gazda")[operateri.sifra]));
    EXPECT_EQ(app().user.oper_id, "1");
    EXPECT_EQ(app().ou.posl_id, "01");
    EXPECT_TRUE(app().user.isAdmin);
}

struct Login : testing::Test, Starts {
    Login() {
        install("ured.sqlite", Contents::SampleFirm);
        setStoredPassword("marko", "stara");
    }
};

TEST_F(Login, SucceedsAtTheThirdAttemptAndHashesAPlainPassword) {
    ASSERT_TRUE(start([](Screen form) {
        // The case of the name counts, so Marko is refused even with the right password. The name
        // stays in the form and the focus goes to the password for the next attempt.
        script().expectMessage("pogresna sifra");
        enter(form, "Marko", "stara");
        EXPECT_EQ(form.text("loginname"), "Marko");
        EXPECT_EQ(form.text("password"), "");
        EXPECT_EQ(form.focused(), "password");
        script().expectMessage("pogresna sifra");
        enter(form, "marko", "kriva");
        // Blanks around the name and after the password are ignored, so this third attempt
        // succeeds.
        enter(form, " marko ", "stara ");
    }));
    EXPECT_EQ(app().user.fullName(), "Marko Kovačević");
    // The stored plain text was replaced by a hash during the login.
    EXPECT_TRUE(verifyPassword("stara", operatorNamed("marko")[operateri.sifra]));
}

TEST_F(Login, ThreeFailuresEndTheProgram) {
    const QString hash = hashPassword("tajna");
    setStoredPassword("admin", hash);
    script().expectMessage("pogresna sifra");
    script().expectMessage("pogresna sifra");
    // The third failure brings the farewell in place of another chance.
    script().expectMessage("Dovidenja");
    EXPECT_FALSE(start([&](Screen form) {
        enter(form, "ivana", "");
        // The stored hash typed in as a password is refused, because what is typed is hashed
        // before it is compared.
        enter(form, "admin", hash);
        enter(form, "x' OR '1'='1", "stara");
    }));
    EXPECT_FALSE(start([](Screen form) { form.key("Esc"); }));
}

struct Operators : testing::Test {
    Screen edit(const QString& login) {
        return office.open("Korisnici").select("Ime za prijavu", login).press("cmdedit");
    }

    // Operator 2 is marko, who is no administrator. The restart makes the new operator current and
    // keeps the rows changed before it.
    void becomeMarko() {
        office.options.operatorId = "2";
        office.restart();
    }

    Office office;
};

TEST_F(Operators, ANewOneLogsInAndIsNoAdministrator) {
    const Screen editor = office.open("Korisnici").press("cmdnew");
    editor.fill({{"loginname", "petra"}, {"sifra", "prva"}, {"posl_id", "02"}, {"certstortype", "IDPrime/Gemalto"}});
    // The first save lacks an id and is refused. The second one, with id 4, goes through without
    // the other fields being filled again.
    script().expectMessage("ID korisnika");
    editor.press("cmdsave").fill("oper_id", "4").press("cmdsave");
    EXPECT_EQ(editor.text("sifra"), "");
    EXPECT_TRUE(isPasswordHash(operatorNamed("petra")[operateri.sifra]));

    editor.fill({{"ime", "Petra"}, {"sifra", "x"}}).fill("sifra", "").press("cmdsave");
    // The revert drops the typed password before the surname is saved, so prva still works
    // afterwards.
    editor.fill("sifra", "odbačena").press("cmdrevert").fill("prezime", "Jurić").press("cmdsave");
    ASSERT_TRUE(authenticate("petra", "prva"));
    editor.type("sifra", "druga").key("Ctrl+S");
    ASSERT_TRUE(authenticate("petra", "druga"));

    office.options.operatorId = "4";
    office.restart();
    // The store is picked by its caption IDPrime/Gemalto but kept as the short value ID.
    EXPECT_EQ(app().user.certstortype, "ID");
    EXPECT_EQ(app().ou.mjesto, "Rijeka");
    EXPECT_FALSE(edit("petra").shows("Administrator"));
}

TEST_F(Operators, OnlyAnAdministratorTouchesAnAdministratorsAccount) {
    // Has to come before becomeMarko, as marko could not make her an administrator.
    edit("ivana").press("Administrator").press("cmdsave");
    becomeMarko();

    const Screen editor = edit("ivana");
    for (const char* guarded : {"sifra", "loginname", "oper_id"}) {
        script().expectMessage("Samo administrator");
        // The revert clears the refused change, so the next guarded field is tried alone.
        editor.fill(guarded, "moje").press("cmdsave").press("cmdrevert");
    }
    editor.fill("tel1", "555").press("cmdsave").close();

    // The question is answered with yes, so it is the rule on accounts that stops the deletion.
    script().answer("obrisati", "Da");
    script().expectMessage("Samo administrator");
    office.window("Korisnici - pregled").select("Ime za prijavu", "ivana").press("cmddelete");
    EXPECT_EQ(operatorNamed("ivana")[operateri.tel1], "555");
    EXPECT_EQ(operatorNamed("ivana")[operateri.sifra], "");

    // Goes around the screen and saves through the data component. Marko tries to make himself an
    // administrator and saveForm refuses, so the rule does not depend on the form hiding the
    // field.
    const Component data = doCompFactory("data", "factory", "operateri");
    data->dataRead({}, {{"oper_id", "2"}});
    data->cursor().set(operateri.isadmin, true);
    script().expectMessage("Samo administrator");
    EXPECT_FALSE(data->saveForm());
}

TEST_F(Operators, AnOperatorChangesOnlyTheirOwnPassword) {
    becomeMarko();
    script().expectMessage("šifru drugog korisnika");
    edit("ivana").fill("sifra", "moja").press("cmdsave").press("cmdrevert");
    EXPECT_EQ(operatorNamed("ivana")[operateri.sifra], "");

    // A password for a new account counts as another operator's password too, so the whole record
    // is refused.
    script().expectMessage("šifru drugog korisnika");
    const Screen editor = office.window("Korisnici - pregled").press("cmdnew");
    editor.fill({{"oper_id", "5"}, {"loginname", "petra"}, {"sifra", "prva"}, {"posl_id", "01"}}).press("cmdsave");
    editor.press("cmdrevert");
    EXPECT_FALSE(authenticate("petra", "prva"));

    edit("marko").fill("sifra", "nova").press("cmdsave");
    EXPECT_TRUE(authenticate("marko", "nova"));
}

// An operator's unit is one of the register's, picked from its list or typed and checked: where the look-up register
// holds the units under the id that the modules name, and in an area made before, once it has been upgraded.
TEST_F(Operators, TakeTheirUnitFromTheRegisterOfUnits) {
    const auto unitsServedAs = [](const QString& id) {
        // The old entry is removed first, or the units could still be reached under their former
        // id.
        deleteRows(db(), lookupTable, equals(lookupTable.module, "poslovnice"));
        insertRow(db(), lookupTable,
                  {{lookupTable.lookup_id, id},
                   {lookupTable.component, "viewer"},
                   {lookupTable.factoryclass, "factory"},
                   {lookupTable.module, "poslovnice"}});
    };
    // The functions are run in the loop below, not here. The second area starts with the id
    // POSLOVNICE and relies on createWorkArea, run over the existing database, to bring it up to
    // date.
    const std::pair<const char*, std::function<void()>> areas[] = {
        {"as the modules name it", [&] { unitsServedAs("POSLOVNICA_ID"); }},
        {"made before and upgraded",
         [&] {
             unitsServedAs("POSLOVNICE");
             createWorkArea(db(), installedSchema());
         }},
    };
    for (const auto& [area, make] : areas) {
        SCOPED_TRACE(area);
        make();
        // Restarted after the register was changed, so the office works with the new entry.
        office.restart();
        const Screen editor = edit("marko");
        editor.type("posl_id", "99").key("Ctrl+S");
        EXPECT_TRUE(script().noticed("Unešena vrijednost nije ispravna"));
        EXPECT_EQ(operatorNamed("marko")[operateri.posl_id], "01");

        const Screen picker = editor.focus("posl_id").key("F5");
        EXPECT_THAT(picker.column("Šifra"), testing::ElementsAre("01", "02"));
        picker.select("Šifra", "02").key("Return");
        editor.key("Ctrl+S");
        EXPECT_EQ(operatorNamed("marko")[operateri.posl_id], "02");

        editor.close();
        // Puts the unit and the notices back for the next area. Otherwise choosing 02 would change
        // nothing, and the old notice would pass for a new one.
        updateRows(db(), operateri, {{operateri.posl_id, "01"}}, equals(operateri.loginname, "marko"));
        script().notices.clear();
    }
}

TEST_F(Operators, NobodyTakesTheIdOfAnAdministrator) {
    becomeMarko();
    script().expectMessage("već ima drugi korisnik");
    // The blank before the 1 must not make it a different id, since 1 is already taken.
    edit("marko").fill("oper_id", " 1").press("cmdsave").press("cmdrevert");
    EXPECT_EQ(operatorNamed("marko")[operateri.oper_id], "2");
}

// So that its time does not tell which names have an account, though its words do not.
TEST_F(Operators, EveryRefusedLoginCostsAHash) {
    const struct {
        const char* login;
        QString stored;
    } cases[] = {{"nitko", {}}, {"marko", hashPassword("tajna")}, {"marko", "stara"}, {"marko", ""}};
    // The cases include a name without an account, a wrong password against a hash and one against
    // plain text.
    for (const auto& [login, stored] : cases) {
        SCOPED_TRACE(login + (": " + stored).toStdString());
        setStoredPassword("marko", stored);
        // Read after the table of cases is built, because hashPassword adds to the count as well.
        const int before = passwordHashesComputed();
        EXPECT_FALSE(authenticate(login, "kriva"));
        EXPECT_EQ(passwordHashesComputed() - before, 1);
    }
}

TEST_F(Operators, ExportHoldsNoPassword) {
    // Plain text is stored so that it could be recognised if the export contained it.
    setStoredPassword("marko", "stara-lozinka");
    script().chooseFile("marko.xml");
    office.open("Korisnici").select("Ime za prijavu", "marko").press("cmdexpxml");
    EXPECT_THAT(readFile("marko.xml"), testing::AllOf(Holds("marko"), testing::Not(Holds("stara-lozinka"))));
}

} // namespace
} // namespace vestar
