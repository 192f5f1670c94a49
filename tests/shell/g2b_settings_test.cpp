/*
 * Checks how setG2b turns the settings, the firm, the operator and the test mode into "g2b."
 * configuration keys. Each test changes one of these and calls setG2b again, since the keys are
 * compared only after such a call; the exception is the default name that addG2bKeys alone
 * provides.
 */
#include "framework/context/app.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "shell/g2b_settings.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct G2bSettings : testing::Test {
    G2bSettings() {
        app().company.oib = "12345678903";
        setSetting("g2b.testhost", "test.invalid");
        setSetting("g2b.host", "production.invalid");
        addG2bKeys();
    }
    // Resets the shared application state, so that firm, mode and operator do not reach the next
    // test.
    ~G2bSettings() override { app() = {}; }

    static QString key(const QString& name) { return app().config.text("g2b." + name); }
};

TEST_F(G2bSettings, HostAndIndicatorFollowTheMode) {
    setG2b();
    EXPECT_EQ(key("traderid") + ' ' + key("service.host") + ' ' + key("testindicator"),
              "12345678903 production.invalid 0");
    app().testMode = true;
    setG2b();
    EXPECT_EQ(key("service.host") + ' ' + key("testindicator"), "test.invalid 1");
}

TEST_F(G2bSettings, TheProgramsNameAtCustomsHasADefaultThatTheSettingOverrides) {
    EXPECT_EQ(key("TraderAppId"), "Spedicija Zuv d.o.o.");
    setG2b();
    EXPECT_EQ(key("traderappid"), "Spedicija Zuv d.o.o.");
    setSetting("g2b.traderappid", "Ured Zagreb");
    setG2b();
    // Three spellings of the key are read in this test: its case does not matter.
    EXPECT_EQ(key("TRADERAPPID"), "Ured Zagreb");
    setSetting("g2b.traderappid", "");
}

TEST_F(G2bSettings, TheCardLibraryIsThatOfTheOperatorsStoreType) {
    writeFile("idprime.so", {});
    setSetting("card.idprimelibrary", "idprime.so");
    setG2b();
    EXPECT_EQ(app().user.certstortype, "AC");
    EXPECT_EQ(key("service.PKCS11Dll"), "");
    EXPECT_TRUE(script().noticed("Ne postoji potrebna datoteka"));

    // With the store type cleared and the definition file present, the same library setting is now
    // taken.
    app().user.certstortype.clear();
    writeFile("PKCS11_DEF.xml", {});
    setG2b();
    EXPECT_EQ(key("service.PKCS11Dll") + ' ' + key("service.PKCS11CLIENTNAME"), "idprime.so IDPRIME");
}

TEST_F(G2bSettings, TheDesktopClientGivesTheFolderAndIsCheckedAgainstTheFirm) {
    setSetting("g2b.clientconfig", "config.properties");
    setSetting("g2b.datapath", "documents");
    setG2b();
    EXPECT_EQ(key("datapath"), "documents/");

    // Lines that start with # or ! are ignored and an empty list raises no notice. The escaped
    // D\:\\G2B\\a=b is read as D:\G2B\a=b, split only at the first "=", and given forward slashes
    // and a closing one.
    const QByteArray properties = "# config.b2g.documents.dir=old\r\n!config.oib.list=1111\r\nconfig.oib.list=\r\n"
                                  R"(config.b2g.documents.dir=D\:\\G2B\\a=b)";
    writeFile("config.properties", properties);
    setG2b();
    EXPECT_EQ(key("datapath"), "D:/G2B/a=b/");
    EXPECT_FALSE(script().noticed("OIB nije ispravan"));

    writeFile("config.properties", QByteArray("config.oib.list=99999999990"));
    setG2b();
    EXPECT_TRUE(script().noticed("OIB nije ispravan"));
}

} // namespace
} // namespace vestar
