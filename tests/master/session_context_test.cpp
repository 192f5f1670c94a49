/*
 * Checks what loadSessionContext() puts into app() for a given operator: the user, the unit, the
 * profile and the company. The tests change the tables or the settings first and load afterwards,
 * since the session is a reading of them at that moment. The expressions for document numbers and
 * the transit prefix are tested on the loaded result.
 */
#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "master/office/document_defaults.h"
#include "master/office/office.h"
#include "master/office/tables.h"
#include "platform/crypto/passwords.h"
#include "platform/settings/settings.h"
#include "support/office.h"

namespace vestar {
namespace {

struct SessionContext : testing::Test {
    Office office;
    const Sql everyRow{"1 = 1"};
};

TEST_F(SessionContext, OperatorAndUnitAreFoundByTheirWholeId) {
    deleteRows(db(), operateri, everyRow);
    // Operator 10 stands before operator 1, and unit 01 resembles the missing unit 0. A search by
    // part of the id would give operator 1 the rights, unit or profile of another; instead the
    // unit and profile stay empty.
    insertRow(db(), operateri, {{operateri.oper_id, "10"}, {operateri.isadmin, true}, {operateri.posl_id, "01"}});
    insertRow(db(), operateri, {{operateri.oper_id, "1"}, {operateri.ime, "Iva"}, {operateri.posl_id, "0"}});
    insertRow(db(), profiles, {{profiles.owner_id, "10"}, {profiles.profile_id, "SEF"}});

    loadSessionContext("1");
    EXPECT_EQ(app().user.ime, "Iva");
    EXPECT_FALSE(app().user.isAdmin);
    EXPECT_EQ(app().ou.naziv, "");
    EXPECT_EQ(app().profile.profileId, "");

    loadSessionContext("10");
    EXPECT_TRUE(app().user.isAdmin);
    EXPECT_EQ(app().ou.accntcode, "ZG1");
    EXPECT_EQ(app().profile.profileId, "SEF");
    // The password column is left out of the row that the session keeps.
    EXPECT_FALSE(app().user.row.has(operateri.sifra));
}

// The thread that opens the proposed area prepares the login's and the session's statements while the operator
// chooses, and takes any failure as a read to be done again: a statement that the area's schema refuses must show
// here, not as a start that prepares nothing.
TEST_F(SessionContext, TheLoginAndSessionStatementsArePreparedAhead) {
    prepareSessionAhead(db());
    loadSessionContext("1");
    EXPECT_EQ(app().user.ime, "Ana");
    EXPECT_EQ(app().ou.accntcode, "ZG1");
}

TEST_F(SessionContext, ConfiguredAccountIsAnAdministratorOnlyWithItsPassword) {
    useCheapPasswordHashes();
    updateRows(db(), operateri, {{operateri.sifra, hashPassword("tajna")}}, everyRow);
    // Without this column, administrator rights can come from the configured account alone, and
    // the session must still load.
    db().execute(Sql("ALTER TABLE operateri DROP COLUMN isadmin"));
    const auto isAdmin = [](const char* id) {
        loadSessionContext(id);
        return app().user.isAdmin;
    };
    setSetting("admin.login", "marko");
    EXPECT_FALSE(isAdmin("2"));
    setSecret("admin.password", "kriva");
    EXPECT_FALSE(isAdmin("2"));
    setSecret("admin.password", "tajna");
    EXPECT_TRUE(isAdmin("2"));
    // Every operator has the same password here, so this refusal shows that the login must match
    // as well.
    EXPECT_FALSE(isAdmin("1"));
    EXPECT_EQ(app().user.ime, "Ana");
}

TEST_F(SessionContext, NumberingExpressionsSeeTheOfficeButNoSecret) {
    updateRows(db(), company, {{company.gsipwd, "zapečaćena"}}, everyRow);
    loadSessionContext("1");
    EXPECT_EQ(evaluateNumbering("oapp.ou.accntcode + '/' + oapp.company.oib", numberingContext()),
              "ZG1/" + app().company.oib);
    // These names must fail as unknown; an empty result would let an expression with one of them
    // pass unnoticed.
    for (const char* secret :
         {"oapp.company.gsipwd", "oapp.company.einvpwd", "oapp.config.database", "oapp.localcachepath"})
        EXPECT_THROW(evaluateNumbering(secret, numberingContext()), ParseError) << secret;
}

TEST_F(SessionContext, TransitPrefixComesFromTheCompanysXml) {
    expectLoggedError("nctsdata");
    // The first row's prefix counts, so 07 wins over 08. An empty one stays empty, while XML that
    // cannot be read gives "00" and the logged error announced above, and the rest of the company
    // still loads.
    for (const auto& [xml, prefix] : {std::pair{R"(<d><row lrnpref="07" x="1"/><row lrnpref="08"/></d>)", "07"},
                                      {R"(<d><row lrnpref=""/></d>)", ""},
                                      {"<d><row", "00"}}) {
        updateRows(db(), company, {{company.nctsdata, xml}}, everyRow);
        loadSessionContext("1");
        EXPECT_EQ(app().company.ncts.lrnPref, prefix) << xml;
        EXPECT_EQ(appSet().transitLrnPrefix, prefix) << xml;
        EXPECT_EQ(app().company.oib, "47182059363");
    }
    // Even without a company row, the session holds a row whose columns can be read as empty.
    deleteRows(db(), company, everyRow);
    loadSessionContext("1");
    EXPECT_EQ(app().company.row[company.zirorn], "");
}

} // namespace
} // namespace vestar
