#include "data/database/db.h"
#include "data/database/work_area.h"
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
    updateRows(db(), codes, {{codes.code, "11"}, {codes.naziv, "Izmijenjena"}}, equals(codes.code, "1"));
    insertRow(db(), codes, {{codes.code, "4"}, {codes.naziv, "Ručno"}});

    ship("a", "B,5,Nova\nA,1,Češka\nA,2,Talijanska\nC,4,Isti ključ\n");
    loadRows(db(), "starter");

    EXPECT_EQ(names(), QStringList({"Izmijenjena", "Italija", "Srbija", "Ručno", "Nova"}));
    EXPECT_EQ(select(codes).columns({codes.cguid}).distinct().count(db()), 5);
}

TEST_P(WorkArea, AFaultyFileNamesItsLineAndLoadsNothing) {
    ship("a", "A,1,Češka\n");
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

    const QString missing = onServer() ? "DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=1" : "nema.sqlite";
    EXPECT_THROW(connectDatabase({good.engine, missing}, {}), DatabaseError);
    EXPECT_EQ(appSet().korisnik, "ana");
    EXPECT_EQ(names(), QStringList());

    connectDatabase(good, {});
    EXPECT_EQ(appSet().korisnik, "");
    disconnectDatabase();
    EXPECT_THROW(db(), Error);
}

} // namespace
} // namespace vestar
