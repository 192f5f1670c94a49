#include "data/database/db.h"
#include "g2b/exchange/sender.h"
#include "invoicing/cash_desk/closing.h"
#include "listener.h"
#include "power_supply.h"
#include "stored.h"
#include "support/office.h"
#include "tally.h"
#include "workstation/cash.h"
#include "workstation/declarations.h"
#include "workstation/inspection.h"
#include "workstation/intrastat.h"
#include "workstation/shipments.h"

namespace vestar {
namespace {

using testing::Contains;
using testing::Not;

struct PowerCut : testing::Test {
    /// Cuts at a random write of the steps, or at none when they are done before it, then switches the power on
    /// and opens the work area again. The window of writes follows what the steps took when the power stayed on.
    void cutDuring(const std::function<void()>& steps) {
        power.cutAtWrite(1 + int(tally.random.bounded(window)));
        try {
            steps();
        } catch (const Error&) {
            EXPECT_TRUE(power.isCut()) << "a step failed with the power on";
        }
        if (!power.isCut())
            window = std::max(power.writes(), 1);
        reopen();
    }

    void reopen() {
        const Schema schema = db().schema();
        const DatabaseLocation location = appSet().location;
        disconnectDatabase();
        power.restore();
        connectDatabase(location, schema);
    }

    /// Cuts the power while documents of the clerk's kind are stored, changed and deleted twice, and looks at what
    /// that left.
    template <class Clerk>
    void cutWhileChurning(const DeclarationTables& tables, int trials, const std::function<void()>& alsoWhole = {}) {
        QSet<QString> given;
        for (int round = trials; round > 0; --round) {
            tally.trial([&] {
                QStringList saved, deleting, deleted;
                cutDuring([&] {
                    Clerk clerk;
                    for (int turn = 0; turn < 2; ++turn) {
                        saved << clerk.declare(12);
                        clerk.reweigh();
                        deleting << saved.last();
                        clerk.remove();
                        deleted << saved.last();
                    }
                });

                expectWholeAndDone(saved, deleting, deleted, tables);
                expectNotGivenBefore(saved, given);
                if (alsoWhole)
                    alsoWhole();
            });
        }
    }

    PowerSupply power; // before the office, so that the work area is opened through it
    Office office;
    Customs customs{office};
    Listener listener; // what the cut makes fail is logged
    Tally tally{"powercut"};
    int window = 400;
};

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachDeclarationWholeOrAbsent) {
    cutWhileChurning<DeclarationClerk>(transitDeclarations, rounds(4, 400));
}

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachImportDeclarationWholeOrAbsent) {
    cutWhileChurning<ImportClerk>(importDeclarations, rounds(4, 200));
}

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachIntrastatDeclarationAndItsInvoiceWholeOrAbsent) {
    cutWhileChurning<IntrastatClerk>(intrastatDeclarations, rounds(4, 200), expectWholeIntrastat);
}

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachShipmentWholeOrAbsent) {
    cutWhileChurning<ShipmentClerk>(shipments, rounds(4, 200), expectWholeShipments);
}

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachSanitaryRequestWholeOrAbsent) {
    cutWhileChurning<SanitaryClerk>(sanitaryRequests, rounds(4, 200), expectWholeSanitary);
}

TEST_F(PowerCut, WhileSavingOrDeletingLeavesEachPhytosanitaryRequestWholeOrAbsent) {
    cutWhileChurning<PhytosanitaryClerk>(phytosanitaryRequests, rounds(4, 200));
}

TEST_F(PowerCut, WhileStoringRepliesLosesAndRepeatsNone) {
    DeclarationClerk clerk;
    QSet<QString> answered;
    for (int round = rounds(3, 100); round > 0; --round) {
        tally.trial([&] {
            const QStringList lrns{clerk.declare(1), clerk.declare(1), clerk.declare(1)};
            answered.unite({lrns.begin(), lrns.end()});
            fileReplies(lrns[0]);
            fileReplies(lrns[1]);
            postReplies(customs, lrns[2]);
            cutDuring([&] {
                for (int fetch = 0; fetch < 2; ++fetch)
                    fetchG2bMessages(transitApplication);
            });

            expectRepliesStoredOnce(customs, lrns, answered);
        });
    }
}

TEST_F(PowerCut, WhileClosingTheCashDeskBooksEachInvoiceOnce) {
    for (int round = rounds(24, 200); round > 0; --round) {
        tally.trial([&] {
            cutDuring([&] {
                for (int turn = 0; turn < 2; ++turn) {
                    billInCash();
                    issueReceipt();
                    typeVoucher();
                    billInCash();
                    closeCashDesks(closingOfTheseDays());
                }
            });

            expectInvoicesAndReceiptsWhole();
            expectCashBookedOnce(false);
        });
    }
    closeCashDesks(closingOfTheseDays());
    expectCashBookedOnce(true);
}

// What the run is for: a commit that returns before its journal is on the disk.
TEST_F(PowerCut, CatchesAJournalThatIsNotDurable) {
    db().execute("PRAGMA synchronous = OFF");
    DeclarationClerk clerk;
    const QString lrn = clerk.declare(1);
    power.cutAtWrite(1);
    EXPECT_THROW(clerk.declare(1), Error);
    reopen();
    EXPECT_THAT(storedLrns(), Not(Contains(lrn)));
}

} // namespace
} // namespace vestar
