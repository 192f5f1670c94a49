/*
 * Writes settings, secrets, password hashes and sealed texts and reads them back, looking also at
 * the files behind them. Settings live in vestar.ini and secrets in vestar.secrets, a separate
 * file whose permissions are checked on reading. Sealed texts depend on the secret sealing.key, so
 * changing that secret makes earlier ones unreadable.
 */
#include "platform/crypto/passwords.h"
#include "platform/crypto/sealed.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "support/full_disk.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Settings, AreReadAsWrittenAndChangedInPlace) {
    writeFile("vestar.ini", "; ured\r\n[G2B]\r\nDataPath = C:\\new;a=b\r\n;host = x\r\n\r\n[firm]\r\noibs = 1, 2,\r\n");

    EXPECT_EQ(setting("g2b.datapath"), "C:\\new;a=b");
    // A line that begins with a semicolon is a comment, so host counts as unset and the default
    // comes back.
    EXPECT_EQ(setting("g2b.host", "none"), "none");
    EXPECT_TRUE(settingMatches("firm.oibs", "2"));
    // The list ends in a comma, yet an empty text matches neither the empty place after it nor a
    // setting that is not there.
    EXPECT_FALSE(settingMatches("firm.oibs", ""));
    EXPECT_FALSE(settingMatches("firm.unset", ""));
    EXPECT_THAT(errorOf([] { settingNumber("firm.oibs", 0); }), Holds("firm.oibs"));

    setSetting("g2b.datapath", "d");
    setSetting("g2b.port", "443");
    setSetting("card.pin", " č ");
    // A changed value keeps its line and the spelling of its key, a new key goes after the last
    // one set in its section, and a new section goes to the end. Blanks at the edges are kept by
    // quotes, and line ends become LF.
    EXPECT_EQ(readFile("vestar.ini"),
              "; ured\n[G2B]\nDataPath = d\nport = 443\n;host = x\n\n[firm]\noibs = 1, 2,\n[card]\npin = \" č \"\n");
    EXPECT_EQ(setting("card.pin"), " č ");
    EXPECT_EQ(settingNumber("g2b.port", 0), 443);
}

TEST(Secrets, StayInAFileThatOnlyItsOwnerReads) {
    setSecret("probe.password", "iz datoteke");
    EXPECT_EQ(runTool("stat", {"-c", "%a", "vestar.secrets"}), "600\n");
    EXPECT_EQ(secret("probe.password"), "iz datoteke");
    EXPECT_EQ(setting("probe.password"), "");

    runTool("chmod", {"640", "vestar.secrets"});
    // A file that the group can read is refused outright. The environment variable, named after
    // the secret, is still taken, so it is looked at before the file.
    EXPECT_THAT(errorOf([] { secret("probe.password"); }), Holds("vlasnik"));
    qputenv("VESTAR_PROBE_PASSWORD", "iz okoline");
    EXPECT_EQ(secret("probe.password"), "iz okoline");
    qunsetenv("VESTAR_PROBE_PASSWORD");
}

TEST(Secrets, AFullDiskLeavesTheFileAsItWas) {
    setSecret("sealing.key", "ključ");
    const QByteArray earlier = readFile("vestar.secrets");

    withRoom(8, [] { EXPECT_THROW(setSecret("database.password", "lozinka"), Error); });

    EXPECT_EQ(readFile("vestar.secrets"), earlier);
    // No half-written temporary file may remain beside the secrets either.
    EXPECT_EQ(QDir().entryList({"vestar.secrets*"}, QDir::Files | QDir::Hidden), QStringList{"vestar.secrets"});
}

TEST(Passwords, AreSaltedAndOnlyTheRightOneFits) {
    useCheapPasswordHashes();
    const QString hash = hashPassword("šifra");

    EXPECT_NE(hash, hashPassword("šifra"));
    EXPECT_TRUE(verifyPassword("šifra", hash));
    EXPECT_FALSE(verifyPassword("sifra", hash));
    // A hash is no password for itself, and an empty hash fits nothing, not even an empty
    // password.
    EXPECT_FALSE(verifyPassword(hash, hash));
    EXPECT_FALSE(verifyPassword("", ""));
}

TEST(SealedTexts, OpenOnlyWholeAndWithTheirKey) {
    const QString sealed = seal("lozinka č");

    EXPECT_NE(sealed, seal("lozinka č"));
    EXPECT_EQ(unseal(sealed), "lozinka č");
    // A text cut short, a bare prefix and a text sealed under another key must all throw rather
    // than give wrong words.
    EXPECT_THROW(unseal(sealed.chopped(4)), Error);
    EXPECT_THROW(unseal("sealed:"), Error);
    setSecret("sealing.key", QByteArray(32, 'k').toBase64());
    EXPECT_THROW(unseal(sealed), Error);
}

} // namespace
} // namespace vestar
