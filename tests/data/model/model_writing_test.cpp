/*
 * Saves, reverts, deletes and locks a document made of a header, its items, the parts of an item,
 * and route and package rows kept as XML in memo fields. Edits go through the cursors of one
 * model, and the results are read back through a second model or straight from the tables, so a
 * row that exists in memory alone is not taken for a stored one. Failing saves are checked twice:
 * the tables must be as before, and the edits must still be there for another try. Towards the
 * end, two subclasses of the model override its save hooks, to show when these run and what is
 * undone with a failed save.
 */
#include "data/model/documents.h"
#include "platform/cursor/cursor_xml.h"

#include <QFile>

namespace vestar::documents {
namespace {

struct ModelWriting : DocumentTest {};
ON_BOTH_ENGINES(ModelWriting);

TEST_P(ModelWriting, OneSaveStoresTheWholeDocument) {
    compose("L1", {"A"});
    model[head].assign({{head.naziv, "Čađa & <žig>"}, {head.mass, 12.5_d}, {head.docdate, QDate(2026, 3, 1)}});
    EXPECT_EQ(model[route].count(), 4);
    // The line break, the quotes and the non-ASCII letters have to survive the XML memo that holds
    // the route rows; the remark is compared unchanged after the read.
    model[route].assign({{route.country, "HR"}, {route.remark, "prvi\r\ndrugi \"red\" šć"}});
    model[packages].assign({{packages.kind, "CT"}, {packages.pieces, 7}});
    model.dataAdd(line);
    model[line].set(line.code, "B");
    // The packages cursor now belongs to item B, so this edit must leave the CT row with 7 pieces
    // at item A.
    model[packages].set(packages.kind, "PX");
    model.dataAdd(part);
    // True does not mean stored here: the new header has no key yet that the item could refer to,
    // so the item stays in memory.
    ASSERT_TRUE(model.dataSave(line));
    EXPECT_EQ(stored(line, line.code), "") << "an item waits for its new header";

    ASSERT_TRUE(model.dataSave());
    EXPECT_FALSE(model[line].hasPendingChanges());
    ASSERT_TRUE(other.dataRead(head, model.getObjId()));
    // Whole rows are compared, so after its save the model must hold just what a fresh read gives,
    // new keys included.
    EXPECT_EQ(other[head].rows(), model[head].rows());
    EXPECT_EQ(other[line].rows(), model[line].rows());
    EXPECT_GT(other[head][head.uq_id], 0);
    EXPECT_EQ(other[line].at(1)[line.puq_id], other[head][head.uq_id]);
    // Blank route rows are not written: the memo has one row, while the cursor that reads it shows
    // three, "HR,,", two of them blank.
    EXPECT_EQ(other[head][head.route].count("<row"), 1);
    EXPECT_EQ(listed(other[route], route.country), "HR,,");
    EXPECT_EQ(other[route][route.remark], "prvi\r\ndrugi \"red\" šć");
    EXPECT_EQ(other[packages][packages.pieces], 7);
    other.moveNext(line);
    EXPECT_EQ(listed(other[packages], packages.kind), "PX,");
    EXPECT_EQ(other[part].count(), 1);

    model.dataReload(line);
    EXPECT_EQ(listed(model[line], line.code), "A,B") << "the items' filter has the header's new key";
}

/// Parts held for every item at once, as a service's price matrix is held for every service of a contract.
Sources heldPartSources() {
    // withoutAdd() means that a new item starts with no part, so the test adds each part itself.
    return {tableSource(head), itemSource(line, head), itemSource(part, line).withoutAdd().heldForAllMasterRows()};
}

TEST_P(ModelWriting, HeldRowsStayWithTheirItemThroughMovesRevertsAndDeletes) {
    DataSession heldSession;
    Model held(heldSession, heldPartSources());
    held.dataAdd();
    held[head].set(head.lrn, "L1");
    held[line].set(line.code, "A");
    for (const char* serial : {"A1", "A2"}) {
        held.dataAdd(part);
        held[part].set(part.serial, serial);
    }
    // The header is still new, so this sets the state that the later revert of the item returns
    // to, with the parts A1 and A2.
    ASSERT_TRUE(held.dataSave(line));
    held.dataAdd(line);
    held[line].set(line.code, "B");
    held.dataAdd(part);
    held[part].set(part.serial, "B1");
    held.moveFirst(line);
    EXPECT_EQ(listed(held[part], part.serial), "A1,A2") << "the parts of an item never stored wait for it";

    held[part].set(part.serial, "A9");
    held.dataAdd(part);
    // Two changes have to go at once, the A9 typed over a saved part and the part just added. The
    // parts of B, which is not the current item, must stay, as the next move shows.
    held.dataRevert(line);
    EXPECT_EQ(listed(held[part], part.serial), "A1,A2") << "a revert returns to what was saved with the item";
    held.moveLast(line);
    EXPECT_EQ(listed(held[part], part.serial), "B1");
    ASSERT_TRUE(held.dataSave());
    EXPECT_EQ(stored(part, part.serial), "A1,A2,B1");

    DataSession readSession;
    Model reader(readSession, heldPartSources());
    reader.dataRead(head, held.getObjId());
    EXPECT_EQ(listed(reader[part], part.serial), "A1,A2");
    // The parts were added before their items had keys, so the save has to put each item's new
    // uq_id into the puq_id of that item's own parts.
    EXPECT_EQ(reader[part][part.puq_id], reader[line][line.uq_id]);
    reader.moveLast(line);
    EXPECT_EQ(listed(reader[part], part.serial), "B1");
    // The removal reaches the table with the next dataSave(), which must delete the part B1
    // together with item B.
    reader.removeRow(line);
    ASSERT_TRUE(reader.dataSave());
    EXPECT_EQ(stored(line, line.code), "A");
    EXPECT_EQ(stored(part, part.serial), "A1,A2") << "a deleted item takes its parts along";
}

TEST_P(ModelWriting, ANullInOneNewItemReachesNoOther) {
    compose("L1", {"A", "B", "C", "D"});
    // B stands between items that have a value: a null carried on from one insert to the next
    // would show in C or D, and a 7 carried on would show in B.
    model[line].updateAll([](Record& row) { row.set("itemnum", row[line.code] == "B" ? Value() : Value(7)); });
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(listed(select(line).where(isNull(line.itemnum)).rows(db()), line.code), "B");
    EXPECT_EQ(listed(select(line).where(equals(line.itemnum, 7)).orderBy(line.uq_id).rows(db()), line.code), "A,C,D");
}

TEST_P(ModelWriting, RefusedItemStoresNothingAndKeepsEveryEdit) {
    save("L0", {"TAKEN"});
    // An item's code is unique across documents, so TAKEN, stored under L0, makes the save of L1
    // fail at its second item.
    compose("L1", {"A", "TAKEN"});
    model[route].set(route.country, "SI");
    model.setUpdatedStatus(true);

    expectLoggedError("odbila je zapis");
    EXPECT_FALSE(model.dataSave());
    EXPECT_THAT(model.lastError(), Holds("odbila je zapis"));
    EXPECT_TRUE(model.isUpdated());
    EXPECT_EQ(stored(head, head.lrn), "L0");
    // The failed save must leave no trace in memory either: the header is new again with key 0,
    // and so is the reference of its item. Otherwise the second try could not insert the header as
    // a new row.
    EXPECT_EQ(model[head].state(), RowState::New);
    EXPECT_EQ(model[head][head.uq_id], 0);
    EXPECT_EQ(model[line].at(0)[line.puq_id], 0);

    // The cursor still stands on the refused item, so B replaces TAKEN and the document is stored
    // as A,B.
    model[line].set(line.code, "B");
    ASSERT_TRUE(model.dataSave());
    EXPECT_FALSE(model.isUpdated());
    EXPECT_EQ(stored(head, head.lrn), "L0,L1");
    other.dataRead(head, model.getObjId());
    EXPECT_EQ(listed(other[line], line.code), "A,B");
    EXPECT_EQ(other[route][route.country], "SI");
}

TEST_P(ModelWriting, RowChangedMeanwhileIsRefusedUnlessUpdatedByKeyAlone) {
    const Record key = save("L1", {"A"});
    DataSession thirdSession;
    Model byKey(thirdSession, {tableSource(head).keyOnly()});
    byKey.dataRead(head, key);
    // Another connection changes a field that neither model edits. For the first model any such
    // change since its read is a conflict; the one that updates by key alone goes on.
    updateRows(*open(), head, {{head.mrn, "26HR1"}}, matches(key));

    model[head].set(head.naziv, "refused");
    EXPECT_FALSE(model.dataSave());
    EXPECT_TRUE(model.lastSaveConflicted()) << "someone else's save, which is no fault";
    EXPECT_EQ(model.lastError(), "Zapis je u međuvremenu promijenio drugi korisnik.");

    byKey[head].set(head.naziv, "kept");
    EXPECT_TRUE(byKey.dataSave());
    EXPECT_EQ(stored(head, head.naziv), "kept");
    // The update by key wrote its own changed field and left the other user's mrn in place, so
    // both changes are kept.
    EXPECT_EQ(stored(head, head.mrn), "26HR1");

    deleteRows(db(), head, matches(key));
    byKey[head].set(head.naziv, "lost");
    // A key alone still has to find a row. With the row deleted the save fails, and this is logged
    // as an error, which the conflict above is not.
    expectLoggedError("obrisao drugi korisnik");
    EXPECT_FALSE(byKey.dataSave());
}

TEST_P(ModelWriting, OwnSavesAreNoConflictAndARemovedItemFreesItsUniqueValue) {
    save("L1", {"A", "B"});
    // The next save compares the row with what this one stored. If the model remembered a value
    // other than the stored one, its own save would look like another user's change.
    model[head].set(head.mass, 1.2345_d);
    ASSERT_TRUE(model.dataSave());
    model[head].set(head.naziv, "again");
    model[line].remove();
    model[line].first();
    // Item A takes the code of the item removed just before. The delete must therefore reach the
    // table before the update, or the unique code would refuse it.
    model[line].set(line.code, "B");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(stored(line, line.code), "B");
}

TEST_P(ModelWriting, RevertRestoresHeaderItemsAndEmbeddedRows) {
    compose("L1", {"A"});
    model[route].set(route.country, "HR");
    model[packages].set(packages.kind, "CT");
    ASSERT_TRUE(model.dataSave());
    const auto expectAsSaved = [&] {
        EXPECT_EQ(listed(model[head], head.lrn), "L1");
        EXPECT_EQ(listed(model[line], line.code), "A");
        EXPECT_EQ(listed(model[route], route.country), "HR,,");
        EXPECT_EQ(listed(model[packages], packages.kind), "CT,");
    };

    model[head].set(head.lrn, "X");
    model[route].set(route.country, "XX");
    model[packages].set(packages.kind, "XX");
    model.dataAdd(line);
    EXPECT_TRUE(model.dataRevert());
    expectAsSaved();

    // A whole new document is begun over the saved one; the revert drops it and brings back L1
    // with its items and embedded rows.
    compose("L2", {"B"});
    EXPECT_TRUE(model.dataRevert());
    expectAsSaved();
}

TEST_P(ModelWriting, RevertKeepsAnItemThatWasSavedUnderANewHeader) {
    compose("L1", {"A"});
    model[packages].set(packages.kind, "CT");
    ASSERT_TRUE(model.dataSave(line));
    model[line].set(line.code, "X");
    model[packages].set(packages.kind, "XX");
    // Though no row is in the table yet, the revert goes back to the item as it was saved, A with
    // CT, and does not remove it as it does the item added next.
    model.dataRevert(line);
    model.dataAdd(line);
    model.dataRevert(line);
    EXPECT_EQ(listed(model[line], line.code), "A");
    EXPECT_EQ(listed(model[packages], packages.kind), "CT,");
}

TEST_P(ModelWriting, DeleteRemovesOneDocumentWhollyOrNotAtAll) {
    save("L1", {"A"});
    compose("L2", {"B", "C"});
    model.dataAdd(part);
    ASSERT_TRUE(model.dataSave());
    const Record key = model.getObjId();
    insertRow(db(), message, {{message.lrn, "L2"}});

    expectLoggedError("Nije zadano");
    // An empty key is refused with an error; it must not be taken as a condition that matches
    // every header.
    EXPECT_FALSE(other.dataDelete(head, {}));

    DataSession halfwaySession;
    // The message source is read-only, so this delete cannot be completed, and the items of L2
    // must all still be there afterwards.
    Model halfway(halfwaySession, {tableSource(head), itemSource(line, head), itemSource(message, head).readOnly()});
    expectLoggedError("samo za čitanje");
    EXPECT_FALSE(halfway.dataDelete(head, key));
    EXPECT_EQ(stored(line, line.code), "A,B,C");

    // The limit is for the rows read into the cursor. The delete must still take both B and C, or
    // one would stay behind without its header.
    model.limitData(line, 1);
    EXPECT_TRUE(model.dataDelete(head, key));
    EXPECT_EQ(stored(head, head.lrn), "L1");
    EXPECT_EQ(stored(line, line.code), "A");
    EXPECT_EQ(select(part).count(db()), 0);
    EXPECT_EQ(stored(message, message.lrn), "L2");
    EXPECT_TRUE(model[line].isEmpty());
}

TEST_P(ModelWriting, EmbeddedEditsGoToTheRowTheyWereMadeFor) {
    save("L1", {"A", "B", "C"});
    model.moveFirst(line);
    model[packages].set(packages.kind, "P1");
    model.moveNext(line);
    model[packages].set(packages.kind, "P2");
    // The P2 edit still waits to be written into the memo of item B. Written to the row that is
    // current at the save, it would land in C; the expected "P1|P2|" has nothing for C.
    model[line].last(); // a scan that does not come back
    model[route].set(route.country, "XX");
    // Setting the memo directly replaces the XX still pending in the route cursor, and the cursor
    // shows the new content: AT and two blank rows.
    model[head].set(head.route, rowsToXml(route.columnSpecs(), {Record{{route.country, "AT"}}}));
    ASSERT_TRUE(model.dataSave());

    QStringList kinds;
    for (const Record& row : select(line).orderBy(line.code).rows(db()))
        kinds.append(listed(rowsFromXml(row[line.packages], packages), packages.kind));
    EXPECT_EQ(kinds.join(u'|'), "P1|P2|");
    EXPECT_EQ(listed(model[route], route.country), "AT,,") << "the memo was written after the cursor";
}

TEST_P(ModelWriting, UnreadableMemoStaysUntilItsCursorIsEdited) {
    const Record key{{head.uq_id, insertRow(db(), head, {{head.route, "<BSKData><row"}})}};
    expectLoggedError("head.route");
    model.dataRead(head, key);
    EXPECT_EQ(model[route].count(), 3);

    // Sorting edits no row, so a save of another header field must leave the unreadable text
    // alone. Writing the blank rows over it would destroy what is there.
    model[route].setOrder({{"country"}});
    model[head].set(head.lrn, "L1");
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(select(head).first(db()).value()[head.route], "<BSKData><row");

    model[route].set(route.country, "HR");
    // The filter hides even the edited row. The memo has to be built from all rows of the cursor,
    // since one built from the visible rows would lose HR.
    model[route].setFilter([](const Record&) { return false; });
    ASSERT_TRUE(model.dataSave());
    other.dataRead(head, key);
    EXPECT_EQ(listed(other[route], route.country), "HR,,");
}

TEST_P(ModelWriting, LocksOnlyTheDocumentThatTheKeyFinds) {
    save("L1", {"A"});
    const Record key = save("L2", {"B"});
    EXPECT_FALSE(other.dataLock(head, {}));
    // An empty key and a key without a header both give false, and the check at the end shows that
    // no attempt set the flag on L1.
    EXPECT_FALSE(other.dataLock(head, {{head.uq_id, 999}}));
    EXPECT_TRUE(other.dataLock(head, key));
    EXPECT_EQ(listed(select(head).where(equals(head.docislocked, true)).rows(db()), head.lrn), "L2");
}

// A model steered by its test: `allowSave` is the answer of beforeSave, `along` runs within the
// save, and `calls` records how each save ended.
class Numbering : public Model {
public:
    using Model::Model;
    bool allowSave = false;
    QStringList calls;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void(DataSource&)> along = [](DataSource&) {};

private:
    // The count already includes the row being prepared: dataAdd() makes the first item, so the
    // one added after it gets itemnum 2.
    void addDataPrepare(DataSource& source, Record& row) override {
        if (source.is(line))
            row.set(line.itemnum, source.cursor().count());
    }
    bool beforeSave(DataSource&) override { return allowSave; }
    void writeAlong(DataSource& source) override { along(source); }
    void afterSave(DataSource&, bool succeeded) override { calls.append(succeeded ? "saved" : "unsaved"); }
};

TEST_P(ModelWriting, HooksGiveDefaultsAndMayRefuse) {
    DataSession ownSession;
    Numbering numbering(ownSession, documentSources());
    numbering.dataAdd();
    numbering.dataAdd(line);
    EXPECT_EQ(numbering[line][line.itemnum], 2);

    EXPECT_FALSE(numbering.dataSave());
    EXPECT_EQ(select(head).count(db()), 0);
    numbering.allowSave = true;
    numbering[line].set(line.code, "B");
    EXPECT_TRUE(numbering.dataSave());
    // afterSave is also told of the save that beforeSave refused, and it is called once for a save
    // of the whole document, not once for each source.
    EXPECT_EQ(numbering.calls, QStringList({"unsaved", "saved"}));
}

TEST_P(ModelWriting, WhatIsWrittenAlongStandsOrFallsWithTheSave) {
    DataSession ownSession;
    Numbering summing(ownSession, documentSources());
    summing.allowSave = true;
    summing.dataAdd();
    summing[line].set(line.code, "A");
    ASSERT_TRUE(summing.dataSave());
    const auto storedMass = [] { return select(head).first(db()).value()[head.mass]; };
    // Counts the items in the table, not in the cursor, so the result is 2 only if item B is
    // already written when writeAlong runs.
    const auto countItems = [&](DataSource& source) {
        if (source.is(line))
            updateRows(db(), head, {{head.mass, select(line).count(db())}},
                       equals(head.uq_id, summing[head][head.uq_id]));
    };

    summing.along = countItems;
    summing.dataAdd(line);
    summing[line].set(line.code, "B");
    ASSERT_TRUE(summing.dataSave(line));
    EXPECT_EQ(storedMass(), 2);

    // The error comes after the header's mass was set to 3. Finding 2 afterwards shows that this
    // update is undone together with the insert of item C.
    summing.along = [&](DataSource& source) {
        countItems(source);
        throw Error("disk");
    };
    summing.dataAdd(line);
    summing[line].set(line.code, "C");
    expectLoggedError("disk");
    EXPECT_FALSE(summing.dataSave(line));
    EXPECT_EQ(stored(line, line.code), "A,B");
    EXPECT_EQ(storedMass(), 2);
    EXPECT_EQ(summing[line].state(), RowState::New);
}

/// Drops, before every save, the items whose code is "-".
class Dropping : public Model {
public:
    using Model::Model;

private:
    bool beforeSave(DataSource&) override {
        Cursor& items = cursor(line);
        // Goes backwards because a removal moves the later items down by one: going forwards, the
        // second of two neighbouring "-" items would be skipped.
        for (int position = items.count() - 1; position >= 0; --position) {
            if (items.at(position)[line.code] == "-" && items.moveTo(position))
                items.remove();
        }
        // The removals move the cursor, so it is put back on the last item, which is the one being
        // saved in the test below.
        items.last();
        return true;
    }
};

// The save of one item deletes with it the items that its hook drops, and leaves an item deleted before it for the
// document's save.
TEST_P(ModelWriting, TheSaveOfAnItemDeletesTheItemsThatItsHookDrops) {
    DataSession ownSession;
    Dropping dropping(ownSession, documentSources());
    dropping.dataAdd();
    dropping[head].set(head.lrn, "L1");
    for (const char* code : {"A", "B", "C", "D"}) {
        // dataAdd() has already made the first item, so A just fills it in, and the other three
        // each need a row of their own.
        if (*code != 'A')
            dropping.dataAdd(line);
        dropping[line].set(line.code, code);
    }
    ASSERT_TRUE(dropping.dataSave());

    dropping.moveFirst(line);
    dropping.moveNext(line);
    dropping.removeRow(line);
    // With B removed the cursor holds A,C,D, so the second item is now C. The edits make it A,-,E,
    // and the hook leaves A,E, while the table still has B until the whole document is saved.
    dropping.moveFirst(line);
    dropping.moveNext(line);
    dropping[line].set(line.code, "-");
    dropping.moveLast(line);
    dropping[line].set(line.code, "E");
    ASSERT_TRUE(dropping.dataSave(line));
    EXPECT_EQ(stored(line, line.code), "A,B,E");
    EXPECT_EQ(listed(dropping[line], line.code), "A,E");

    ASSERT_TRUE(dropping.dataSave());
    EXPECT_EQ(stored(line, line.code), "A,E");
}

TEST_P(ModelWriting, LargestDocumentTakesOneStatementForEachRow) {
    // ReadWrite creates the file if it does not exist; the database events of the session are
    // counted from it at the end.
    QFile trace("ca_.log");
    ASSERT_TRUE(trace.open(QIODevice::ReadWrite));
    DataSession ownSession;
    Model large(ownSession, {tableSource(head), itemSource(line, head).withoutAdd(),
                             embeddedSource(packages, line.packages, 10, filled(packages.kind))});
    large.dataAdd();
    for (int number = 1; number <= 999; ++number) {
        large.dataAdd(line);
        large[line].set(line.code, QString::number(number));
        large[packages].set(packages.kind, "CT");
    }
    int events = 0;
    const auto watching = large[line].observe([&](const CursorEvent&) { ++events; });

    ASSERT_TRUE(large.dataSave());
    const Record key = large.getObjId();
    large.dataRead(head, key);
    EXPECT_EQ(large[line].at(998)[line.code], "999");
    ASSERT_TRUE(large.dataDelete(head, key));

    const QByteArray log = trace.readAll();
    // The 1000 rows are the header and its 999 items, and the delete takes as many. The two fills
    // belong to the one dataRead, for header and items, so nothing is queried item by item.
    EXPECT_EQ(log.count("AfterInsert"), 1000);
    EXPECT_EQ(log.count("BeforeCursorFill"), 2);
    EXPECT_EQ(log.count("AfterDelete"), 1000);
    // Over save, read and delete together the item cursor may send about one event for each item;
    // two for each would already be 1998.
    EXPECT_LT(events, 1010);
}

} // namespace
} // namespace vestar::documents
