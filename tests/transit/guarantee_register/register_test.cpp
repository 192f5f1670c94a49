/*
 * Runs the two batch forms of the guarantee register on both engines: one copies charged
 * guarantees from declarations into the register kontroln, the other works out declaration
 * statuses from stored messages. Each suite builds its declarations with Movements, starts the
 * form with the button "Radi" and reads the tables back in order of insertion. Failures are
 * provoked with unique indexes, which make the database refuse a chosen row while the batch has to
 * carry on with the rest.
 */
#include "framework/controller/controller.h"
#include "g2b/exchange/message_store.h"
#include "g2b/viewer/samples.h"
#include "movements.h"

namespace vestar {
namespace {

struct GuaranteeRegister : Movements {
    // Opens a new form on each call. The form is returned after the run because a test can tell
    // success by its being closed, and can go on with the same form if it stayed open.
    Screen fill(const Value& from, const Value& to) {
        const Screen form = office->open("Popunjavanje kontrolnika");
        form.fill({{"startdate", from}, {"enddate", to}}).press("Radi");
        return form;
    }

    // Ordered by uq_id, so the list also shows in which order the batch added the rows.
    static QStringList registered() {
        QStringList rows;
        for (const Record& row : select(kontroln).orderBy(kontroln.uq_id).rows(db()))
            rows << row[kontroln.movrefnum] + " " + row[kontroln.guarefnum];
        return rows;
    }
};
ON_BOTH_ENGINES(GuaranteeRegister);

TEST_P(GuaranteeRegister, FillAddsEachChargedGuaranteeOfThePeriodOnce) {
    declare("two", march(2),
            charging("G1", 100.5_d, "G2", 30)
                .merge({{gdhead.gua1.othref, "prva"},
                        {gdhead.gua2.othref, "druga"},
                        {gdhead.totalgoodsvalue, 9000.25_d},
                        {gdhead.totalgrossmass, 12.345_d},
                        {gdhead.depcustoffrefnum, "HR070173"},
                        {gdhead.destcustoffrefnum, "CH001251"}}),
            {{gditem.itemnum, "1"}, {gditem.goodsdesc, " Šećer,\r\n\tbijeli"}});
    // The same guarantee twice in one declaration must give a single row, and "second", whose
    // first guarantee is blank, a row for G2 alone.
    declare("same", march(4), charging("G1", 1, "G1", 2));
    declare("second", march(4), charging("", 0, "G2", 5));
    // Four declarations that must be passed over: one without an MRN, one whose item has the
    // number 2 and not 1, and one on each side of the period. Since 2 and 4 March are taken while
    // 1 and 5 March are not, both dates of the period are included.
    declare("unsent", march(3), charging("G1", 1).set(gdhead.movrefnum, ""));
    declare("item2", march(3), charging("G1", 1), {{gditem.itemnum, "2"}});
    declare("early", march(1), charging("G1", 1));
    declare("late", march(5), charging("G1", 1));

    // The second run finds its rows already registered and must add none, so the list is the same
    // after both.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(fill(march(2), march(4)).isOpen());
        EXPECT_EQ(registered(), QStringList({"Mtwo G1", "Mtwo G2", "Msame G1", "Msecond G2"}));
    }
    EXPECT_EQ(script().notices.last(), "Popunjavanje kontrolnika završeno. ");

