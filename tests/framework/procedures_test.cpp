/*
 * Calls the procedures by which one module reaches another's rows, lookups, scripts and forms,
 * naming the module as text. The fixture supplies the memos A, B and C afresh for each test, so
 * ids and titles are known. Much of the checking concerns failure, which takes several shapes: an
 * empty record for a row not found, an exception for a failed read, and a result with a reason for
 * a failed write.
 */
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/lookup/tables.h"
#include "framework/procedures/data_access.h"
#include "framework/procedures/scripts.h"
#include "memo_module.h"

namespace vestar::memo_module {
namespace {

using testing::ElementsAre;
using Procedures = MemoOffice;

TEST_F(Procedures, ReadARowOfAnotherModule) {
    EXPECT_EQ(dbGetDataByFieldValue("memos", "code", "B")[memos.title], "Druga");
    // Blanks around the names do not matter, and uq_id 3 is C, the third row inserted.
    EXPECT_EQ(dbGetDataByObjId(" memos . factory", {{memos.uq_id, 3}})[memos.title], "Treća");

    // No such code, an empty key and a module that is not installed all give a record that can
    // still be read, with empty fields.
    for (const Record& missing : {dbGetDataByFieldValue("memos", "code", "X"), dbGetDataByObjId("memos", {}),
                                  dbGetDataByFieldValue("aes.gdmrpfactory", "code", "B")}) {
        EXPECT_FALSE(isFound(missing));
        EXPECT_EQ(missing[memos.code], "");
    }
}

TEST_F(Procedures, AFailedReadDoesNotPassForNotFound) {
    // Without the table the query itself fails. An empty record here would look just like a
    // missing row, so the error has to come through.
    db().execute(Sql("DROP TABLE memos"));
    EXPECT_THROW(dbGetDataByFieldValue("memos", "code", "B"), Error);
}

TEST_F(Procedures, WriteOnlyTheNamedFieldsOfTheMatchingRow) {
    // An empty key adds a row. The uq_id 1 among the values belongs to A and is not taken over:
    // the new row gets 4.
    const PutResult added = dbPutObjByObjId("memos", {}, {{memos.uq_id, 1}, {memos.code, "D"}, {memos.title, "Nova"}});
    EXPECT_TRUE(added.saved);
    EXPECT_EQ(added.component->cursor()[memos.uq_id], 4);
    EXPECT_TRUE(dbPutObjByFieldValue("memos", "code", "B", {{memos.title, "Inačica"}}).saved);
    // What was not stored says why, for the caller to tell: a component without a window tells nothing itself.
    const PutResult missing = dbPutObjByFieldValue("memos", "code", "X", {{memos.title, "Nema je"}});
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.failure, "Zapis više ne postoji.");
    const PutResult uninstalled = dbPutObjByObjId("aes", {}, {{memos.code, "E"}});
    EXPECT_FALSE(uninstalled.saved);
    EXPECT_EQ(uninstalled.failure, "Modul \"aes\" nije instaliran.");

    // SQLite's own wording, "UNIQUE", belongs in the log; the caller gets a readable reason
    // without it.
    expectLoggedError("UNIQUE");
    const PutResult refused = dbPutObjByObjId("memos", {}, {{memos.code, "A"}});
    EXPECT_FALSE(refused.saved);
    EXPECT_THAT(refused.component->lastError(), Holds("nisu snimljeni"));
    EXPECT_THAT(refused.failure, Holds("nisu snimljeni"));
    EXPECT_THAT(refused.failure, Holds("odbila je zapis"));
    EXPECT_THAT(refused.failure, testing::Not(Holds("UNIQUE")));
    // In order of code: only B's title has changed, D was added, and neither the missing X nor the
    // second A left a row.
    EXPECT_THAT(storedTitles(), ElementsAre("Prva", "Inačica", "Treća", "Nova"));
}

TEST_F(Procedures, LockAndStatusAnswerTheRealOutcome) {
    EXPECT_TRUE(dbLockDocumentById("memos", "code", "B"));
    EXPECT_TRUE(dbSetStatusByObjId("memos", {{memos.code, "B"}}, "CUSTSTAT", "028").written);
    EXPECT_FALSE(dbLockDocumentById("memos", "code", "X"));
    // A status not written says why, for the caller to tell.
    const StatusWrite missing = dbSetStatusByObjId("memos", {{memos.code, "X"}}, "CUSTSTAT", "029");
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.failure, "Dokument nije pronađen.");
    // An empty key matches no document, where the put procedures take it as a request for a new
    // row.
    EXPECT_EQ(dbSetStatusByObjId("memos", {}, "CUSTSTAT", "029").failure, "Dokument nije pronađen.");
    EXPECT_EQ(dbSetStatusByObjId("aes", {{memos.code, "B"}}, "CUSTSTAT", "029").failure,
              "Modul \"aes\" nije instaliran.");

