/*
 * Runs SQL text written in a local notation and checks the cursors it fills, on both engines.
 * creCursor() gives a detached result under an alias of the session, while creCursorRw() gives a
 * DataCursor whose edits tableUpdate() writes back by key. Between reading and saving, other tests
 * change the same rows through a second connection, and the save must refuse rather than
 * overwrite. The remaining tests cover the clauses of an adapter, default values, the archive of
 * changes, key lookups and local database files.
 */
#include "data/database/db.h"
#include "data/devlib/local_containers.h"
#include "data/devlib/sql_cursors.h"
#include "data/devlib/sql_text.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "support/both_engines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct Oznal : Table {
    Oznal() : Table("oznal") {}
    Text sifra{this, "sifra", 4, {.uniqueIndex = true}};
    Text naziv{this, "naziv", 20};
    Date datum{this, "datum"};
    Text tip_upd{this, "tip_upd", 1};
    DateTime datum_upd{this, "datum_upd"};
    Text korisnik{this, "korisnik", 10};
} const oznal;

// Has a time of day on purpose, so that a test can tell a date-time kept whole from one cut to its
// date.
const QDateTime stamp({2013, 7, 1}, {14, 30});

struct SqlCursors : BothEngines {
    void prepare() override {
        connectDatabase(open({&oznal}));
        // The codes are filled with blanks on the left to the column's width of 4. As text "  17"
        // then sorts after "   9", as the numbers do.
        insertRow(db(), oznal, {{"sifra", "  17"}, {"naziv", "a;b"}, {"datum", stamp.date()}, {"datum_upd", stamp}});
        insertRow(db(), oznal, {{"sifra", "   9"}, {"naziv", "O'Neil"}, {"tip_upd", "U"}});
    }
    void TearDown() override { disconnectDatabase(); }

    std::unique_ptr<DataCursor> openRw(const QString& key = "uq_id") { return openRw(session, key); }
    // Takes the session as an argument so that two adapters can hold the alias "rw" at the same
    // time, each in its own session.
    static std::unique_ptr<DataCursor> openRw(DataSession& in, const QString& key = "uq_id") {
        return creCursorRw(in, "select * from oznal order by uq_id", key, "oznal", "rw");
    }

    QList<Record> stored() { return select(oznal).orderBy(oznal.uq_id).rows(db()); }

    DataSession session;
};
ON_BOTH_ENGINES(SqlCursors);

TEST_P(SqlCursors, LocalNotationAndMarkersGiveADetachedCursor) {
    // The semicolon at the line's end continues the statement, whereas the one in quotes is data.
    // Markers find their values whatever the case, also in a field of a record, and the conditions
    // leave the row "  17", whose opis is "a;b", ";" and "17".
    const QString statement = "SELECT TOP 5 NVL(naziv, '') || ';' || SUBSTR(sifra, 3, 2) AS opis, datum_upd ;\r\n"
                              "FROM imenik!oznal WHERE datum = " +
                              adtoc(stamp.date()) + " AND datum > " + adtoc({}) +
                              " AND naziv <> ?Name AND sifra == ?OREFERENCA.code";
    ASSERT_EQ(creCursor(session, statement, "c", {{"name", "O'Neil"}, {"oreferenca", Record{{"code", "  17"}}}}), 1);
    EXPECT_EQ(session["c"].value("opis"), "a;b;17");
    EXPECT_EQ(session["c"].value("datum_upd"), onServer() ? Value(stamp.date()) : Value(stamp));

    // The marker ?c.opis reads the cursor that the same call replaces, so its value must be taken
    // before the alias is refilled. The apostrophe in it must not end the literal.
    session["c"].set("opis", "O'Neil");
    EXPECT_EQ(creCursor(session, "SELECT sifra FROM oznal WHERE naziv = ?c.opis", "c"), 1);
    // A question mark inside quotes is no marker. The result is empty, yet its columns still carry
    // their declared widths.
    EXPECT_EQ(creCursor(session, "SELECT * FROM oznal WHERE naziv = '?none'", "c"), 0);
    EXPECT_EQ(session["c"].column("naziv").width, 20);
}

