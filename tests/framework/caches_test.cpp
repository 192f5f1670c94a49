#include "data/database/db.h"
#include "framework/caches/local_tables.h"
#include "framework/caches/table_cache.h"
#include "framework/codes/customs_codes.h"
#include "platform/files/files.h"
#include "platform/sql/engines.h"
#include "support/both_engines.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

struct Tariff : Table {
    Tariff() : Table("custtariff") {}
    Integer numidx{this, "numidx"};
    Text tarbr{this, "tarbr", 12, {.indexed = true}};
    Memo tartxt{this, "tartxt"};
    Text jedmje{this, "jedmje", 3};
    Text mjera{this, "mjera", 3};
    Number wto_stopa{this, "wto_stopa", 6, 2};
};
const Tariff tariff;

struct Nomenclature : Table {
    Nomenclature() : Table("taric_nom") {}
    Text gdnomecode{this, "gdnomecode", 10};
};
const Nomenclature nomenclature;

/// A copy of a whole table, a narrower copy derived from it, and a daily one.
std::vector<CachedTable> copies() {
    return {{.name = "custtariff", .triggerFields = {"uq_id", "cguid"}, .orderBy = "numidx", .notice = "Tarifa"},
            {.name = "custtariffnome",
             .triggerFields = {"uq_id", "cguid"},
             .orderBy = "numidx",
             .derivedFrom = "custtariff",
             .columns = {"uq_id", "puq_id", "cguid", "pcguid", "tarbr", "tartxt", "jedmje", "mjera", "wto_stopa"},
             .widths = {{"tartxt", 250}}},
            {.name = "taric_nom", .days = 0, .triggerFields = {"uq_id"}, .orderBy = "gdnomecode"}};
}

struct Caches : BothEngines {
    void prepare() override {
        connectDatabase(open({&tariff, &nomenclature}));
        insertRow(db(), tariff, {{tariff.numidx, 2}, {tariff.tarbr, "02"}, {tariff.wto_stopa, 12.8_d}});
        insertRow(db(), tariff, {{tariff.numidx, 1}, {tariff.tarbr, "01"}, {tariff.tartxt, QString(300, u'ž')}});
    }
    ~Caches() override { disconnectDatabase(); }

    /// The tables that a start on that day of March copies.
    static QString start(int day) {
        setNow(QDateTime({2026, 3, day}, {8, 0}));
        LocalTables cache("cache");
        QStringList copied;
        for (const CachedTable& table : copies())
            if (cache.refreshTable(table))
                copied << table.name;
        return copied.join(u' ');
    }
    static QList<Record> copyOf(const QString& table) {
        return openSqlite("cache/" + table + ".sqlite")->rows("SELECT * FROM " + sqlName(table) + " ORDER BY rowid");
    }
};
ON_BOTH_ENGINES(Caches);

TEST_P(Caches, CopiesOnlyWhatIsMissingChangedOrOld) {
    EXPECT_EQ(start(1), "custtariff custtariffnome taric_nom");
    EXPECT_EQ(copyOf("custtariff"), select(tariff).orderBy(tariff.numidx).rows(db()));
    const Record shortened = copyOf("custtariffnome").value(0);
    EXPECT_EQ(shortened[tariff.tartxt], QString(250, u'ž'));
    EXPECT_FALSE(shortened.has(tariff.numidx));
    EXPECT_THAT(readFile("cache/locTablesConfig_0_9_0.xml"), Holds(R"(tblname="taric_nom" syncdate="2026-03-01")"));
    EXPECT_EQ(QDir("cache").entryList(QDir::Files).size(), 4);

    EXPECT_EQ(start(1), "");
    QFile::remove("cache/custtariffnome.sqlite");
    EXPECT_EQ(start(1), "custtariffnome");
    insertRow(db(), tariff, {{tariff.numidx, 3}});
    EXPECT_EQ(start(1), "custtariff custtariffnome");
    EXPECT_EQ(start(8), "taric_nom");
    EXPECT_EQ(start(9), "custtariff custtariffnome taric_nom");
    writeFile("cache/locTablesConfig_0_9_0.xml", "<broken");
    EXPECT_EQ(start(9), "custtariff custtariffnome taric_nom");
}

TEST_P(Caches, FailedCopyDoesNotCountAsFresh) {
    start(1);
    QFile::remove("cache/taric_nom.sqlite");
    makeFolder("cache/taric_nom.sqlite/in the way");
    expectLoggedError("taric_nom");
    EXPECT_EQ(start(2), "");
    EXPECT_EQ(LocalTables("cache").syncDate("taric_nom"), QDate(2026, 3, 1));

    db().execute("DROP TABLE custtariff");
    EXPECT_THROW(start(20), DatabaseError);
    EXPECT_EQ(copyOf("custtariff").size(), 2);
    EXPECT_EQ(LocalTables("cache").syncDate("custtariff"), QDate(2026, 3, 1));
}

