/*
 * Drives a Cursor over a small goods table: writes that fit or are refused, movement, order and
 * filter, and changes that stay pending until they are accepted or reverted. stored supplies rows
 * that count as already saved, and names joins the visible ones in their current order for
 * comparison. Later tests put the cursor into a DataSession to observe it, and run it over many
 * rows.
 */
#include "platform/cursor/data_session.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct Goods : Table {
    Goods() : Table("goods") {}
    Text name{this, "name", 6};
    Number mass{this, "mass", 8, 2};
};
const Goods goods;

Cursor stored(const QStringList& names) {
    Cursor cursor(goods);
    for (const QString& name : names)
        cursor.append({{goods.name, name}, {goods.mass, name.size()}});
    // Buffering starts only after the rows are appended, so they have no pending change; writes
    // from here on do.
    cursor.setBuffered(true);
    cursor.first();
    return cursor;
}

QString names(const Cursor& cursor) {
    QStringList names;
    for (const Record& row : cursor.rows())
        names << row[goods.name];
    return names.join(' ');
}

TEST(Cursor, FitsValuesToTheirColumnOrRefusesTheWholeWrite) {
    Cursor cursor = stored({"sol"});
    // The first six characters of the text are 'šećer ' and the trailing blank drops off; 1.005
    // rounds up to 1.01, and the unknown name is skipped.
    cursor.assign({{"NAME", "šećer u kocki"}, {"mass", 1.005_d}, {"unknown", 1}});
    EXPECT_EQ(cursor[goods.name], "šećer");
    EXPECT_EQ(cursor[goods.mass], 1.01_d);

    // 999999.995 rounds to 1000000.00, one digit too many for 8 with 2 decimals. The name in the
    // same call is not written either.
    EXPECT_THAT(errorOf([&] { cursor.assign({{"name", "riža"}, {"mass", 999999.995_d}}); }), Holds("mass"));
    EXPECT_THROW(cursor.set("mass", "1"), Error);
    EXPECT_EQ(cursor[goods.name], "šećer");
}

TEST(Cursor, ReadsBlankPastTheEndAndRefusesToWriteThere) {
    Cursor cursor = stored({"a", "b"});
    EXPECT_FALSE(cursor.previous());
    EXPECT_TRUE(cursor.next());
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(cursor.row(), goods.blankRow());
    EXPECT_THROW(cursor.set(goods.name, "c"), Error);
    EXPECT_TRUE(cursor.previous());
    EXPECT_EQ(cursor[goods.name], "b");
}

TEST(Cursor, FilterAndOrderKeepTheCurrentRowAndItsNumber) {
    Cursor cursor = stored({"žito", "čaj", "cimet", "sol"});
    cursor.goTo(2);
    // Masses are the name lengths, 4, 3, 5 and 3. The tie of čaj and sol falls to the name,
    // descending, so sol leads.
    cursor.setOrder({{"mass"}, {"name", true}});
    EXPECT_EQ(names(cursor), "sol čaj žito cimet");
    cursor.setFilter([](const Record& row) { return row[goods.name] != "sol"; });
    EXPECT_EQ(cursor.recno(), 2);
    EXPECT_EQ(cursor.sum(goods.mass), 12);
    EXPECT_FALSE(cursor.goTo(4));
    EXPECT_FALSE(cursor.seek(goods.name, "sol"));

    cursor.append({{goods.name, "riža"}});
    cursor.first();
    cursor.set(goods.mass, 9);
    EXPECT_TRUE(cursor.seek(goods.name, "riža"));
    cursor.set(goods.name, "zob");
    EXPECT_FALSE(cursor.seek(goods.name, "riža"));
}

