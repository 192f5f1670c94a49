#include "data/database/counters.h"
#include "data/model/documents.h"

namespace vestar::documents {
namespace {

/// A header that two workstations may have open at once.
struct Dossier : Table {
    Dossier() : Table("dossier") {}
    Text number{this, "number", 7, {.uniqueIndex = true}};
    Text naziv{this, "naziv", 40};
    Text mrn{this, "mrn", 21};
    Version docversion{this, "Spis"};
};

inline const Dossier dossier;

/// Its first save takes a number.
class NumberedModel : public Model {
public:
    using Model::Model;

protected:
    void numberRow(DataSource&, Record& row) override {
        if (isEmpty(row[dossier.number]))
            row.set(dossier.number, dbDocRefNumGetNextValue("SPIS"));
    }
};

class DocumentVersion : public BothEngines {
protected:
    void prepare() override { connectDatabase(open({&dossier, &dbcounters})); }
    void TearDown() override { disconnectDatabase(); }

    static Sources sources() { return {tableSource(dossier).keyOnly()}; }
    static Record storedRow() { return select(dossier).first(db()).value(); }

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
    there.dataRead(dossier, key);
    // A status from a reply is no editor's change.
    updateRows(db(), dossier, {{dossier.mrn, "26HR1"}}, matches(key));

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
    EXPECT_EQ(stored[dossier.mrn], "26HR1");
    EXPECT_EQ(stored[dossier.docversion], 1);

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
    there[dossier].set(dossier.number, "0000002");
    here.dataAdd();
    ASSERT_TRUE(there.dataSave());
    expectLoggedError("Greška baze podataka");
    EXPECT_FALSE(here.dataSave());
    EXPECT_FALSE(here.lastSaveConflicted());
    EXPECT_EQ(here[dossier][dossier.number], "") << "a number that was given back is not kept";
    EXPECT_EQ(select(dbcounters).first(db()).value()[dbcounters.value], 1);

    here[dossier].set(dossier.naziv, "treći");
    db().execute({"UPDATE dbcounters SET value = 2"});
    ASSERT_TRUE(here.dataSave());
    EXPECT_EQ(here[dossier][dossier.number], "0000003");
}

} // namespace
} // namespace vestar::documents
