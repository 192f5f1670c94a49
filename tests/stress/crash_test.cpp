#include "data/database/db.h"
#include "invoicing/cash_desk/closing.h"
#include "stored.h"
#include "support/both_engines.h"
#include "support/workstation.h"
#include "tally.h"
#include "workstation/cash.h"
#include "workstation/declarations.h"

#include <csignal>
#include <thread>

namespace vestar {
namespace {

using namespace std::chrono_literals;

struct Crash : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
    }

    /// Kills it at a random moment of the window that opens when it is ready. The window follows the machine's speed,
    /// so that it just covers the work whose end the job reports as `done`.
    void killAtRandom(Workstation& workstation, const QString& done) {
        workstation.setReadChannel(QProcess::StandardOutput);
        while (workstation.reported("ready").isEmpty() && workstation.state() != QProcess::NotRunning)
            workstation.waitForReadyRead();
        ASSERT_EQ(workstation.state(), QProcess::Running) << workstation.log();

        // From a thread, or the moment would always fall between two of the service's replies.
        const std::jthread killer([pid = workstation.processId(), delay = window * tally.random.generateDouble()] {
            std::this_thread::sleep_for(delay);
            ::kill(pid_t(pid), SIGKILL);
        });
        workstation.finish();
        EXPECT_EQ(workstation.exitCode(), SIGKILL) << workstation.log();
        window *= workstation.reported(done).isEmpty() ? 1.1 : 0.6;
    }

    /// Kills a workstation that stores, changes and deletes documents of the kind, and looks at what it left.
    void killWhileChurning(const QString& kind, const DeclarationTables& tables, int trials, const QString& locks,
                           const std::function<void()>& alsoWhole = {}) {
        QSet<QString> given;
        for (int round = trials; round > 0; --round) {
            tally.trial([&] {
                Workstation workstation(*office, {"churn", kind});
                killAtRandom(workstation, "deleted");

                Transaction snapshot(db());
                if (onServer()) // it may still be carrying out the dead workstation's commit
                    db().execute(Sql("LOCK TABLE " + locks));
                expectWholeAndDone(workstation.reported("saved"), workstation.reported("deleting"),
                                   workstation.reported("deleted"), tables);
                expectNotGivenBefore(workstation.reported("saved"), given);
                if (alsoWhole)
                    alsoWhole();
            });
        }
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
    Tally tally{"crash"};
    std::chrono::duration<double> window = 150ms;
};
ON_BOTH_ENGINES(Crash);

TEST_P(Crash, WhileSavingOrDeletingLeavesEachDeclarationWholeOrAbsent) {
    killWhileChurning("transit", transitDeclarations, rounds(4, 50), "gdhead, gditem");
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachImportDeclarationWholeOrAbsent) {
    killWhileChurning("import", importDeclarations, rounds(3, 50), "aisgdhead, aisgditem");
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachIntrastatDeclarationAndItsInvoiceWholeOrAbsent) {
    killWhileChurning("intrastat", intrastatDeclarations, rounds(3, 50),
                      "insthead, institem, m2m_insthead_instinvhead, instinvhead, instinvitem", expectWholeIntrastat);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachShipmentWholeOrAbsent) {
    killWhileChurning("shipment", shipments, rounds(3, 50), "zbpos_z, pojpos_z", expectWholeShipments);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachSanitaryRequestWholeOrAbsent) {
    killWhileChurning("sanitary", sanitaryRequests, rounds(3, 50), "gdsanhead, gdsanitem", expectWholeSanitary);
}

TEST_P(Crash, WhileSavingOrDeletingLeavesEachPhytosanitaryRequestWholeOrAbsent) {
    killWhileChurning("phytosanitary", phytosanitaryRequests, rounds(3, 50), "gdfito");
}

TEST_P(Crash, WhileClosingTheCashDeskBooksEachInvoiceOnce) {
    for (int round = rounds(3, 50); round > 0; --round) {
        tally.trial([&] {
            Workstation workstation(*office, {"churn-closing"});
            killAtRandom(workstation, "closed");

            Transaction snapshot(db());
            if (onServer())
                db().execute("LOCK TABLE invhead, invitem, rcphead, rcpitem, blgprom");
            expectInvoicesAndReceiptsWhole();
            expectCashBookedOnce(false);
        });
    }
    // What a killed closing left is taken by the next, and nothing twice.
    closeCashDesks(closingOfTheseDays());
    expectCashBookedOnce(true);
}

TEST_P(Crash, WhileStoringRepliesLosesAndRepeatsNone) {
    DeclarationClerk clerk;
    QSet<QString> answered;
    clerk.declare(1); // which no reply concerns
    for (int round = rounds(3, 50); round > 0; --round) {
        tally.trial([&] {
            const QStringList lrns{clerk.declare(1), clerk.declare(1), clerk.declare(1)};
            answered.unite({lrns.begin(), lrns.end()});
            fileReplies(lrns[0]);
            fileReplies(lrns[1]);
            postReplies(*customs, lrns[2]);
            Workstation workstation(*office, {"poll"});
            killAtRandom(workstation, "fetched");

            expectRepliesStoredOnce(*customs, lrns, answered);
        });
    }
}

} // namespace
} // namespace vestar