TEST_P(Caches, RowsAreReadOnceForEachFilter) {
    TableCache cache;
    cache.addTable(" CustTariff");
    const auto rate = [&] {
        return cache.getRecord("custtariff", equals(tariff.tarbr, "02")).value()[tariff.wto_stopa];
    };
    EXPECT_EQ(rate(), 12.8_d);
    EXPECT_FALSE(cache.getRecord("custtariff", equals(tariff.tarbr, "03")));
    updateRows(db(), tariff, {{tariff.wto_stopa, 5}}, "1 = 1");
    cache.addTable("custtariff");
    EXPECT_EQ(rate(), 12.8_d);

    const Sql both = isIn(tariff.tarbr, {"01", "02"});
    EXPECT_EQ(cache.getRecord("custtariff", both, {{"numidx"}}).value()[tariff.tarbr], "01");
    EXPECT_EQ(cache.getRecord("custtariff", both, {{"numidx", true}}).value()[tariff.tarbr], "02");
    EXPECT_EQ(cache.rowCount("custtariff"), 2);
    EXPECT_EQ(rate(), 5);
    EXPECT_EQ(cache.failureCount(), 0);
}

TEST_P(Caches, FilterIsAnsweredFromEveryRowInMemory) {
    TableCache cache;
    cache.addTable("custtariff");
    const auto codes = [&](const Sql& filter) {
        QStringList found;
        const QList<Record> rows = cache.getRecordColl("custtariff", filter, {{"numidx"}}).value();
        for (const Record& row : rows)
            found << row[tariff.tarbr];
        return found.join(u' ');
    };
    const Sql twelve = equals(tariff.tarbr, "12");
    EXPECT_EQ(codes(twelve), "");

    // Both rows change on the server; a wider filter brings them in, and the first filter sees them without a read.
    updateRows(db(), tariff, {{tariff.tarbr, "12"}}, equals(tariff.numidx, 1));
    updateRows(db(), tariff, {{tariff.tarbr, "12"}}, equals(tariff.numidx, 2));
    EXPECT_EQ(codes(isIn(tariff.numidx, {1, 2})), "12 12");
    EXPECT_EQ(codes(twelve), "12 12");

    // A row read again with other values leaves the filter that it no longer meets.
    updateRows(db(), tariff, {{tariff.tarbr, "13"}}, equals(tariff.numidx, 2));
    EXPECT_EQ(codes(equals(tariff.numidx, 2)), "13");
    EXPECT_EQ(codes(twelve), "12");
    EXPECT_EQ(cache.rowCount("custtariff"), 2);

    cache.removeTable("custtariff");
    cache.addTable("custtariff");
    EXPECT_EQ(codes(twelve), "12");
    EXPECT_EQ(cache.rowCount("custtariff"), 1);
    EXPECT_EQ(cache.failureCount(), 0);
}

TEST_P(Caches, FailedReadIsNotRemembered) {
    TableCache cache;
    expectLoggedError("custtariff");
    EXPECT_FALSE(cache.getRecordColl("custtariff", {}));
    cache.addTable("custtariff");
    db().execute("ALTER TABLE custtariff RENAME TO away");
    EXPECT_FALSE(cache.getRecordColl("custtariff", {}));
    db().execute("ALTER TABLE away RENAME TO custtariff");
    EXPECT_EQ(cache.getRecordColl("custtariff", {}).value().size(), 2);
    EXPECT_EQ(cache.failureCount(), 2);
}

TEST(CustomsCodes, AnswerForPaddedLowerCaseCodes) {
    const auto groups = [](const char* code) { return isEuCty(code) + isEftaCty(code) + isNctsCty(code); };
    EXPECT_EQ((QList{groups(" hr "), groups("ch"), groups("TR"), groups("US"), groups("HRV"), groups("")}),
              (QList{3, 2, 1, 0, 0, 0}));
    EXPECT_EQ((QStringList{taric2CnMea("kgm "), cn2TaricMea(" 37"), cn2TaricDuty("48 "), cn2TaricDuty("19"),
                           taric2CnMea("")}),
              (QStringList{"22", "LPA", "B00", "", ""}));
    EXPECT_EQ((QList{numOfForms(2, 1, 3), numOfForms(4, 1, 3), numOfForms(5, 1, 3)}), (QList{1, 1, 2}));
}

} // namespace
} // namespace vestar
