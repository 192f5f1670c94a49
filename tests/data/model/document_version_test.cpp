/*
 * Checks that a save is refused when the document has changed since it was read. Two models with
 * sessions of their own, `here` and `there`, play two operators on one database: both read, one
 * saves, and the other's save is then tried. The version lives in the header, and saves of rows at
 * any depth raise it too, so it stands for the whole document. Changes made with updateRows go
 * past the models and leave the version alone, which is how the tests imitate a status or an MRN
 * stored by other work. Numbering from a counter is tested along with it, because a failed save
 * must give its number back.
 */
#include "data/database/counters.h"
#include "data/model/documents.h"

namespace vestar::documents {
namespace {

/// A header that two workstations may have open at once.
struct Dossier : Table {
    Dossier() : Table("dossier") {}
    // The unique index is what makes the insert fail in AFailedSaveTakesNoNumber.
    Text number{this, "number", 7, {.uniqueIndex = true}};
    Text naziv{this, "naziv", 40};
    // The two kinds of writtenApart differ at a save: a customs value stored since the read
    // refuses the save even where the operator did not touch the column, while an office value
    // refuses it only where he typed over it.
    Text mrn{this, "mrn", 21, {.caption = "MRN", .writtenApart = {WrittenApart::customs, "MOVREFNUM"}}};
    Text stat{this, "stat", 3, {.writtenApart = {WrittenApart::office, "FINSTAT"}}};
    // A new document is stored with 0, and each later save that goes through adds one.
    Version docversion{this, "Spis"};
};
inline const Dossier dossier;

/// A row of the dossier, with a sheet of its own under it.
struct Entry : Table {
    Entry() : Table("entry") { rowsOf(dossier); }
    Text naziv{this, "naziv", 40};
};

// Its tie to entry is made by itemSource in sources(), which puts it two levels below the dossier.
struct Sheet : Table {
    Sheet() : Table("sheet") {}
    Text naziv{this, "naziv", 40};
};

inline const Entry entry;
inline const Sheet sheet;

/// Its first save takes a number.
class NumberedModel : public Model {
public:
    using Model::Model;

protected:
    void numberRow(DataSource& source, Record& row) override {
        // Only an empty number is filled, so one typed by hand is kept and leaves the counter
        // where it was.
        if (source.is(dossier) && isEmpty(row[dossier.number]))
            row.set(dossier.number, dbDocRefNumGetNextValue("SPIS"));
    }
};

class DocumentVersion : public BothEngines {
protected:
    // dbcounters has to be opened as well, since numberRow draws from it during a save.
    void prepare() override { connectDatabase(open({&dossier, &entry, &sheet, &dbcounters})); }
    void TearDown() override { disconnectDatabase(); }

    static Sources sources() {
        // With withoutAdd a new dossier starts without an entry or a sheet, so a test adds them
        // itself where it needs them.
        return {tableSource(dossier).keyOnly(), itemSource(entry, dossier).keyOnly().withoutAdd(),
                itemSource(sheet, entry).keyOnly().withoutAdd()};
    }
    // Reads past both models, so it shows what is stored and not what either screen holds.
    static Record storedRow() { return select(dossier).first(db()).value(); }

