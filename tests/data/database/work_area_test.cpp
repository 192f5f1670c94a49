/*
 * Builds and upgrades a work area's tables, fills them from the CSV files of a starter folder, and
 * checks that what was stored before survives. The fixture connects the global db() to a database
 * with the codes table; ship() writes a module's file, loadRows() brings it in, and names() reads
 * back what is stored in the order of uq_id. The upgrade tests declare one table twice, older and
 * newer, create the first and let createWorkArea() bring it up to the second.
 */
#include "data/database/db.h"
#include "data/database/work_area.h"
#include "data/devlib/sql_cursors.h"
#include "data/model/model.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct Codes : Table {
    Codes() : Table("codes") {}
    Text kind{this, "kind", 2};
    Text code{this, "code", 3, {.uniqueIndex = true}};
    Text naziv{this, "naziv", 20};
} const codes;

struct WorkArea : BothEngines {
    void prepare() override { connectDatabase(open({&codes})); }
    void TearDown() override { disconnectDatabase(); }

    // Replaces the module's earlier file, so a second call stands for a newer delivery of the same
    // module.
    void ship(const QString& module, const QByteArray& rows) {
        makeFolder("starter/" + module);
        writeFile("starter/" + module + "/codes.csv", "kind,code,naziv\n" + rows);
    }

    QStringList names() {
        QStringList all;
        for (const Record& row : select(codes).orderBy(codes.uq_id).rows(db()))
            all.append(row[codes.naziv]);
        return all;
    }
};
ON_BOTH_ENGINES(WorkArea);

TEST_P(WorkArea, StarterRowsAreAddedOnceAndNeverOverwrite) {
    ship("a", "A,1,Češka\nA,2,Italija\n");
    ship("b", "A,3,Srbija\n");
    loadRows(db(), "starter");
    // The shipped row no longer has its code 1. It must still be recognised at the next load, or
    // "Češka" would come in a second time.
    updateRows(db(), codes, {{codes.code, "11"}, {codes.naziv, "Izmijenjena"}}, equals(codes.code, "1"));
    insertRow(db(), codes, {{codes.code, "4"}, {codes.naziv, "Ručno"}});

    // Of these four rows just code 5 is new. Code 1 was loaded before and since changed to 11,
    // code 2 is there under its older name, and code 4 is taken by the row entered by hand, with
    // which the unique index would clash.
    ship("a", "B,5,Nova\nA,1,Češka\nA,2,Talijanska\nC,4,Isti ključ\n");
    loadRows(db(), "starter");

    EXPECT_EQ(names(), QStringList({"Izmijenjena", "Italija", "Srbija", "Ručno", "Nova"}));
    EXPECT_EQ(select(codes).columns({codes.cguid}).distinct().count(db()), 5);
}

TEST_P(WorkArea, AFaultyFileNamesItsLineAndLoadsNothing) {
    ship("a", "A,1,Češka\n");
    // The second row has two fields where the heading names three. The faultless rows, also those
    // of module a, must then stay out too, so the load takes effect as a whole or not at all.
    ship("b", "A,2,Italija\nA,3\n");

    EXPECT_THAT(errorOf([] { loadRows(db(), "starter"); }), Holds("starter/b/codes.csv"));
    EXPECT_EQ(names(), QStringList());
}

TEST_P(WorkArea, AFileThatNamesNoTableIsNamedAndLoadsNothing) {
    ship("a", "A,1,Češka\n");
    writeFile("starter/a/kodes.csv", "kind,code,naziv\nA,2,Italija\n");

    EXPECT_THAT(errorOf([] { loadRows(db(), "starter"); }), Holds("starter/a/kodes.csv"));
    EXPECT_EQ(names(), QStringList());
}

TEST_P(WorkArea, AFailedConnectLeavesTheOpenOne) {
    const DatabaseLocation good{onServer() ? "ODBC" : "native", location()};
    connectDatabase(good, {&codes});
    appSet().korisnik = "ana";

    // Neither place can be connected to: port 1 stands for a server that does not answer, and the
    // file does not exist and must not be created by the attempt.
    const QString missing = onServer() ? "DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=1" : "nema.sqlite";
    EXPECT_THROW(connectDatabase({good.engine, missing}, {}), DatabaseError);
    EXPECT_EQ(appSet().korisnik, "ana");
    EXPECT_EQ(names(), QStringList());

    // A connect that succeeds starts with fresh settings, so the user set above is gone, whereas
    // the failed one left it alone.
    connectDatabase(good, {});
    EXPECT_EQ(appSet().korisnik, "");
    disconnectDatabase();
    EXPECT_THROW(db(), Error);
}