TEST(Cursor, PendingChangesAreAcceptedRevertedOrRestored) {
    Cursor cursor = stored({"a", "b", "c"});
    cursor.set(goods.name, "a2");
    cursor.next();
    cursor.remove();
    cursor.append({{goods.name, "d"}});
    EXPECT_EQ(cursor.recno(), -1);

    const auto changes = cursor.pendingChanges();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].oldRow[goods.name], "a");
    EXPECT_EQ(changes[1].state, RowState::Deleted);

    const Cursor beforeWriting = cursor;
    // A new row has a negative number until accept gives it a lasting one, here 4, although row 2
    // is gone.
    for (const PendingChange& change : changes)
        cursor.accept(change.recno, {{goods.uq_id, 7}});
    EXPECT_FALSE(cursor.hasPendingChanges());
    EXPECT_EQ(cursor.recno(), 4);
    cursor.revertAll();
    EXPECT_EQ(names(cursor), "a2 c d");

    cursor = beforeWriting;
    EXPECT_EQ(cursor.state(), RowState::New);
    EXPECT_EQ(cursor[goods.uq_id], 0);
    cursor.revertRow();
    EXPECT_EQ(names(cursor), "a2 c");
    cursor.revertAll();
    EXPECT_EQ(names(cursor), "a b c");
}

TEST(Cursor, ValuesWrittenIntoTheDatabaseStandAndLeaveTheRowsOtherChangesPending) {
    Cursor cursor = stored({"a", "b"});
    cursor.set(goods.name, "a2");
    cursor.acceptValues({{goods.mass, 5}});
    EXPECT_EQ(cursor[goods.mass], 5);
    EXPECT_EQ(cursor.state(), RowState::Changed);
    // Reverting returns to the stored values, which acceptValues has moved: the mass stays 5 while
    // the typed name goes.
    cursor.revertRow();
    EXPECT_EQ(cursor[goods.name], "a");
    EXPECT_EQ(cursor[goods.mass], 5) << "the new value is no change of the row";
    EXPECT_FALSE(cursor.hasPendingChanges());

    cursor.set(goods.mass, 6);
    cursor.acceptValues({{goods.mass, 6}});
    EXPECT_FALSE(cursor.hasPendingChanges()) << "the only change is now what is stored";

    cursor.set(goods.name, "a3");
    cursor.set(goods.mass, 7);
    cursor.acceptValues({{goods.name, "a4"}});
    EXPECT_EQ(cursor[goods.name], "a4") << "what is written stands over what was typed";
    EXPECT_EQ(cursor[goods.mass], 7);
    cursor.revertRow();
    EXPECT_EQ(cursor[goods.name], "a4");
    EXPECT_EQ(cursor[goods.mass], 6) << "the other change stayed pending";
}

TEST(Cursor, ObserversHearOfRealChangesWhileTheyKeepTheirToken) {
    DataSession session;
    Cursor& cursor = session.put(stored({"a", "b"}));
    QList<CursorEvent::Kind> heard;
    auto token = cursor.observe([&](const CursorEvent& event) { heard << event.kind; });

    // The row is already first, and 'a ' equals the stored 'a' once its trailing blank is dropped,
    // so neither this call nor the next is heard.
    cursor.first();
    cursor.set(goods.name, "a ");
    cursor.next();
    session["CA__GOODS"].set(goods.name, "c");
    // create on a table already in the session is heard from the same cursor as Reset, and the
    // reference to it is still used below.
    session.create(goods);
    token.reset();
    cursor.append();
    EXPECT_EQ(heard, QList({CursorEvent::Moved, CursorEvent::Edited, CursorEvent::Reset}));
}

// Anything quadratic here would run into the test's time limit.
TEST(Cursor, HandlesAHundredThousandRows) {
    constexpr int rows = 100'000;
    Cursor cursor = stored({});
    for (int i = 0; i < rows; ++i) {
        if (!cursor.seek(goods.name, QString::number(i)))
            cursor.append({{goods.name, QString::number(i)}, {goods.mass, 0.01_d}});
    }
    for (const PendingChange& change : cursor.pendingChanges())
        ASSERT_TRUE(cursor.goTo(cursor.accept(change.recno)));
    EXPECT_EQ(cursor.sum(goods.mass), 1000);
    // The rows count as saved after accept, so each removal leaves a pending deletion, and first
    // returns false once no row is visible.
    while (cursor.first())
        cursor.remove();
    EXPECT_EQ(cursor.pendingChanges().size(), size_t(rows));
}

} // namespace
} // namespace vestar
