/*
 * Drives the error log through start() and logError() and compares the file it leaves, line by
 * line. Each test starts the log before logging, because the log keeps which file it writes to,
 * and announces with expectLoggedError() the error it is about to cause. The clock is fixed where
 * the time line is compared.
 */
#include "platform/diagnostics/error_log.h"
#include "platform/files/files.h"
#include "platform/values/text.h"
#include "support/test_support.h"

namespace vestar {
namespace {

QStringList loggedLines() {
    // The file ends in CR LF; left on, those two characters would make split() give one empty line
    // more.
    return fromCp1250(readFile("vestar_err.log")).chopped(2).split("\r\n");
}

TEST(ErrorLog, StartsAfreshAndAppendsLabelledBlocksInCodePage1250) {
    setNow({{2026, 3, 1}, {9, 5}});
    writeFile("vestar_err.log", QByteArray("old\r\n"));
    errorLog::start("vestar_err.log");
    expectLoggedError("čvor");

    logError("prvi čvor");
    EXPECT_FALSE(attempt([] {
        const Operation outer("gdhead"), inner("SAVE");
        throw Error("drugi čvor");
    }));

    const QStringList lines = loggedLines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "- Zapis u  : 01.03.2026 09:05:00");
    EXPECT_EQ(lines[3], "  Poruka   : prvi čvor");
    EXPECT_EQ(lines[10], "      Poruka   : drugi čvor");
    // A bare CR ends each operation, so the stack stays one line when the file is split at CR LF.
    // The inner operation has the higher number and comes first.
    EXPECT_EQ(lines[15], "      Stog     :  2 = SAVE\r 1 = gdhead\r");
}

TEST(ErrorLog, ADatabaseErrorHasSixLines) {
    errorLog::start("vestar_err.log");
    expectLoggedError("odbijeno");
    logError(Error("odbijeno", Error::database, {"duplicate key", "23505", "7"}));
    // mid(1) leaves out the time line, as this test does not fix the clock.
    EXPECT_EQ(loggedLines().mid(1),
              QStringList({"  Greška     :       1526 == odbijeno", "  ODBC txt   : duplicate key",
                           "  ODBC status: 23505", "  ODBC err   :          7", "-            "}));
}

TEST(ErrorLog, AnEngineErrorShowsOnlyTheDetailsItHas) {
    setNow({{2026, 3, 1}, {9, 5}});
    // Details go by position: parameters, area, trigger. An empty one loses just its own line.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"gditem", "3"}, {"  Parametri: gditem", "  Područje :  3"}},
        {{"", "12", "2"}, {"  Područje : 12", "  Triger   : 2"}},
        {{}, {}},
    };
    for (const auto& [details, lines] : cases) {
        errorLog::start("vestar_err.log");
        expectLoggedError("okidač");
        logError(Error("okidač nije prošao", 1539, details));
        const QStringList block =
            QStringList{"- Zapis u  : 01.03.2026 09:05:00", "  Greška   :       1539 okidač nije prošao"} + lines +
            QStringList{"-            "};
        EXPECT_EQ(loggedLines(), block) << qPrintable(details.join(u','));
    }
}

TEST(ErrorLog, AnUnwritableLogDisturbsNothing) {
    errorLog::start("no/such/folder/vestar_err.log");
    expectLoggedError("izgubljeno");
    EXPECT_NO_THROW(logError("izgubljeno"));
}

} // namespace
} // namespace vestar