TEST_P(SqlCursors, ABadStatementIsShownAndFails) {
    script().expectMessage("SELECT nema FROM oznal");
    script().expectMessage("Objekt :datacursor Alias c\n1526\n");
    EXPECT_THROW(creCursor(session, "SELECT nema FROM oznal", "c"), ShownError);
    EXPECT_EQ(script().asked.last().title, onServer() ? "Cursor Adapter ODBC Greška " : "Cursor Adapter BSK Greška ");
    // The failed statement leaves the session usable: the same alias can be filled afterwards.
    EXPECT_EQ(creCursor(session, "SELECT naziv FROM oznal", "c"), 2);
}

TEST_P(SqlCursors, EditsAreWrittenBackByKey) {
    // Both passes change the first row, remove the last and append one, so the table stays at two
    // rows. The row removed in the second pass is the "u" that the first appended.
    for (const QString key : {"uq_id", "sifra"}) {
        auto adapter = openRw(key);
        Cursor& rows = adapter->cursor();
        rows.set(oznal.naziv, key);
        rows.last();
        rows.remove();
        rows.append({{oznal.sifra, key.left(1)}});
        adapter->tableUpdate();

        const QList<Record> after = stored();
        ASSERT_EQ(after.size(), 2);
        EXPECT_EQ(after[0][oznal.naziv], key);
        // The time of day is still there although the row was saved, so a column that was not
        // edited is not written back from the cursor.
        EXPECT_EQ(after[0][oznal.datum_upd], stamp);
        EXPECT_EQ(after[1][oznal.sifra], key.left(1));
        EXPECT_EQ(after[1][oznal.cguid].size(), 32);
        // The key that the database gave the new row is brought back into the cursor, which later
        // saves of that row need.
        EXPECT_EQ(rows[oznal.uq_id], after[1][oznal.uq_id]);
        // The adapter takes its alias along, which also frees "rw" for the next pass.
        adapter.reset();
        EXPECT_FALSE(session.find("rw"));
    }
}

TEST_P(SqlCursors, NothingIsWrittenWithoutAKeyOrOnceTheAliasIsReused) {
    const QList<Record> before = stored();
    // Without a key no row could be addressed, so the save passes without an error and writes
    // nothing.
    const auto keyless = openRw("");
    keyless->cursor().set(oznal.naziv, "x");
    keyless->tableUpdate();
    EXPECT_THAT(keyless->sqlNameList(), Holds(",naziv oznal.naziv,"));

    auto replaced = openRw();
    // Puts another cursor under the adapter's alias. The adapter must then neither save that
    // cursor's edits nor remove the alias when it is destroyed.
    creCursor(session, "select * from oznal", "rw");
    session["rw"].set(oznal.naziv, "x");
    EXPECT_THROW(replaced->tableUpdate(), Error);
    replaced.reset();
    EXPECT_TRUE(session.find("rw"));
    EXPECT_EQ(stored(), before);
}

TEST_P(SqlCursors, ARowDeletedAtAnotherWorkstationIsNotSavedOver) {
    // A second connection to the same database, which changes rows behind the adapter's back.
    const std::unique_ptr<Database> otherWorkstation = open();
    for (const auto& [key, sifra] : {std::pair{"uq_id", "  17"}, {"sifra", "   9"}}) {
        const auto adapter = openRw(key);
        Cursor& rows = adapter->cursor();
        ASSERT_TRUE(rows.seek(oznal.sifra, sifra));
        // Comes after the adapter has read the row and before it saves, so the update finds no row
        // to change.
        otherWorkstation->execute(deleteStatement("oznal", equals(oznal.sifra, sifra)));
        rows.set(oznal.naziv, "izmijenjen");

        EXPECT_THAT([&] { adapter->tableUpdate(); },
                    testing::ThrowsMessage<Error>(testing::StrEq("Zapis je u međuvremenu obrisao drugi korisnik.")));
        // The refused edit stays pending with the value typed, so the user's work is not lost.
        EXPECT_EQ(rows.state(), RowState::Changed);
        EXPECT_EQ(rows[oznal.naziv], "izmijenjen");
    }
    EXPECT_TRUE(stored().isEmpty());
}

