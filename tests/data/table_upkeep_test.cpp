#include "data/database/db.h"
#include "data/maintenance/change_archive.h"
#include "data/maintenance/table_files.h"
#include "data/settings/setting_store.h"
#include "data/texts/document_keys.h"
#include "platform/files/files.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "support/both_engines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct Nodes : Table {
    explicit Nodes(const QString& name = "nodes") : Table(name) {}
    Text code{this, "code", 100, {.uniqueIndex = true}};
    Text label{this, "label", 20};
    Logical active{this, "active"};
};
const Nodes nodes;

struct NodesArchive : Table {
    NodesArchive() : Table("_nodes") {}
    Text label{this, "label", 20};
    Text tip_upd{this, "tip_upd", 1};
    Text korisnik{this, "korisnik", 20};
    Memo fildchange{this, "fildchange"};
};
const NodesArchive archive;

QStringList textsOf(Database& database, const Table& table, const TypedColumn<QString>& column) {
    QStringList texts;
    for (const Record& row : select(table).orderBy(table.uq_id).rows(database))
        texts << row[column];
    return texts;
}

struct TableUpkeep : BothEngines {
    void prepare() override { connectDatabase(open({&q7sett, &nodes, &archive})); }
    ~TableUpkeep() override { disconnectDatabase(); }
};
ON_BOTH_ENGINES(TableUpkeep);

TEST_P(TableUpkeep, SettingsAreMatchedByEquality) {
    const Sql theme = equals(q7sett.sprop, "tema");
    appSet().korisnik = "ana";
    saveSetting("plava", "Tema", {.user = true});
    saveSetting(1.5_d, "Tema", {.user = true});
    appSet().korisnik = "a%";
    EXPECT_EQ(restoreSetting(theme, {.user = true}), "");
    saveSetting("siva", "Tema", {.user = true});
    EXPECT_EQ(restoreSetting(theme, {.user = true}), "siva");
    EXPECT_EQ(restoreSetting(theme), "1,5");
    for (const char* typed : {"ab", "a_", " ab "})
        saveSetting(typed, ControlProperty{"Main", "form.Search"}, {}, SettingRows::OneForEachValue);
    EXPECT_EQ(textsOf(db(), q7sett, q7sett.svalue), (QStringList{"1,5", "siva", "ab", "a_"}));
}

TEST_P(TableUpkeep, TreeKeysFollowTheHighestChild) {
    for (const char* code : {"A001", "A001001", "A001002", "A001002007", "A002999"})
        insertRow(db(), nodes, {{nodes.code, code}});
    EXPECT_EQ(genTreeKey("nodes", "code", ""), "A002");
    EXPECT_EQ(genTreeKey("nodes", "code", "A001 "), "A001003");
    EXPECT_EQ(genTreeKey("nodes", "code", "A001001"), "A001001001");
    EXPECT_THROW(genTreeKey("nodes", "code", "A002"), Error);
    EXPECT_EQ(genTreeKey("nodes", "code", QString(91, u'1')), "");
}

TEST_P(TableUpkeep, PendingChangesGoToTheArchive) {
    insertRow(db(), nodes, {{nodes.label, "old"}});
    Cursor rows = select(nodes).cursor(db(), "nodes");
    rows.setBuffered(true);
    appSet().korisnik = "ana";
    sendToArh(rows);
    rows.set(nodes.label, "new");
    sendToArh(rows);
    rows.revertRow();
    rows.remove();
    sendToArh(rows);
    EXPECT_EQ(textsOf(db(), archive, archive.label), (QStringList{"new", "old"}));
    EXPECT_EQ(textsOf(db(), archive, archive.fildchange), (QStringList{"label;", ""}));
    EXPECT_EQ(textsOf(db(), archive, archive.tip_upd), (QStringList{"", "B"}));
    EXPECT_EQ(textsOf(db(), archive, archive.korisnik), (QStringList{"", "ana"}));
}

std::unique_ptr<Database> localNodes(const QString& folder, const QList<Record>& rows) {
    makeFolder(folder);
    auto database = openSqlite(tableFile(folder, "nodes"), OpenMode::CreateIfMissing);
    createMissing(*database, {&nodes});
    for (const Record& row : rows)
        insertRow(*database, nodes, row);
    return database;
}

TEST(LocalTableFiles, AreCopiedByBusinessKey) {
    localNodes("from", {{{nodes.code, "2"}, {nodes.label, "new"}}, {{nodes.code, "3"}, {nodes.label, "third"}}});
    const auto target =
        localNodes("to", {{{nodes.code, "1"}, {nodes.label, "first"}}, {{nodes.code, "2"}, {nodes.label, "old"}}});
    const std::pair<CopyMode, QStringList> steps[] = {{CopyMode::AddMissing, {"first", "old", "third"}},
                                                      {CopyMode::AddAndOverwrite, {"first", "new", "third"}},
                                                      {CopyMode::ReplaceAll, {"new", "third"}}};
    for (const auto& [mode, expected] : steps) {
        copyTable("nodes", "from", "to", mode);
        EXPECT_EQ(textsOf(*target, nodes, nodes.label), expected);
    }
}

TEST(LocalTableFiles, LogicalsBecomeNumbers) {
    localNodes("old", {{{nodes.code, "1"}, {nodes.active, true}}, {{nodes.code, "2"}}});
    const auto database = openSqlite(tableFile("old", "nodes"));
    logicToNum(*database, "nodes", "active;label;nothing");
    EXPECT_EQ(database->query("SELECT active, label FROM nodes ORDER BY code").rows,
              (QList<QList<Value>>{{1, ""}, {0, ""}}));
    EXPECT_TRUE(script().noticed("nodes.nothing Ne postoji ! "));
}

TEST(IniFile, HoldsPlainTexts) {
    writeFile("a.ini", "* x=1\r\n path = c:\\a=b \r\nnothing");
    EXPECT_EQ(readIni("a.ini"), (Record{{"path", "c:\\a=b"}}));
    EXPECT_TRUE(readIni("missing.ini").isEmpty());
}

} // namespace
} // namespace vestar