// An older program made the column narrower than today's schema declares it. After the upgrade, a document saved
// through its model, a row saved through a cursor of SQL text and a value set into the cursor of a query's result
// each keep all that they were given: the server's column is widened, and a file's keeps its old declaration.
TEST_P(WorkArea, AnUpgradedAreaKeepsAllThatItsWiderColumnsAreGiven) {
    struct Widened : Table {
        Widened(const QString& name, int digits, int decimals, int width)
            : Table(name), amount{this, "amount", digits, decimals}, naziv{this, "naziv", width} {}
        Number amount;
        Text naziv;
    };
    // Each value fits the newer declaration but not the older: 1.234 needs a third decimal, the
    // text has 40 characters against 20, and 1234567890.12 has twelve digits against nine.
    const struct {
        const char* what;
        int digits, decimals, width, declaredDigits, declaredDecimals, declaredWidth;
        Value value;
    } cases[] = {
        {"decimals", 11, 2, 20, 11, 3, 20, 1.234_d},
        {"text", 11, 2, 20, 11, 2, 40, "Carinarnica Rijeka, ispostava Luka Ploče"},
        {"whole digits", 9, 2, 20, 12, 2, 20, 1234567890.12_d},
    };
    int made = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A table of its own for each case, widened1 to widened3, so that no case finds the
        // columns or rows of another.
        const QString name = QString("widened%1").arg(++made);
        const Widened before(name, each.digits, each.decimals, each.width);
        const Widened after(name, each.declaredDigits, each.declaredDecimals, each.declaredWidth);
        // The two branches have different types, so one is cast to the common base for the
        // conditional to compile.
        const DeclaredColumn& column =
            each.value.isText() ? static_cast<const DeclaredColumn&>(after.naziv) : after.amount;
        // Creates the table as the older program declared it; the next call finds it there and has
        // to upgrade it rather than create it.
        createMissing(db(), {&before});
        createWorkArea(db(), {&after}, WorkAreaRows::None);

        DataSession session;
        Model model(session, {tableSource(after)});
        model.dataAdd();
        model[after].set(column.name, each.value);
        ASSERT_TRUE(model.dataSave());

        const std::unique_ptr<DataCursor> rows =
            creCursorRw(session, "select * from " + name + " order by uq_id", "uq_id", name, "rw");
        rows->cursor().append({{column.name, each.value}});
        rows->tableUpdate();

        // This cursor is a result in memory and is not written back, so the stored rows below
        // remain two.
        Cursor listed = db().query("SELECT * FROM " + sqlName(name)).toCursor("listed");
        listed.set(column.name, each.value);
        EXPECT_EQ(listed.value(column.name), each.value);

        const QList<Record> stored = select(after).orderBy(after.uq_id).rows(db());
        // The order of uq_id is the order of saving: the model's row comes first, the cursor's
        // second.
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored[0].value(column.name), each.value) << "through the model";
        EXPECT_EQ(stored[1].value(column.name), each.value) << "through the cursor of SQL text";
    }
}

// What the database keeps of a row by a text that an older program made is kept by the schema's text once the area
// is upgraded, also for the rows stored before: the digest tells the area out of date, the catalogue names the
// trigger, and the upgrade makes it anew once.
TEST_P(WorkArea, AnOlderTextOfAKeptColumnsTriggerIsReplacedByTheUpgrade) {
    struct Keeps : Table {
        using Terms = QList<Sql> (*)(Dialect, const QString&);
        // The term is handed in, so two tables can agree in name and columns and differ in nothing
        // but the text that computes oznaka.
        explicit Keeps(Terms terms) : Table("keeps") { keptByTheDatabase({"keeps__oznaka", {&oznaka}, terms}); }
        Text naziv{this, "naziv", 20};
        Text oznaka{this, "oznaka", 20};
    };
    const Keeps older([](Dialect, const QString& row) { return QList<Sql>{"upper(" + sqlName(row + "naziv") + ")"}; });
    const Keeps newer([](Dialect, const QString& row) { return QList<Sql>{"lower(" + sqlName(row + "naziv") + ")"}; });
    // Reads through the newer declaration also before the upgrade, which works because both have
    // the same columns.
    const auto oznake = [&] {
        QStringList all;
        for (const Record& row : select(newer).orderBy(newer.uq_id).rows(db()))
            all.append(row[newer.oznaka]);
        return all;
    };
    createWorkArea(db(), {&older}, WorkAreaRows::None);
    insertRow(db(), older, {{older.naziv, QString("Luka")}});
    ASSERT_EQ(oznake(), QStringList({"LUKA"}));

    const WorkAreaSchema upgraded({&newer});
    EXPECT_NE(upgraded.digest, WorkAreaSchema({&older}).digest);
    const std::vector<SchemaChange> missing = missingFromWorkArea(db(), upgraded);
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].kind, SchemaChange::Kind::ReplaceKeeping);
    EXPECT_EQ(missing[0].description(), "okidač keeps__oznaka");

    // The result lists the changes made. One replacement is enough to turn the stored LUKA into
    // luka as well, without a write to that row by the caller.
    EXPECT_EQ(createWorkArea(db(), {&newer}, WorkAreaRows::None).size(), 1U);
    EXPECT_EQ(oznake(), QStringList({"luka"}));
    insertRow(db(), newer, {{newer.naziv, QString("Split")}});
    // Shows that the new trigger follows an update too, not just the insert above.
    updateRows(db(), newer, {{newer.naziv, QString("Luka Ploče")}}, equals(newer.naziv, "Luka"));
    EXPECT_EQ(oznake(), QStringList({"luka ploče", "split"}));
    EXPECT_TRUE(missingFromSchema(db(), upgraded.tables).empty());
    EXPECT_TRUE(createWorkArea(db(), {&newer}, WorkAreaRows::None).empty());
}

} // namespace
} // namespace vestar