    // Row 1 is "Mtwo G2". Its reference and amount must come from the second guarantee, 30 and not
    // 100.5, while goods value, mass and offices belong to the declaration as a whole. The goods
    // description loses its leading space, line break and tab.
    Record second = select(kontroln).orderBy(kontroln.uq_id).rows(db())[1];
    const Record expected{{kontroln.locrefnum, "Ltwo"},
                          {kontroln.guaothref, "druga"},
                          {kontroln.guaamtconc, 30},
                          {kontroln.goodsvalue, 9000.25_d},
                          {kontroln.grossmass, 12.345_d},
                          {kontroln.decldate, march(2)},
                          {kontroln.depcustoffrefnum, "HR070173"},
                          {kontroln.destcustoffrefnum, "CH001251"},
                          {kontroln.goodsdesc, "Šećer,bijeli"}};
    // Laying the expected columns over a copy of the row compares just those columns; if one
    // differs, the failure prints both rows in full.
    EXPECT_EQ(second, Record(second).merge(expected));
}

// The hand-made row for Ma and G1 has no amount. The fill must recognise it by MRN and guarantee
// and leave it alone: its debt stays 0,00, not 100,00, and Mb is the one row added.
TEST_P(GuaranteeRegister, RowsAreAddedAndCompletedByHand) {
    declare("a", march(2), charging("G1", 100));
    declare("b", march(3), charging("G1", 200));
    const Screen list = office->open("Kontrolnik izdanih provoznih jamstava");
    list.press("cmdnew")
        .fill({{"MRN", "Ma"}, {"Jamstvo (GRN)", "G1"}, {"Datum otpreme", march(2)}})
        .press("cmdsave")
        .close();

    fill(march(1), march(10));
    list.press("cmdreload");
    EXPECT_EQ(list.column("Mogući dug"), QStringList({"200,00", "0,00"}));

    list.select(0)
        .press("cmdedit")
        .fill({{"destcustoffname", "Basel"}, {"Datum razduženja", march(9)}})
        .press("cmdsave")
        .close();
    // Read without another reload: closing the editor after a save is enough for the list to show
    // the new values.
    EXPECT_EQ(list.cell(0, "Odredišna carinarnica"), "Basel");
    EXPECT_EQ(list.cell(0, "Razduženo"), "09.03.2026");
}

// A refused start leaves the form open with nothing registered, so the same form can be corrected
// and run.
TEST_P(GuaranteeRegister, FillRefusesAnEmptyDateAndTellsOfRowsThatFailed) {
    declare("a", march(2), charging("G1", 1, "G2", 2));
    declare("b", march(3), charging("G1", 3));

    script().expectMessage("početni i završni datum");
    const Screen form = fill("", march(3));
    EXPECT_EQ(registered(), QStringList());

    // One row per LRN: of the two guarantees of "a" the second is now refused. The batch must log
    // it, count one failure and still register "b".
    db().execute("CREATE UNIQUE INDEX one_each ON kontroln (locrefnum)");
    expectLoggedError("odbila je zapis");
    expectLoggedError("MRN Ma, GRN G2");
    script().expectMessage("nisu upisana: 1.");
    // Just the start date is filled; the end date is still there from the first attempt.
    form.fill("startdate", march(1)).press("Radi");
    EXPECT_EQ(registered(), QStringList({"Ma G1", "Mb G1"}));
    EXPECT_FALSE(script().noticed("kontrolnika završeno"));
}

struct StatusRefresh : Movements {
    // The end date is left as the form offers it. It reaches at least to 10 March, today, as the
    // declaration "sent" shows below.
    Screen open() { return office->open("Popunjavanje statusa prijava").fill("startdate", march(2)); }

