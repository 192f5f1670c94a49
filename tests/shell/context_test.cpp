/*
 * Checks what loadSessionContext puts into app() for an operator's id: the operator, the unit, the
 * profile and the company. Rows are written to the office's database first and the context is
 * loaded after them, since a test reads its results from app() and not from the tables. The
 * remaining tests store grid settings through the profile and build a configuration tree in
 * memory, which needs no office.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/context/settings_table.h"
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
    // The ids are chosen to be beginnings of one another: operator "1" of "10" and unit "0" of
    // "01". A match on a prefix would give Iva the unit or the profile that belongs to operator
    // "10"; here both stay empty for her.
    deleteRows(db(), operateri, everyRow);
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
    // The operator's row in the session comes without sifra, the column that holds the password's
    // hash.
    EXPECT_FALSE(app().user.row.has(operateri.sifra));
}

TEST_F(SessionContext, ConfiguredAccountIsAnAdministratorOnlyWithItsPassword) {
    useCheapPasswordHashes();
    // Both operators get the same password, so it can't tell them apart: "1" stays an ordinary
    // operator at the end because admin.login names another. Dropping isadmin makes sure that no
    // stored flag grants the right instead.
    updateRows(db(), operateri, {{operateri.sifra, hashPassword("tajna")}}, everyRow);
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
    EXPECT_FALSE(isAdmin("1"));
    EXPECT_EQ(app().user.ime, "Ana");
}

TEST_F(SessionContext, TransitPrefixComesFromTheCompanysXml) {
    expectLoggedError("nctsdata");
    // With two rows the first one's prefix counts, so "07" wins over "08". An empty prefix and XML
    // that breaks off both fall back to "00", and the company's other data, such as its oib, still
    // loads.
    for (const auto& [xml, prefix] : {std::pair{R"(<d><row lrnpref="07" x="1"/><row lrnpref="08"/></d>)", "07"},
                                      {R"(<d><row lrnpref=""/></d>)", "00"},
                                      {"<d><row", "00"}}) {
        updateRows(db(), company, {{company.nctsdata, xml}}, everyRow);
        loadSessionContext("1");
        EXPECT_EQ(app().company.ncts.lrnPref, prefix) << xml;
        EXPECT_EQ(app().company.oib, "47182059363");
    }
    deleteRows(db(), company, everyRow);
    loadSessionContext("1");
    // Without a company row, a column still reads as empty text.
    EXPECT_EQ(app().company.row[company.zirorn], "");
}

TEST_F(SessionContext, ProfileKeepsSettingsOnlyWhenSwitchedOn) {
    UserProfile& profile = app().profile;
    // The profile starts with noSettings on, so this call must leave the table empty.
    profile.putSettings("form.grid.naziv", {{"Width", 80}});
    EXPECT_FALSE(select(settingsTable).exists(db()));

    profile.noSettings = false;
    profile.putSettings("form.grid.naziv", {{"Width", 80}});
    profile.putSettings("form.grid.naziv", {{"Width", 120}, {"Visible", false}});
    // A second put under the same key replaces the first: one row remains, with width 120 and not
    // 80.
    EXPECT_EQ(select(settingsTable).count(db()), 1);
    EXPECT_EQ(profile.getSettings("form.grid.naziv"), (Record{{"Width", 120}, {"Visible", false}}));

    profile.profileId = "DRUGI";
    EXPECT_TRUE(profile.getSettings("form.grid.naziv").isEmpty());
}

TEST(ConfigurationKeys, FormATreeThatOnlyAddKeyExtends) {
    Configuration config;
    EXPECT_TRUE(config.addKey("g2b.service.Port", "8446"));
    // Keys ignore case: what was added as Port is changed as port and read back as PORT.
    EXPECT_TRUE(config.setValue("G2B.service.port", "443"));
    EXPECT_EQ(config.getValue("g2b.service").record().at("PORT"), "443");

    const Record before = config.root();
    EXPECT_FALSE(config.setValue("novi.host", "x"));
    // Refused are a key below one that already holds a value, empty parts, a part that starts with
    // a digit and the empty key. The tree must equal its earlier copy afterwards.
    for (const char* key : {"g2b.service.port.x", "g2b..port", "g2b.", "1a", ""}) {
        EXPECT_FALSE(config.addKey(key, "x")) << key;
        EXPECT_TRUE(config.getValue(key).isNull()) << key;
    }
    EXPECT_EQ(config.root(), before);

    EXPECT_TRUE(config.delKey("g2b.service.port"));
    EXPECT_FALSE(config.delKey("g2b.service.port"));
    // Deleting the last key of a branch leaves the branch as an empty record.
    EXPECT_EQ(config.getValue("g2b.service"), Value(Record()));
}

} // namespace
} // namespace vestar
