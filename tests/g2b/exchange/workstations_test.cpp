#include "g2b/exchange/hand_over.h"
#include "messages.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/workstation.h"

#include <list>

namespace vestar {
namespace {

using testing::ElementsAre;

struct Workstations : BothEngines {
    void prepare() override {
        office.emplace(OfficeOptions{.location = location()});
        customs.emplace(*office);
    }

    /// Kills it while it waits for the reply to this operation.
    void crashDuring(const QString& operation, const QStringList& job = {"fetch"}) {
        customs->spoilNext(operation, {.manner = sandbox::Reply::Manner::Stall});
        customs->calls.clear();
        Workstation workstation(*office, job);
        workstation.runUntil([&] { return customs->calls.contains(operation); });
        EXPECT_EQ(workstation.state(), QProcess::Running) << workstation.log();
    }

    std::optional<Office> office;
    std::optional<Customs> customs;
};
ON_BOTH_ENGINES(Workstations);

TEST_P(Workstations, SixteenReadOneInboxAndEachMessageIsStoredOnce) {
    for (int i = 0; i < 12; ++i)
        customs->answer(movement(QString::number(i + 1)), acceptance());

    // The service answers nobody until all of them have asked for the list.
    std::list<Workstation> workstations;
    for (int i = 0; i < 16; ++i)
        workstations.emplace_back(*office, QStringList{"fetch"});
    for (Workstation& workstation : workstations) {
        while (!workstation.peek(4096).contains("listu") && workstation.state() != QProcess::NotRunning)
            workstation.waitForReadyRead();
    }

    for (Workstation& workstation : workstations)
        EXPECT_TRUE(workstation.finish()) << workstation.log();
    EXPECT_EQ(storedKinds().size(), 12);
    EXPECT_EQ(customs->unacknowledged(), 0);
}

TEST_P(Workstations, ACrashLeavesARecordOfWhatLeftAndLosesNoReply) {
    writeFile("declaration.xml", declaration().document.toUtf8());
    crashDuring("sendDocument", {"send", "declaration.xml"});
    ASSERT_THAT(storedKinds(), ElementsAre("CC015"));
    EXPECT_FALSE(storedMessages().first()[g2bmsg.accepted]);

    customs->answer(movement(), acceptance());
    crashDuring("getDocument");
    fetchG2bMessages(transitApplication);
    crashDuring("acknowledge");
    fetchG2bMessages(transitApplication);
    EXPECT_THAT(storedKinds(), ElementsAre("CC015", "CC028"));
    EXPECT_EQ(customs->unacknowledged(), 0);
}

TEST_P(Workstations, AFailureTakesTheMessageBackAndTheIndexRefusesACopy) {
    const Record message{{g2bmsg.docuuid, "u-1"}, {g2bmsg.doctype, "CC028A-MSG.NCTS"}};
    const auto storeThenFail = [&](MessageProcessor&) -> Stored {
        write2Db(message);
        throw Error("status");
    };
    EXPECT_THROW(handOver("nta.hr", storeThenFail), Error);
    EXPECT_EQ(write2Db(message), Stored::Now);

    // The first try cannot see the row, as if another workstation had yet to commit it.
    int tries = 0;
    const auto storeAgain = [&](MessageProcessor&) {
        if (++tries == 1)
            updateRows(db(), g2bmsg, {{g2bmsg.docuuid, "hidden"}}, equals(g2bmsg.docuuid, "u-1"));
        return write2Db(message);
    };
    EXPECT_EQ(handOver("NTA.HR", storeAgain), Stored::Before);
    EXPECT_EQ(storedKinds().size(), 1);
}

} // namespace
} // namespace vestar