    // Members are built in the order of declaration, so each session has to stand before the model
    // that is constructed with it.
    DataSession session;
    NumberedModel here{session, sources()};
    DataSession otherSession;
    NumberedModel there{otherSession, sources()};
};
ON_BOTH_ENGINES(DocumentVersion);

TEST_P(DocumentVersion, AnotherEditorsSaveIsRefusedButAStatusIsNot) {
    here.dataAdd();
    here[dossier].set(dossier.naziv, "prvi");
    ASSERT_TRUE(here.dataSave());
    const Record key = here.getObjId();
    // `there` reads at version 0. The second save by `here` makes it 1, and that difference
    // refuses the save of `there` further down.
    there.dataRead(dossier, key);
    // A status of the office's other work is no editor's change.
    updateRows(db(), dossier, {{dossier.stat, "inv"}}, matches(key));

    here[dossier].set(dossier.naziv, "drugi");
    ASSERT_TRUE(here.dataSave());
    EXPECT_EQ(here[dossier][dossier.docversion], 1);

    there[dossier].set(dossier.naziv, "treći");
    there.setUpdatedStatus(true);
    EXPECT_FALSE(there.dataSave()) << "nothing here is logged either";
    EXPECT_TRUE(there.lastSaveConflicted());
    EXPECT_EQ(there.lastError(), "Spis je u međuvremenu promijenio drugi korisnik.");
    EXPECT_TRUE(there.isUpdated());
    EXPECT_EQ(there[dossier][dossier.naziv], "treći");
    EXPECT_EQ(there[dossier].state(), RowState::Changed);
    const Record stored = storedRow();
    EXPECT_EQ(stored[dossier.naziv], "drugi");
    EXPECT_EQ(stored[dossier.stat], "inv");
    EXPECT_EQ(stored[dossier.docversion], 1);

    // Only a fresh read brings version 1 along; the same edit then passes and is stored as version
    // 2.
    there.dataRevert();
    there.dataRead(dossier, key);
    there[dossier].set(dossier.naziv, "treći");
    ASSERT_TRUE(there.dataSave());
    EXPECT_FALSE(there.lastSaveConflicted());
    EXPECT_EQ(storedRow()[dossier.naziv], "treći");
    EXPECT_EQ(storedRow()[dossier.docversion], 2);
}

TEST_P(DocumentVersion, ARowFromBeforeTheVersionStillSaves) {
    here.dataAdd();
    ASSERT_TRUE(here.dataSave());
    // A missing version counts as 0 both in the check and in the raise, so the save passes and
    // stores 1.
    db().execute({"UPDATE dossier SET docversion = NULL"});
    there.dataRead(dossier, here.getObjId());
    there[dossier].set(dossier.naziv, "star");
    ASSERT_TRUE(there.dataSave());
    EXPECT_EQ(storedRow()[dossier.docversion], 1);
}

TEST_P(DocumentVersion, AFailedSaveTakesNoNumber) {
    here.dataAdd();
    ASSERT_TRUE(here.dataSave());
    EXPECT_EQ(here[dossier][dossier.number], "0000001");

    // The second takes the first's number, so the database refuses the insert after the counter was raised.
    there.dataAdd();
    // This number is typed, so the counter stays at 1 while "0000002" becomes taken.
    there[dossier].set(dossier.number, "0000002");
    here.dataAdd();
    ASSERT_TRUE(there.dataSave());
    expectLoggedError("odbila je zapis");
    // The save raises the counter from 1 to 2, draws "0000002" and meets the unique index. This is
    // a database error and not another editor's change, so it is logged and lastSaveConflicted
    // stays false.
    EXPECT_FALSE(here.dataSave());
    EXPECT_FALSE(here.lastSaveConflicted());
    EXPECT_EQ(here[dossier][dossier.number], "") << "a number that was given back is not kept";
    // The raise was undone together with the insert. With the number emptied too, the next save
    // draws a new one.
    EXPECT_EQ(select(dbcounters).first(db()).value()[dbcounters.value], 1);

    here[dossier].set(dossier.naziv, "treći");
    // Moves the counter past the number that `there` took; otherwise the next save would draw
    // "0000002" again and fail the same way.
    db().execute({"UPDATE dbcounters SET value = 2"});
    ASSERT_TRUE(here.dataSave());
    EXPECT_EQ(here[dossier][dossier.number], "0000003");
}

/// A stored dossier with one entry, which has one sheet; `there` has read it too.
class DocumentRows : public DocumentVersion {
protected:
    // Rows are added from the top down, and a single save stores all three levels. `there` then
    // reads the same state, so both start at version 0.
    void prepare() override {
        DocumentVersion::prepare();
        here.dataAdd();
        here.dataAdd(entry);
        here[entry].set(entry.naziv, "unos");
        here.dataAdd(sheet);
        here[sheet].set(sheet.naziv, "list");
        ASSERT_TRUE(here.dataSave());
        ASSERT_EQ(storedRow()[dossier.docversion], 0);
        ASSERT_TRUE(there.dataRead(dossier, here.getObjId()));
    }