    // Statuses in order of insertion, joined by commas; a blank status shows as nothing between
    // two commas.
    static QString statuses() {
        QStringList all;
        for (const Record& head : select(gdhead).orderBy(gdhead.uq_id).rows(db()))
            all << head[gdhead.custstatcode];
        return all.join(',');
    }
};
ON_BOTH_ENGINES(StatusRefresh);

// The declarations stand in the results as blank, stale, done, early, silent, sent.
TEST_P(StatusRefresh, TakesBlankStatusesOrAllButWrittenOffOnes) {
    declare("blank", march(2));
    declare("stale", march(2), {{gdhead.custstatcode, "028"}});
    declare("done", march(2), {{gdhead.custstatcode, "045"}});
    declare("early", march(1));
    for (const char* mrn : {"Mblank", "Mstale", "Mdone", "Mearly"})
        receive(mrn, {"CC028", "CC029"});
    declare("silent", march(10), {{gdhead.custstatcode, "028"}});
    declare("sent", march(10), {{gdhead.movrefnum, ""}});
    // This message carries an LRN and no MRN, so the status 015 has to be found by LRN.
    insertRow(db(), g2bmsg, {{g2bmsg.locrefnum, "Lsent"}, {g2bmsg.doctype, "CC015"}});

    const Screen form = open();
    form.press("Radi");
    EXPECT_FALSE(form.isOpen());
    // The form starts with blank statuses only: "blank" takes 029, the later of its two messages,
    // and "sent" takes 015. "early" is blank too but lies before the period.
    EXPECT_EQ(statuses(), "029,028,045,,028,015");
    EXPECT_TRUE(script().noticed("Dan 02.03.2026  LRN: Lblank  MRN: Mblank     1/3    "));

    open().fill("Samo predmeti bez statusa", false).press("Radi");
    // With the box cleared, "stale" moves on to 029 and "silent", which has no messages, loses its
    // 028. "done" keeps 045 despite its newer-looking CC028 and CC029.
    EXPECT_EQ(statuses(), "029,029,045,,,015");
}

// A declaration that customs refused and its copy under the same LRN, beside a reply kept for the operator since it
// may be of either: each declaration takes its own messages, and neither the kept one.
TEST_P(StatusRefresh, EachDeclarationUnderAReusedLrnTakesItsOwnMessages) {
    for (const char* name : {"refused", "copy"})
        declare(name, march(2), {{gdhead.locrefnum, "Lreused"}, {gdhead.movrefnum, ""}});
    // Adds what the messages here have in common; the LRN is the same for both declarations, so it
    // cannot tell them apart.
    const auto store = [](const char* docType, const Record& more) {
        insertRow(
            db(), g2bmsg,
            Record{{g2bmsg.appid, "NTA.HR"}, {g2bmsg.locrefnum, "Lreused"}, {g2bmsg.doctype, docType}}.merge(more));
    };
    // A sent message names its declaration by GUID, here in both corid and pcguid.
    const auto sent = [](const QString& guid) {
        return Record{
            {g2bmsg.corid, guid}, {g2bmsg.pcguid, guid}, {g2bmsg.respcode, "ZAPRIMLJEN"}, {g2bmsg.sent, true}};
    };
    store("CC015", sent("GUIDrefused"));
    store("CC016", {{g2bmsg.pcguid, "GUIDrefused"}});
    store("CC015", sent("GUIDcopy"));
    // The newest message under this LRN, but of no declaration. If the LRN alone decided, both
    // statuses would become 016.
    store("CC016", {{g2bmsg.g2bstatus, "BEZ DOKUMENTA"}});

    open().press("Radi");
    EXPECT_EQ(statuses(), "016,015");
}

// Customs' acceptance and release may be read before the office enters their declaration: entered afterwards with its
// numbers, the declaration takes them when its status is refreshed, in the batch as by the task SETG2BSTAT. Read while
// two declarations under their LRN await an answer, they may be of either, and neither takes them.
TEST_P(StatusRefresh, RepliesNamingTheirDeclarationAloneCountWhenItIsEnteredAfterThem) {
    // The batch ignores the name and goes over the whole period. The task is run for each
    // declaration under the given LRN, which for the "kept" pair means both.
    const std::pair<const char*, std::function<void(const QString& name)>> refreshes[] = {
        {"batch", [&](const QString&) { open().press("Radi"); }},
        {"task", [](const QString& name) {
             for (const Record& head :
                  select(gdhead).where(equals(gdhead.locrefnum, "L" + name)).orderBy(gdhead.uq_id).rows(db()))
                 EXPECT_TRUE(doCompFactory("data", "factory", "g2bmsg")->execTask("SETG2BSTAT", head));
         }}};
    // Each is kept for the operator, of no document.
    const auto readReplies = [](const QString& name) {
        for (const char* kind : {"CC028A", "CC029B"}) {
            receiveSampleMessage(
                kind,
                {{"DocUuid", kind + name}, {"ReferenceNumber", "L" + name}, {"DocumentReferenceNumber", "M" + name}});
        }
        // Confirms the starting point: both replies are stored and belong to no document.
        // Otherwise the statuses below could be right for the wrong reason.
        const Sql replies = equals(g2bmsg.locrefnum, "L" + name) && equals(g2bmsg.g2bstatus, noDocument);
        EXPECT_EQ(select(g2bmsg).where(replies && isIn(g2bmsg.doctype, {"CC028", "CC029"})).count(db()), 2);
    };
    for (const auto& [how, refresh] : refreshes) {
        SCOPED_TRACE(how);
        // Both rounds work in one database, so the name of the round goes into the LRN, MRN and
        // GUID to keep their rows apart.
        const QString later = QString("later") + how, kept = QString("kept") + how;
        readReplies(later);
        declare(later, march(2));

        // Two declarations under one LRN, each with a CC015 that was sent and accepted. They must
        // exist before the replies are read, as that is what makes the replies ambiguous.
        for (const char* copy : {"", "copy"}) {
            declare(kept + copy, march(2), {{gdhead.locrefnum, "L" + kept}, {gdhead.movrefnum, ""}});
            insertRow(db(), g2bmsg,
                      {{g2bmsg.appid, "NTA.HR"},
                       {g2bmsg.locrefnum, "L" + kept},
                       {g2bmsg.doctype, "CC015"},
                       {g2bmsg.corid, "GUID" + kept + copy},
                       {g2bmsg.pcguid, "GUID" + kept + copy},
                       {g2bmsg.respcode, "ZAPRIMLJEN"},
                       {g2bmsg.sent, true}});
        }
        readReplies(kept);
        // One of the pair now has the very MRN the replies name. That must not be enough for it to
        // take them.
        updateRows(db(), gdhead, {{gdhead.movrefnum, "M" + kept}}, equals(gdhead.cguid, "GUID" + kept));

        refresh(later);
        refresh(kept);
        // Looked up by GUID, since the pair shares its LRN.
        const auto status = [](const QString& name) {
            return select(gdhead).where(equals(gdhead.cguid, "GUID" + name)).first(db()).value()[gdhead.custstatcode];
        };
        EXPECT_EQ(status(later), "029");
        EXPECT_EQ(status(kept) + "," + status(kept + "copy"), "015,015");
    }
}

TEST_P(StatusRefresh, GoesOnAfterAFailureAndTellsOfItAtTheEnd) {
    declare("old", march(1), {{gdhead.custstatcode, "029"}});
    declare("a", march(2));
    receive("Ma", {"CC029"});
    declare("b", march(2));
    receive("Mb", {"CC028"});

    // The index admits one row with the status 029, and "old", outside the period, already holds
    // it. Refreshing "a" to 029 is therefore refused and its status stays blank, while "b" after
    // it still gets 028.
    db().execute("CREATE UNIQUE INDEX one_released ON gdhead (custstatcode) WHERE custstatcode = '029'");
    expectLoggedError("odbila je zapis");
    expectLoggedError("LRN La");
    script().expectMessage("nije ažuriran: 1.");
    open().press("Radi");
    EXPECT_EQ(statuses(), "029,,028");
}

} // namespace
} // namespace vestar