const char changedElsewhere[] =
    "Zapis je u međuvremenu promijenio drugi korisnik. Učitajte ga ponovno i ponovite izmjenu.";

TEST_P(SqlCursors, AChangeSavedElsewhereSinceTheRowWasReadRefusesTheWholeCommit) {
    const struct {
        const char* what;
        QString column;
        Value value;
    } theirs[] = {{"the same column", "naziv", "njihov"},
                  {"another column", "datum", QDate(2026, 3, 2)},
                  // The cursor shows the date alone, which stays the same.
                  {"the time of a date-time by an hour", "datum_upd", stamp.addSecs(3600)},
                  {"the time of a date-time by a second", "datum_upd", stamp.addSecs(1)}};
    const std::unique_ptr<Database> otherWorkstation = open();
    for (const auto& [what, column, value] : theirs) {
        SCOPED_TRACE(what);
        const auto second = openRw("sifra");
        // Each pass stores a value that differs from the one left by the pass before, so there is
        // a real change to detect every time.
        otherWorkstation->execute(updateStatement("oznal", {{column, value}}, equals(oznal.sifra, "  17")));
        const QList<Record> saved = stored();

        // The second changes the row that the first changed, and one that nobody touched.
        Cursor& rows = second->cursor();
        rows.set(oznal.naziv, "moj");
        rows.last();
        rows.set(oznal.naziv, "i ovaj");
        EXPECT_THAT([&] { second->tableUpdate(); }, testing::ThrowsMessage<Error>(testing::StrEq(changedElsewhere)));
        // The edit of the untouched row is not stored either, so the save is one transaction, and
        // both edits remain pending.
        EXPECT_EQ(stored(), saved);
        EXPECT_EQ(rows.pendingChanges().size(), 2);
    }

    // A row goes by the key that was confirmed, whatever changed in it since.
    DataSession elsewhere;
    // Opened before the other adapter saves, like the second one, so both have read the row in its
    // first state.
    const auto first = openRw(elsewhere);
    const auto second = openRw();
    first->cursor().set(oznal.naziv, "njihov");
    first->tableUpdate();
    // A removal does not compare the other columns: the row goes although its naziv was changed
    // after it was read.
    second->cursor().remove();
    second->tableUpdate();
    EXPECT_EQ(stored().size(), 1);
}

TEST_P(SqlCursors, OnesOwnSavesOfADateTimeShownAsADateFollowOneAnother) {
    const std::unique_ptr<Database> otherWorkstation = open();
    for (const bool autoRefresh : {false, true}) {
        SCOPED_TRACE(autoRefresh ? "read again" : "as written");
        // The two passes use different days, so the second one also writes a changed date.
        const QDate day(2026, 3, autoRefresh ? 12 : 2);
        const auto adapter = openRw();
        adapter->autoRefresh = autoRefresh;
        Cursor& rows = adapter->cursor();
        rows.set(oznal.datum_upd, QDateTime(day, {9, 15}));
        adapter->tableUpdate();
        // Saves the same row again without reopening. What the adapter compares with must have
        // moved on to its own last save, or it would take that for someone else's change.
        rows.set(oznal.naziv, day.toString());
        adapter->tableUpdate();
        rows.append({{oznal.sifra, "N"}, {oznal.datum_upd, QDateTime(day, {8, 0})}});
        adapter->tableUpdate();
        rows.set(oznal.naziv, "novi");
        adapter->tableUpdate();
        // The 9:15 that was set is not kept: what is stored is the start of the day.
        EXPECT_EQ(stored()[0][oznal.datum_upd], day.startOfDay());
        EXPECT_EQ(stored()[0][oznal.naziv], day.toString());
        EXPECT_EQ(stored().last()[oznal.naziv], "novi");

        // What was written is what the next save compares with.
        otherWorkstation->execute(
            updateStatement("oznal", {{"datum_upd", QDateTime(day, {8, 0})}}, equals(oznal.sifra, "N")));
        rows.set(oznal.naziv, "treći");
        EXPECT_THAT([&] { adapter->tableUpdate(); }, testing::ThrowsMessage<Error>(testing::StrEq(changedElsewhere)));
        // Drops the refused edit. The row "N" is then deleted because the unique index on sifra
        // would refuse it in the next pass.
        rows.revertAll();
        otherWorkstation->execute(deleteStatement("oznal", equals(oznal.sifra, "N")));
    }
}

