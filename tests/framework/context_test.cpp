#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/context/settings_table.h"
#include "support/office.h"

namespace vestar {
namespace {

struct Profile : testing::Test {
    Office office;
};

TEST_F(Profile, KeepsSettingsOnlyWhenSwitchedOn) {
    UserProfile& profile = app().profile;
    profile.putSettings("form.grid.naziv", {{"Width", 80}});
    EXPECT_FALSE(select(settingsTable).exists(db()));

    profile.noSettings = false;
    profile.putSettings("form.grid.naziv", {{"Width", 80}});
    profile.putSettings("form.grid.naziv", {{"Width", 120}, {"Visible", false}});
    EXPECT_EQ(select(settingsTable).count(db()), 1);
    EXPECT_EQ(profile.getSettings("form.grid.naziv"), (Record{{"Width", 120}, {"Visible", false}}));

    profile.profileId = "DRUGI";
    EXPECT_TRUE(profile.getSettings("form.grid.naziv").isEmpty());
}

TEST(ConfigurationKeys, FormATreeThatOnlyAddKeyExtends) {
    Configuration config;
    EXPECT_TRUE(config.addKey("g2b.service.Port", "8446"));
    EXPECT_TRUE(config.setValue("G2B.service.port", "443"));
    EXPECT_EQ(config.getValue("g2b.service").record().at("PORT"), "443");

    const Record before = config.root();
    EXPECT_FALSE(config.setValue("novi.host", "x"));
    for (const char* key : {"g2b.service.port.x", "g2b..port", "g2b.", "1a", ""}) {
        EXPECT_FALSE(config.addKey(key, "x")) << key;
        EXPECT_TRUE(config.getValue(key).isNull()) << key;
    }
    EXPECT_EQ(config.root(), before);
    EXPECT_FALSE(config.addKey("novi.razina.1x", "x"));
    EXPECT_EQ(config.getValue("novi"), Value(Record{{"razina", Record()}}));
    EXPECT_FALSE(config.setValue("novi.razina.1x", "x"));
    EXPECT_FALSE(config.addKey("drugi..port", "x"));
    EXPECT_EQ(config.getValue("drugi"), Value(Record()));

    EXPECT_TRUE(config.delKey("g2b.service.port"));
    EXPECT_FALSE(config.delKey("g2b.service.port"));
    EXPECT_EQ(config.getValue("g2b.service"), Value(Record()));
}

} // namespace
} // namespace vestar
