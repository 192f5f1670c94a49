/*
 * Opens an office filled with the sample rows, on each database engine, and checks that the
 * request lists, the follow-up viewers and the message list find their joined data there. Nothing
 * is inserted by hand, so the expected statuses, message types and names depend on the sample rows
 * and change with them. The one thing written is an answer to the first request.
 */
#include "follow_ups.h"
#include "support/both_engines.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

using testing::ElementsAre;

using SampleFollowUps = BothEngines;

TEST_P(SampleFollowUps, ListsJoinAndFollowTheirMovements) {
    Office office{{.rows = Rows::Sample, .location = location()}};

    const Screen exits = office.open("Zahtjevi za informacijama o nepotvrđenim izlazima");
    EXPECT_THAT(exits.within("grid1").column("Status"), ElementsAre("582", ""));

    const Screen requests = office.open("Zahtjevi za informacijama o nepristiglim pošiljkama");
    EXPECT_THAT(requests.within("grid1").column("Status"), ElementsAre("140", ""));
    // No row is selected first: the list opens on its first request, and the lower grid already
    // follows it.
    EXPECT_THAT(requests.within("gridg2bmsg").column("Vrsta"), ElementsAre("CC028", "CC029", "CC140"));
    const Screen answer = requests.press("IE141");
    EXPECT_EQ(answer.text(gdmrp.actconsignee.name), "Morava metal d.o.o.");
    answer.press("cmdsave").close();
    // The answer date comes from the answer just saved and shows after a reload.
    EXPECT_NE(requests.press("cmdreloadg2b").within("grid1").cell("Datum odgovora"), "");

    // The three viewers share the grid names, the edit button and the editor field movrefnum,
    // which lets one loop check them. The edited document must be the one on the current row.
    for (const QString factory : {"gdarrfactory", "gdunlfactory", "gdmrpfactory"}) {
        const Screen list = office.openComponent("viewer", "ncts." + factory);
        EXPECT_GT(list.within("gridg2bmsg").rows(), 0) << qPrintable(factory);
        EXPECT_EQ(list.press("cmdedit").text("movrefnum"), list.within("grid1").cell("MRN"));
    }

    const Screen rejection = office.open("G2B poruke").select("Vrsta", "CC016").press("cmdg2bmsgview");
    EXPECT_THAT(rejection.describe(), Holds("==>"));
}

// Supplies the engines as parameters of the suite; a TEST_P suite without an instantiation has no
// tests to run.
ON_BOTH_ENGINES(SampleFollowUps);

} // namespace
} // namespace vestar