TEST_P(SqlCursors, ClausesNarrowALiveAdapter) {
    DataCursor adapter(session, "q");
    // The clauses stand out of order here and are put in the order SQL asks for. Commas inside
    // brackets or quotes do not split the field list, and "into cursor c" is left out.
    adapter.sqlParser("select o.naziv, max(o.uq_id, 0) as s from oznal o where naziv = 'x (y), z' into cursor c "
                      "having 1 = 1 group by o.naziv order by 1 top 10");
    EXPECT_EQ(adapter.fieldsWithDelimiter(), "O.NAZIV;MAX(O.UQ_ID, 0) AS S");
    EXPECT_EQ(adapter.selectCommand(), "SELECT TOP 10 o.naziv, max(o.uq_id, 0) as s FROM oznal o "
                                       "WHERE naziv = 'x (y), z' GROUP BY o.naziv HAVING 1 = 1 ORDER BY 1");

    adapter.sqlParser("select uq_id, datum_upd from oznal where uq_id = 1 or uq_id = 2 order by uq_id desc");
    // Must narrow the whole condition. Joined without brackets, "uq_id = 1 or uq_id = 2 and uq_id
    // > 1" would still let row 1 through.
    adapter.defaultWhere = "uq_id > 1";
    adapter.q7Marker = adapter.writeLog = true;
    adapter.initCa();
    EXPECT_THAT(adapter.cursor().rows(), ElementsAre(Record{{"uq_id", 2}, {"datum_upd", QDate()}, {"q7marker", 0}}));
    // The condition from the statement parsed before is still in the list, at its end.
    EXPECT_EQ(adapter.where.last(), "naziv = 'x (y), z'");
    EXPECT_THAT(readFile("query_time_log.txt").split('\t'), testing::SizeIs(7));

    // Now both rows match, and the ascending order with a limit of 1 leaves the first, whose stamp
    // is then read. The alias is found as "Q" although it was opened as "q".
    adapter.defaultWhere.clear();
    adapter.orderBy = "uq_id";
    adapter.limit = 1;
    requeryCa(session, "Q", true);
    EXPECT_EQ(adapter.cursor().count(), 1);
    EXPECT_EQ(adapter.cursor().value("datum_upd"), onServer() ? Value(stamp.date()) : Value(stamp));
    script().expectMessage("Alias drugi ne postoji !");
    requeryCa(session, "drugi");
}

TEST_P(SqlCursors, ANewRowGetsItsDefaultsAndIsReadAgain) {
    const auto adapter = creCursorRw(session, "select uq_id, naziv, UPPER(naziv) as veliko from oznal", "uq_id",
                                     "oznal", "rw", {{"grad", "čakovec"}});
    // Two assignments: the commas inside LEFT() and inside the quotes do not separate them. The
    // value of grad comes from the record given at opening, so "čakovec" gives "čak,".
    adapter->defaultValue = "naziv = LEFT(grad, 3) + ',', veliko = naziv";
    adapter->autoRefresh = true;
    adapter->cursor().append();
    adapter->replaceDefaultValue();
    adapter->tableUpdate();

    // The capitals in veliko show that the row was read again, since its default was a plain copy
    // of naziv.
    EXPECT_EQ(adapter->cursor().row(), Record({{"uq_id", 3}, {"naziv", "čak,"}, {"veliko", "ČAK,"}}));
    EXPECT_FALSE(adapter->cursor().hasPendingChanges());
    EXPECT_EQ(adapter->getImpKey(), onServer() ? "TRANSFORM(sifra)" : "sifra");
}

