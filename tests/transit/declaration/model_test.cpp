/*
 * Exercises the declaration model against the database: saving, numbering, conflicts between
 * sessions, status updates and the search for a declaration's messages. Most tests read or add a
 * declaration, edit it through the model's cursor, save, and then compare the stored row with what
 * the cursor or a list screen shows. Failures are provoked by a trigger, a dropped table, a
 * cleared company field or a second session, and the tests check both the reported result and what
 * stayed unchanged.
 */
#include "data/database/counters.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
#include "g2b/tables.h"
#include "outside/work_flow/client.h"
#include "transit/declaration/declarations.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"

namespace vestar {
namespace {

// Members are built in the order they are declared: the model needs the session, and head refers
// to a cursor that belongs to the model, so reordering them would use objects that do not exist
// yet.
struct DeclarationData : Declarations {
    DataSession session;
    DeclarationModel model{session, declarationSources()};
    Cursor& head = model.cursor();
};

TEST_F(DeclarationData, FirstSaveGivesTheLrnAndStampsAndLaterOnesKeepThem) {
    const QDateTime first(QDate(2031, 2, 3), QTime(9, 30));
    setNow(first);
    model.dataAdd();
    // Saving the items alone leaves the LRN empty; the save of the whole declaration below assigns
    // it.
    ASSERT_TRUE(model.dataSave(gditem));
    EXPECT_EQ(head[gdhead.locrefnum], "");
    ASSERT_TRUE(model.dataSave());

    // A different day and a different user, so a second save that stamped again would change crusr
    // or crtstamp and fail the checks below.
    setNow(first.addDays(1));
    app().user.oper_id = "2";
    head.set(gdhead.declplace, "Sesvete");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(newest()[gdhead.locrefnum], "4718205936331000000001");
    EXPECT_EQ(newest()[gdhead.crusr], "1");
    EXPECT_EQ(newest()[gdhead.crou], "01");
    EXPECT_EQ(newest()[gdhead.crtstamp], first);
}

TEST_F(DeclarationData, ASaveThatFailsTakesNoLrn) {
    // Needs a counter whose id begins with LRN to exist already, since value() on an empty result
    // throws.
    const auto lastNumber = [] {
        return select(dbcounters).where(beginsWith(dbcounters.counterid, "LRN")).first(db()).value()[dbcounters.value];
    };
    const qint64 before = lastNumber();
    model.dataAdd();
    // The abort strikes when the item row is inserted, so the save fails partway and the counter
    // must still show its earlier value.
    db().execute(Sql("CREATE TRIGGER refuse BEFORE INSERT ON gditem BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    EXPECT_FALSE(model.dataSave());
    EXPECT_EQ(lastNumber(), before);
    EXPECT_EQ(head[gdhead.locrefnum], "");

    db().execute(Sql("DROP TRIGGER refuse"));
    // The same unsaved declaration is saved again without a new dataAdd, so the failed attempt
    // must have kept its data. If the counter stood at 4 before, the LRN now ends in 0000005 and
    // no number is skipped.
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(head[gdhead.locrefnum].right(7).toLongLong(), before + 1);
}

TEST_F(DeclarationData, CompanyWithoutAnOibCannotSave) {
    expectLoggedError("OIB");
    app().company.oib.clear();
    const Record before = newest();
    model.dataAdd();
    EXPECT_FALSE(model.dataSave());
    EXPECT_THAT(model.lastError(), Holds("LRN nije dodijeljen"));
    // The newest stored row is still the one read before dataAdd, so the refused save left no new
    // declaration behind.
    EXPECT_EQ(newest(), before);
}

TEST_F(DeclarationData, RetiredAccessCodeIsSavedWithAWarningFromTheDayAfter) {
    model.dataAdd();
    head.set(gdhead.gua2.acccode, "K815");
    // Both days save successfully; the notice is absent on 20 June 2012 and present on 21 June.
    // Nothing is edited between the two saves, so the check must also run for an unchanged
    // declaration.
    for (const int day : {20, 21}) {
        setNow(QDate(2012, 6, day).startOfDay());
        EXPECT_TRUE(model.dataSave());
        EXPECT_EQ(script().noticed("K704 i K815 nisu važeće šifre"), day == 21);
    }
}

TEST_F(DeclarationData, WorkFlowGivesItsNumberAndItsFailureStopsNothing) {
    model.dataRead(gdhead, {{gdhead.commrefnum, "UZ-5"}});
    ASSERT_TRUE(model.dataSave());
    EXPECT_FALSE(select(wfmpos).exists(db()));

    app().company.useswfm = true;
    // Two saves in a row must end with position number 1, so the second one keeps the number the
    // first received.
    ASSERT_TRUE(model.dataSave() && model.dataSave());
    EXPECT_EQ(sample("UZ-5")[gdhead.ourrefnum], "1");
    EXPECT_THAT(select(wfmpos).first(db()).value()[wfmpos.posdata], Holds("19720.000"));
    EXPECT_EQ(office.open("NCTS").cell("Pozicija"), "1");

    expectLoggedError("wfmpos");
    expectLoggedError("nije vratio broj pozicije");
    script().expectMessage("Baza podataka nije izvršila naredbu");
    // With the table gone the number cannot be fetched, yet the save returns true and the stored
    // number stays 1. The log entries and the message are announced beforehand because the save
    // itself raises them.
    db().execute({"DROP TABLE wfmpos"});
    head.set(gdhead.declplace, "Sesvete");
    EXPECT_TRUE(model.dataSave());
    EXPECT_EQ(sample("UZ-5")[gdhead.ourrefnum], "1");
}

TEST_F(DeclarationData, AnItemStoredElsewhereRefusesThisHeadersSaveAndKeepsItsTotals) {
    const Record key{{gdhead.commrefnum, "UZ-3"}};
    model.dataRead(gdhead, key);
    DataSession elsewhere;
    DeclarationModel other(elsewhere, declarationSources());
    other.dataRead(gdhead, key);
    other.dataAdd(gditem);
    other.cursor(gditem).assign({{gditem.goodsdesc, "Konac"}, {gditem.grossmass, 80}});
    // Stores only the new item, through a second session, after the first model has read the same
    // declaration; this makes the first model's copy stale.
    ASSERT_TRUE(other.dataSave(gditem));

    head.set(gdhead.declplace, "Sesvete");
    EXPECT_FALSE(model.dataSave());
    EXPECT_TRUE(model.lastSaveConflicted());
    // The refused edit is dropped and the declaration read again, which is why the place is set a
    // second time. The save then counts the other session's item: 2 items and 6120 + 80 = 6200
    // gross mass.
    model.dataRevert();
    model.dataRead(gdhead, key);
    head.set(gdhead.declplace, "Sesvete");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(sample("UZ-3")[gdhead.totalnumitems], 2);
    EXPECT_EQ(sample("UZ-3")[gdhead.totalgrossmass], 6120 + 80);
}

TEST_F(DeclarationData, StatusesReachTheNamedDeclarationOnly) {
    const Record key{{gdhead.locrefnum, sample("UZ-5")[gdhead.locrefnum]}};
    EXPECT_TRUE(dbSetStatusByObjId("ncts", key, "CUSTSTAT", "015").written);
    EXPECT_TRUE(dbSetStatusByObjId("ncts", key, "FINSTAT", "rcp").written);
    EXPECT_FALSE(dbSetStatusByObjId("ncts", key, "LOGSTAT", "x").written);
    EXPECT_EQ(dbSetStatusByObjId("drzave", {{"isoa2", "HR"}}, "CUSTSTAT", "015").failure, "Status nije upisan.")
        << "a model without statuses";
    EXPECT_FALSE(dbSetStatusByObjId("ncts", {{gdhead.locrefnum, "none"}}, "CUSTSTAT", "016").written);

    const Screen list = office.open("NCTS");
    // The 015 written above appears in one row only, and 016 in none, so the update with an
    // unknown LRN touched no declaration.
    EXPECT_EQ(list.column("Status"), QStringList({"015", "", "028", "029", "045", "140"}));
    EXPECT_EQ(list.column("R/P"), QStringList({"P", "", "", "P", "R", ""}));
}

TEST_F(DeclarationData, ListShowsTheMessagesOfTheCurrentDeclaration) {
    const Record accepted = sample("UZ-3");
    const QString lrn = accepted[gdhead.locrefnum], mrn = accepted[gdhead.movrefnum];
    db().execute({"DELETE FROM g2bmsg"});
    // Fields in order: type (also used as the document id), sender, recipient, LRN, MRN, guid. The
    // first three entries each match UZ-3 by a single reference. "other" carries both the LRN and
    // MRN but must stay out, "older" has the right LRN with a different MRN, and "blank" has no
    // reference at all.
    const QStringList messages[] = {{"lrn", "NTA.HR", "", lrn, "", ""},
                                    {"mrn", "", "NTA.HR", "", mrn, ""},
                                    {"guid", "NAIA.HR", "", "", "", accepted[gdhead.cguid]},
                                    {"other", "NAIA.HR", "", lrn, mrn, ""},
                                    {"older", "NTA.HR", "", lrn, "25HR07017310000001", ""},
                                    {"blank", "NTA.HR", "", "", "", ""}};
    for (const QStringList& message : messages) {
        insertRow(db(), g2bmsg,
                  {{g2bmsg.doctype, message[0]},
                   {g2bmsg.docuuid, message[0]},
                   {g2bmsg.msgsend, message[1]},
                   {g2bmsg.msgrcp, message[2]},
                   {g2bmsg.locrefnum, message[3]},
                   {g2bmsg.movrefnum, message[4]},
                   {g2bmsg.pcguid, message[5]}});
    }

    const Screen list = office.open("NCTS");
    // The row that is current on opening has no messages; the grid fills only after UZ-3 is
    // selected.
    EXPECT_EQ(list.within("gridg2bmsg").rows(), 0);
    list.select("LRN", lrn);
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList({"lrn", "mrn", "guid"}));
}

TEST_F(DeclarationData, MessagesAreFoundWithoutReadingThemAll) {
    // Each condition is paired with the columns SQLite should search by. A pattern without a
    // closing bracket also accepts an index search that uses further columns.
    const std::pair<Sql, const char*> cases[] = {
        {messagesOfDeclaration(sample("UZ-5")), "(locrefnum=? AND movrefnum=?)"},
        {messagesOfDeclaration(sample("UZ-3")), "(movrefnum=?)"},
        {equals(g2bmsg.docuuid, "1") && equals(g2bmsg.doctype, "CC028"), "(docuuid=?"},
        {equals(g2bmsg.tradermsgid, "1") && equals(g2bmsg.doctype, "CC015"), "(tradermsgid=?"}};
    for (const auto& [condition, searchedBy] : cases) {
        // Ordering and limit are part of the query because they can change the plan SQLite picks.
        const Sql query = select(g2bmsg).where(condition).orderBy(g2bmsg.uq_id).limit(200).sql(db().dialect());
        QString plan;
        for (const Record& step : db().rows("EXPLAIN QUERY PLAN " + query))
            plan += step.at("detail").text() + '\n';
        // SQLite reports SEARCH for an index lookup and SCAN for a walk through a whole table or
        // index, so one SCAN in any step fails the case.
        EXPECT_THAT(plan, testing::AllOf(Holds(searchedBy), testing::Not(Holds("SCAN"))));
    }
}

} // namespace
} // namespace vestar