    static QList<Record> stored(const Table& table) { return select(table).orderBy({table.uq_id}).rows(db()); }
};
ON_BOTH_ENGINES(DocumentRows);

TEST_P(DocumentRows, ARowSavedOverAnothersChangeIsRefusedAtAnyDepth) {
    // The sheet lies one level deeper than the entry, yet its save has to reach the same version
    // in the dossier.
    for (const Table* rows : std::initializer_list<const Table*>{&entry, &sheet}) {
        SCOPED_TRACE(rows->layoutName().toStdString());
        const Text& naziv = rows == &entry ? entry.naziv : sheet.naziv;
        here[*rows].set(naziv, "prva izmjena");
        ASSERT_TRUE(here.dataSave(*rows));
        there[*rows].set(naziv, "druga izmjena");
        EXPECT_FALSE(there.dataSave(*rows));
        EXPECT_TRUE(there.lastSaveConflicted());
        EXPECT_EQ(there.lastError(), "Spis je u međuvremenu promijenio drugi korisnik.");
        EXPECT_EQ(there[*rows].state(), RowState::Changed) << "the refused change stays on the screen";
        EXPECT_EQ(stored(*rows).first()[naziv], "prva izmjena");
        // Brings `there` up to the current version before the next pass. Otherwise the sheet's
        // save would be refused for the entry's change and would prove nothing about sheets.
        there.dataRevert(dossier, RowScope::All);
        ASSERT_TRUE(there.dataRead(dossier, here.getObjId()));
    }
    // One save went through in each of the two passes, so 0 became 2; the refused ones raised
    // nothing.
    EXPECT_EQ(storedRow()[dossier.docversion], 2);
}

TEST_P(DocumentRows, ARowsSaveRaisesTheVersionThatTheHeadersSaveChecks) {
    // Pending edits of the header stay pending through a save of its row, which takes the raised version along.
    here[dossier].set(dossier.naziv, "zaglavlje");
    here[entry].set(entry.naziv, "izmjena");
    ASSERT_TRUE(here.dataSave(entry));
    EXPECT_EQ(storedRow()[dossier.docversion], 1);
    EXPECT_EQ(storedRow()[dossier.naziv], "");
    EXPECT_EQ(here[dossier].state(), RowState::Changed);
    // The stored version is 1 by now. Had the header in hand stayed at 0, the operator would be
    // refused because of his own earlier save.
    ASSERT_TRUE(here.dataSave()) << here.lastError().toStdString();
    EXPECT_EQ(storedRow()[dossier.naziv], "zaglavlje");
    EXPECT_EQ(storedRow()[dossier.docversion], 2) << "a header with its rows is raised once";

    // The other operator's header, read before, is refused, and so is a removed row.
    there[dossier].set(dossier.mrn, "26HR1");
    // `there` still holds version 0 while 2 is stored.
    EXPECT_FALSE(there.dataSave());
    EXPECT_TRUE(there.lastSaveConflicted());
    there.dataRevert(dossier, RowScope::All);
    ASSERT_TRUE(there.dataRead(dossier, here.getObjId()));
    here.cursor(sheet).remove();
    ASSERT_TRUE(here.dataSave(sheet, RowScope::All));
    // Removing a row counts as a change of the document, just as an edit does: 2 becomes 3.
    EXPECT_EQ(storedRow()[dossier.docversion], 3);
    // `there` still shows the sheet that is gone. The save must neither report success nor bring
    // the row back.
    there[sheet].set(sheet.naziv, "obrisan");
    EXPECT_FALSE(there.dataSave(sheet));
    EXPECT_TRUE(there.lastSaveConflicted());
    EXPECT_TRUE(stored(sheet).isEmpty());
}

// What customs stored after the screen read the header changes what may be changed: no save of the header or of its
// rows goes until the document has been read again, and the refusal says who stored what. A status of the office's
// own is written over by no save, and shown after every save.
TEST_P(DocumentRows, WhatCustomsStoredMeanwhileRefusesTheSaveInItsOwnWords) {
    const Text& mrn = dossier.mrn;
    const Text& stat = dossier.stat;
    const QString overAnothers = "Spis je u međuvremenu promijenio drugi korisnik.";
    // The name is also written into naziv and compared with what is stored, so it has to fit in
    // that column's 40 characters and differ from case to case.
    const struct {
        const char* name;
        const Text& column;
        const char* meanwhile; ///< stored apart from the save after `there` read the dossier
        const char* typed;     ///< into the same column, or nothing
        QString refusal;       ///< empty: the save goes
        const char* stored;
    } cases[] = {
        {"a status that the save does not write", stat, "inv", nullptr, "", "inv"},
        {"a status typed over", stat, "rcp", "xyz", overAnothers, "rcp"},
        {"an MRN that the save does not write", mrn, "26HR1", nullptr, "Carina je u međuvremenu upisala MRN 26HR1.",
         "26HR1"},
        {"an MRN typed over", mrn, "26HR2", "26HR9", "Carina je u međuvremenu upisala MRN 26HR2.", "26HR2"},
        {"an MRN typed as it is stored", mrn, "26HR3", "26HR3", "", "26HR3"},
        {"an MRN typed over the one read", mrn, nullptr, "26HR9", "", "26HR9"},
    };
    const Record key = here.getObjId();
    // The cases share one stored document and run in order. The last one stores nothing meanwhile,
    // so it reads the 26HR3 left by the case before it and types 26HR9 over that.
    for (const auto& [name, column, meanwhile, typed, refusal, value] : cases) {
        SCOPED_TRACE(name);
        there.dataRevert(dossier, RowScope::All);
        ASSERT_TRUE(there.dataRead(dossier, key));
        if (meanwhile)
            updateRows(db(), dossier, {{column, meanwhile}}, matches(key));
        // This edit gives every save something to write, and the stored naziv afterwards tells
        // whether the save went through.
        there[dossier].set(dossier.naziv, name);
        if (typed)
            there[dossier].set(column, typed);
        // A typed value that equals the stored one is no conflict, so 26HR3 over 26HR3 is saved
        // although customs wrote it after the read.
        const bool saves = refusal.isEmpty();
        EXPECT_EQ(there.dataSave(), saves);
        EXPECT_EQ(there.lastSaveConflicted(), !saves);
        EXPECT_EQ(storedRow()[column], value);
        if (saves) {
            EXPECT_EQ(storedRow()[dossier.naziv], name);
            EXPECT_EQ(there[dossier][column], value) << "shown as stored";
            EXPECT_EQ(there[dossier].state(), RowState::Unchanged);
        } else {
            EXPECT_EQ(there.lastError(), refusal);
            EXPECT_NE(storedRow()[dossier.naziv], name);
            EXPECT_EQ(there[dossier][dossier.naziv], name) << "the refused edits stay";
        }
    }

    // A save of the rows alone shows the office's status, where the operator has not typed over it; where he has, the
    // header's own save is refused. What customs stored refuses the rows too.
    there.dataRevert(dossier, RowScope::All);
    ASSERT_TRUE(there.dataRead(dossier, key));
    updateRows(db(), dossier, {{stat, "ab1"}}, matches(key));
    there[entry].set(entry.naziv, "prva");
    ASSERT_TRUE(there.dataSave(entry));
    EXPECT_EQ(there[dossier][stat], "ab1");
    EXPECT_EQ(there[dossier].state(), RowState::Unchanged);
    updateRows(db(), dossier, {{stat, "ab2"}}, matches(key));
    there[dossier].set(stat, "xyz");
    there[entry].set(entry.naziv, "druga");
    // The status typed into the header does not hold up a save of the entry. It stays pending as
    // "xyz" and is not replaced by "ab2", so the header's own save can still find the clash.
    ASSERT_TRUE(there.dataSave(entry));
    EXPECT_EQ(there[dossier][stat], "xyz");
    EXPECT_FALSE(there.dataSave());
    EXPECT_TRUE(there.lastSaveConflicted());
    EXPECT_EQ(storedRow()[stat], "ab2");

    there.dataRevert(dossier, RowScope::All);
    ASSERT_TRUE(there.dataRead(dossier, key));
    updateRows(db(), dossier, {{mrn, "26HR5"}}, matches(key));
    there[sheet].set(sheet.naziv, "treća");
    EXPECT_FALSE(there.dataSave(sheet));
    EXPECT_TRUE(there.lastSaveConflicted());
    EXPECT_EQ(there.lastError(), "Carina je u međuvremenu upisala MRN 26HR5.");
    EXPECT_EQ(stored(sheet).first()[sheet.naziv], "list");
}

TEST_P(DocumentRows, ANewRowWithoutItsHeaderAboveCountsInTheStoredHeader) {
    DataSession aloneSession;
    Model alone(aloneSession, {tableSource(entry).keyOnly()});
    // `alone` has no source for the dossier, so the new row gets its parent's key and cguid by
    // hand. The save finds the stored header through them.
    const Record ofDossier{{"puq_id", here[dossier].value("uq_id")}, {"pcguid", here[dossier].value("cguid")}};
    ASSERT_TRUE(alone.dataAdd());
    alone[entry].assign(Record(ofDossier).set("naziv", "drugi unos"));
    ASSERT_TRUE(alone.dataSave()) << alone.lastError().toStdString();
    // The header's version went from 0 to 1 although this model never showed the header; that is
    // what refuses `there` below.
    EXPECT_EQ(storedRow()[dossier.docversion], 1);
    EXPECT_FALSE(alone.genXml().contains("dossier_docversion")) << "what it reads only to check a save is not exported";
    there[entry].set(entry.naziv, "izmjena");
    EXPECT_FALSE(there.dataSave(entry));
    EXPECT_TRUE(there.lastSaveConflicted());

    // After this the parent key in ofDossier points at no row. The save has to fail, or the new
    // entry would be left without a document.
    ASSERT_TRUE(here.dataDelete(dossier, here.getObjId()));
    ASSERT_TRUE(alone.dataAdd());
    alone[entry].assign(Record(ofDossier).set("naziv", "treći unos"));
    expectLoggedError("Spis je u međuvremenu obrisao drugi korisnik.");
    EXPECT_FALSE(alone.dataSave());
    EXPECT_EQ(alone.lastError(), "Spis je u međuvremenu obrisao drugi korisnik.");
    EXPECT_TRUE(stored(entry).isEmpty());
}

TEST_P(DocumentRows, ARowOfADeletedDocumentIsRefused) {
    ASSERT_TRUE(here.dataDelete(dossier, here.getObjId()));
    there.dataAdd(entry);
    there[entry].set(entry.naziv, "novi");
    expectLoggedError("Spis je u međuvremenu obrisao drugi korisnik.");
    EXPECT_FALSE(there.dataSave(entry));
    // A deleted document is an error that is logged, and not a conflict: lastSaveConflicted stays
    // false and only lastError tells the two apart from success.
    EXPECT_FALSE(there.lastSaveConflicted());
    EXPECT_EQ(there.lastError(), "Spis je u međuvremenu obrisao drugi korisnik.");
    // The delete took the entry and the sheet along, and the refused save added nothing.
    EXPECT_TRUE(stored(entry).isEmpty());
    EXPECT_TRUE(stored(sheet).isEmpty());
}

} // namespace
} // namespace vestar::documents