TEST_P(SqlCursors, PendingChangesAreArchived) {
    // The archive table has the columns of the table itself and one more for the names of the
    // changed fields.
    std::vector<ColumnSpec> columns = oznal.columnSpecs();
    columns.push_back({"fildchange", ColumnType::Memo});
    db().execute(createTableStatement(db().dialect(), "_oznal", columns, false));
    appSet().korisnik = "ana";
    const auto adapter = openRw();
    Cursor& rows = adapter->cursor();

    // Nothing is pending yet, so this call archives nothing, and two records are expected at the
    // end.
    adapter->sendToArh();
    rows.remove();
    adapter->sendToArh(rows.pendingChanges().front());
    rows.assign({{oznal.naziv, "novi"}, {oznal.sifra, "10"}});
    adapter->sendToArh();

    // The removed row is archived with the mark B and the current user, whereas the changed row
    // keeps its own U and empty korisnik. The changed fields are named in column order, not in the
    // order they were assigned.
    EXPECT_THAT(
        db().rows("SELECT naziv, fildchange, tip_upd, korisnik FROM _oznal ORDER BY uq_id"),
        ElementsAre(Record{{"naziv", "a;b"}, {"fildchange", ""}, {"tip_upd", "B"}, {"korisnik", "ana"}},
                    Record{{"naziv", "novi"}, {"fildchange", "sifra;naziv;"}, {"tip_upd", "U"}, {"korisnik", ""}}));
}

TEST_P(SqlCursors, FindTheGreatestValueAndARowByItsKey) {
    // The third argument is added to the greatest value found: 17 and 1 give 18, filled with
    // blanks to the same width. With no matching row the count starts from nothing, so 5 gives 5.
    EXPECT_EQ(getMaxVal("sifra", "oznal", 1), "  18");
    EXPECT_EQ(getMaxVal("uq_id", "oznal", 5, equals(oznal.naziv, "nema")), 5);
    // The key is the two columns joined, "U" and "O'Neil".
    EXPECT_EQ(sqlSeek("UO'Neil", "tip_upd+naziv", "oznal").value()[oznal.uq_id], 2);
    EXPECT_FALSE(sqlSeek(3, "uq_id", "oznal"));
}

TEST(LocalContainers, GainSelfFillingFields) {
    setSetting("q7.sector", "sektor");
    makeFolder("sektor/stari");
    EXPECT_FALSE(chkQ7Database("imenik", "stari"));
    createMissing(*openSqlite(imenikXpath("stari"), OpenMode::CreateIfMissing), {&oznal});
    Database& local = openQ7Database("imenik", "stari");
    insertRow(local, oznal, {{oznal.sifra, "a"}});

    supportAutoInc = true;
    // The second pass repeats both calls on fields that are already there, which must change
    // nothing.
    for (int again = 0; again < 2; ++again) {
        addGuid(local, "oznal", "guid");
        addAutoInc(local, "oznal", "broj", true);
    }
    supportAutoInc = false;
    insertRow(local, oznal, {{oznal.sifra, "b"}});

    // The row stored earlier gets a number but no guid. The one inserted later gets both, although
    // the switch is off again by then.
    EXPECT_THAT(local.rows("SELECT broj, LENGTH(guid) AS n FROM oznal ORDER BY sifra"),
                ElementsAre(Record{{"broj", 1}, {"n", 0}}, Record{{"broj", 2}, {"n", 32}}));
    closeQ7Database("imenik", "stari");
}

} // namespace
} // namespace vestar
