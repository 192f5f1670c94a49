/*
 * Checks how import declarations are stored: that their tables and indexes exist, that values as
 * wide as their columns come back uncut, and that each reader's sources rebuild the embedded
 * tables with the right number of rows. fullRow() fills the columns of a layout, and its rows go
 * both straight into tables and, as XML, into memo columns of the header or the item. Each test
 * creates its own Office before it touches db(), then reads back through select() or a Model.
 */
#include "data/database/db.h"
#include "data/model/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/sql/select.h"
#include "support/office.h"

namespace vestar {
namespace {

/// A row in which every column holds a value that its width just allows, so that a column lost or cut shows.
Record fullRow(const Layout& layout) {
    Record row;
    for (const DeclaredColumn* column : layout.declaredColumns()) {
        // Keys are left out because they belong to the stored row, such as the uq_id that
        // insertRow() returns, and have no fixed value to compare.
        if (isRecordKey(column->name))
            continue;
        switch (column->type) {
        // Repeating two letters width times gives twice the length needed, and left() cuts it to
        // the exact width: a width of 3 gives "ŠžŠ". Letters outside ASCII also show a width that
        // is counted in bytes.
        case ColumnType::Text: row.set(column->name, QString("Šž").repeated(column->width).left(column->width)); break;
        case ColumnType::Memo: row.set(column->name, "a;b"); break;
        case ColumnType::Number:
            // The width counts all digits and not the point: width 10 with 2 decimals gives
            // 99999999.77. The sevens differ from the nines so that a shifted point would show.
            row.set(column->name, *Decimal::parse(QString(column->width - column->decimals, '9') +
                                                  (column->decimals > 0 ? "." + QString(column->decimals, '7') : "")));
            break;
        case ColumnType::Integer: row.set(column->name, qint64(7)); break;
        case ColumnType::Logical: row.set(column->name, true); break;
        case ColumnType::Date: row.set(column->name, QDate(2026, 12, 14)); break;
        case ColumnType::DateTime: row.set(column->name, QDateTime(QDate(2026, 12, 14), QTime(9, 30))); break;
        default: break;
        }
    }
    return row;
}

TEST(ImportTables, AWorkAreaHoldsTheDeclarationsAndFindsTheirChildrenByIndex) {
    Office office;
    for (const Table* table : std::initializer_list<const Table*>{&aisgdhead, &aisgditem, &aisinvitem})
        EXPECT_TRUE(db().hasTable(table->layoutName())) << table->layoutName().toStdString();

    QList<QStringList> indexed;
    for (const IndexInfo& index : db().tableIndexes("aisgditem"))
        indexed << index.columns;
    // Both columns must be in one index and in this order; two separate indexes would not match.
    EXPECT_THAT(indexed, testing::Contains(QStringList{"pcguid", "puq_id"}));
    QStringList headIndexes;
    // The columns of an index are joined with '+', so "decldate+locrefnum" is one index over two
    // columns. Further indexes are allowed.
    for (const IndexInfo& index : db().tableIndexes("aisgdhead"))
        headIndexes << index.columns.join('+');
    EXPECT_THAT(headIndexes, testing::IsSupersetOf({"decldate", "locrefnum", "movrefnum", "decldate+locrefnum"}));
}

TEST(ImportTables, ADeclarationWithEveryEmbeddedTableReadsBackWhole) {
    Office office;
    // Pairs each embedded layout with the memo column of the header or item that carries its rows.
    const struct {
        const Layout& layout;
        const Memo& memo;
    } embedded[] = {
        {aisgdheadspecmentval, aisgdhead.specmentval}, {aisgdheadspecmentoth, aisgdhead.specmentoth},
        {aisgdheadspecmentpip, aisgdhead.specmentpip}, {aisgdheadprevadmref, aisgdhead.prevadmref},
        {aisgdheadproddoccert, aisgdhead.proddoccert}, {aisgdheadpackages, aisgdhead.packages},
        {aisgditemspecmentoth, aisgditem.specmentoth}, {aisgditemspecmentpip, aisgditem.specmentpip},
        {aisgditemprevadmref, aisgditem.prevadmref},   {aisgditemproddoccert, aisgditem.proddoccert},
        {aisgditempackages, aisgditem.packages},       {aisgditemtaxcalcdata, aisgditem.taxcalcdata},
    };

    Record head = fullRow(aisgdhead);
    Record item = fullRow(aisgditem);
    for (const auto& table : embedded) {
        // The memo knows the table it belongs to, and comparing addresses picks the record to
        // fill. The memos must be filled before the inserts below.
        Record& owner = &table.memo.layout() == &aisgdhead ? head : item;
        // The second, empty row checks that a blank row is written and read back as a row instead
        // of being dropped.
        owner.set(table.memo.name, rowsToXml(table.layout.columnSpecs(), {fullRow(table.layout), {}}));
    }
    const qint64 headId = insertRow(db(), aisgdhead, head);
    // The link to the header is set on a copy, so item stays as it was for the comparison.
    insertRow(db(), aisgditem, Record(item).set(aisgditem.puq_id, headId));
    insertRow(db(), aisinvitem, fullRow(aisinvitem).set(aisinvitem.puq_id, headId));

    const Record storedHead = select(aisgdhead).first(db()).value();
    const Record storedItem = select(aisgditem).where(equals(aisgditem.puq_id, headId)).first(db()).value();
    const struct {
        const Table& table;
        Record stored, expected;
    } tables[] = {{aisgdhead, storedHead, head},
                  {aisgditem, storedItem, item},
                  {aisinvitem, select(aisinvitem).first(db()).value(), fullRow(aisinvitem)}};
    for (const auto& [table, stored, expected] : tables) {
        for (const DeclaredColumn* column : table.declaredColumns()) {
            // Memos are skipped here because the embedded ones are compared row by row below.
            if (!isRecordKey(column->name) && column->type != ColumnType::Memo) {
                EXPECT_EQ(stored.value(column->name), expected.value(column->name))
                    << column->qualifiedName().toStdString();
            }
        }
    }
    for (const auto& table : embedded) {
        const Record& stored = &table.memo.layout() == &aisgdhead ? storedHead : storedItem;
        const QList<Record> rows = rowsFromXml(stored.value(table.memo.name).text(), table.layout);
        // This has to stop the test on a wrong count, since rows.first() needs a row.
        ASSERT_EQ(rows.size(), 2) << table.layout.layoutName().toStdString();
        for (const DeclaredColumn* column : table.layout.declaredColumns())
            EXPECT_EQ(rows.first().value(column->name), fullRow(table.layout).value(column->name))
                << column->qualifiedName().toStdString();
    }
}

TEST(ImportTables, EachReaderOffersItsBlankRowsAndReadsItemsInTheOrderOfStoring) {
    Office office;
    const QList<Record> threePackages{{{aisgditempackages.packageskind, "CT"}},
                                      {{aisgditempackages.packageskind, "PK"}},
                                      {{aisgditempackages.packageskind, "BX"}}};
    const qint64 headId =
        insertRow(db(), aisgdhead,
                  Record()
                      .set(aisgdhead.locrefnum, "26HRAIS1")
                      .set(aisgdhead.packages, rowsToXml(aisgdheadpackages.columnSpecs(), threePackages)));
    const QString headGuid = select(aisgdhead).first(db()).value()[aisgdhead.cguid];
    // Stored as 2 and then 1, so that reading by number and reading in the order of storing give
    // different results.
    for (const char* number : {"2", "1"}) {
        insertRow(
            db(), aisgditem,
            Record().set(aisgditem.puq_id, headId).set(aisgditem.pcguid, headGuid).set(aisgditem.itemnum, number));
    }

    // The counts are totals: the three stored packages are filled up with blank rows to 50 or 10.
    // The items have no other mentions stored, so those rows are all blank.
    const struct {
        DeclarationReader reader;
        int packages, otherMentions;
    } readers[] = {
        {DeclarationReader::Editor, 50, 50}, {DeclarationReader::Data, 10, 1}, {DeclarationReader::Printer, 10, 10}};
    for (const auto& [reader, packages, otherMentions] : readers) {
        DataSession session;
        Model declaration(session, importDeclarationSources(reader));
        ASSERT_TRUE(declaration.dataRead(aisgdhead, Record().set(aisgdhead.uq_id, headId)));
        EXPECT_EQ(declaration[aisgdheadpackages].count(), packages);
        // The third stored package must still be third, ahead of the blank rows.
        EXPECT_EQ(declaration[aisgdheadpackages].rows().at(2)[aisgdheadpackages.packageskind], "BX");
        EXPECT_EQ(declaration[aisgditemspecmentoth].count(), otherMentions);
        // Tax rows get no blank ones from any reader.
        EXPECT_EQ(declaration[aisgditemtaxcalcdata].count(), 0);
        QStringList numbers;
        for (const Record& item : declaration[aisgditem].rows())
            numbers << item[aisgditem.itemnum];
        EXPECT_EQ(numbers, QStringList({"2", "1"}));
    }
}

} // namespace
} // namespace vestar