    // Every row is checked, so a lock or status that spilled over to A or C would show.
    for (const Record& row : select(memos).rows(db())) {
        EXPECT_EQ(row[memos.docislocked], row[memos.code] == "B");
        EXPECT_EQ(row[memos.custstatcode], row[memos.code] == "B" ? "028" : "");
    }
}

TEST(StatusParameter, AnItemsScopeSurvivesTheWayThroughATask) {
    // The name comes back in capitals, and the two keys stay apart: 7 in `key`, 12 in `itemKey`.
    const StatusParam sent{"logstat", "040", {{"uq_id", 7}}, StatusParam::Scope::Item, {{"uq_id", 12}}};
    const StatusParam read = StatusParam::fromRecord(sent.toRecord());
    EXPECT_EQ(read.name, "LOGSTAT");
    EXPECT_EQ(read.scope, sent.scope);
    EXPECT_EQ(read.key, sent.key);
    EXPECT_EQ(read.itemKey, sent.itemKey);
}

TEST_F(Procedures, ALookupFindsItsCodeListsRow) {
    // MEMO_ID is listed twice, once for a module that is not installed; that entry must not keep
    // the lookup from reaching memos.
    for (const auto& [id, module] : {std::pair{"MEMO_ID", "memos"}, {"MEMO_ID", "later"}, {"AES_ID", "aes"}}) {
        insertRow(db(), lookupTable,
                  {{lookupTable.lookup_id, id}, {lookupTable.factoryclass, "factory"}, {lookupTable.module, module}});
    }
    dbLookup().loadData();
    // With the rows gone, the answers below can come only from what loadData cached.
    deleteRows(db(), lookupTable, Sql("1 = 1"));

    // Trailing blanks of the id are ignored, but its case counts, and "Tre" does not match "Treća"
    // because the whole value is compared.
    EXPECT_EQ(dbGetLookupRec("MEMO_ID  ", "code", "C").value()[memos.title], "Treća");
    EXPECT_FALSE(dbGetLookupRec("MEMO_ID", "title", "Tre"));
    EXPECT_FALSE(dbGetLookupRec("memo_id", "code", "C"));
    EXPECT_FALSE(dbGetLookupRec("AES_ID", "code", "C"));
}

TEST_F(Procedures, TemplatesNestAndYieldToWhatIsGivenDirectly) {
    for (const auto& [name, text] : {std::pair{"PICK", "; odabir\r\nTEMPLATE = 'BASE'\r\nCollabMode = 'L'"},
                                     {"BASE", "TEMPLATE = 'PICK'\r\nCollabMode = ''\r\nRetMode = 'RC'\r\nRows = 5"}})
        insertRow(db(), looktmpl, {{looktmpl.templatename, name}, {looktmpl.templatedata, text}});
    dbLookup().loadData();

    // PICK and BASE name each other, so the nesting has to stop by itself. The nearer value wins:
    // Rows is 9 as given, not 5; CollabMode is PICK's "L", not BASE's empty one; RetMode comes
    // from BASE alone.
    EXPECT_EQ(withTemplateApplied({{"Rows", 9}, {"template", "PICK"}}),
              (Record{{"CollabMode", "L"}, {"RetMode", "RC"}, {"Rows", 9}}));
    EXPECT_TRUE(withTemplateApplied({{"TEMPLATE", "pick"}}).isEmpty());

    const auto form = makeController<FormController>();
    form->parseParam({{"TEMPLATE", "PICK"}});
    EXPECT_EQ(form->placement(), Placement::Window);
}

TEST_F(Procedures, AScriptSeesItsCallerAndTheCallersCursors) {
    // The id fills the column's whole width, so the script is found only if ";BEFORESAVE" is split
    // off before the search.
    const QString id(scripts.script_id.width, 'x');
    insertRow(db(), scripts, {{scripts.script_id, id}, {scripts.scr_code, "caller.prefix + ca__memos.code"}});
    const Component memo = dbGetObjByFieldValue("memos", memos.code, "B");

    // "br. " comes from the caller's record and "B" from the cursor in the memo's session. A
    // script that does not exist answers true.
    EXPECT_EQ(runScript(id + ";BEFORESAVE", {{"prefix", "br. "}}, &memo->session()), Value("br. B"));
    EXPECT_EQ(runScript("none"), Value(true));
}

TEST_F(Procedures, AFormOpensByItsName) {
    registry().addForm("About", [](const Record&) { return makeController<FormController>(); });
    doForm("about");
    EXPECT_EQ(FormController::shownForms().size(), 1u);
    expectLoggedError("nosuch");
    EXPECT_FALSE(doForm("nosuch"));
}

} // namespace
} // namespace vestar::memo_module
