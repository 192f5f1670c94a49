/*
 * Checks what a model reads, finds and hands out. The fixture stores five heads, L1 to L5, whose
 * names, dates and masses are chosen so that a search can be judged by the lrn values it returns.
 * Filters, order and limits are only noted when they are set, and take effect at dataReload, so
 * tests set them first and then compare the result of reloaded(). Searches with findData work on
 * the rows already read and need no database.
 */
#include "data/model/documents.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vestar::documents {
namespace {

struct ModelReading : DocumentTest {
    void prepare() override {
        DocumentTest::prepare();
        int day = 0;
        // The masses come out as 1.5, 3, 4.5, 6 and 7.5, and only L5 has no date. The names bring
        // an apostrophe, a percent sign and both cases of Č, which the searches below depend on.
        for (const char* name : {"O'Neil čaj", "100% Čaj", "Zagreb", "Čakovec", "o'neil ČAJ 2"}) {
            ++day;
            insertRow(db(), head,
                      {{head.lrn, QString("L%1").arg(day)},
                       {head.naziv, name},
                       {head.docdate, day == 5 ? QDate() : QDate(2026, 1, day)},
                       {head.mass, day * 1.5_d},
                       {head.pin, "7391"}});
        }
    }

    QString reloaded(Model& list) {
        list.dataReload();
        return listed(list.cursor(), head.lrn);
    }
};
ON_BOTH_ENGINES(ModelReading);

TEST(Model, IsMadeAndEditedWithoutADatabase) {
    DataSession session;
    Model model(session, {tableSource(head), itemSource(line, head), localSource(route)});
    EXPECT_TRUE(model.dataAdd());
    // The item is tied to its header by cguid, which exists before the database has given out a
    // key.
    EXPECT_EQ(model[line][line.pcguid], model[head][head.cguid]);
    EXPECT_EQ(model[head][head.cguid].size(), 32);
    EXPECT_TRUE(model.getObjId(route).isEmpty());
    // Part is not among this model's sources, so the call throws and names the missing alias.
    EXPECT_THAT(errorOf([&] { model.dataAdd(part); }), Holds("ca__part"));
}

TEST_P(ModelReading, FiltersOrderAndLimitApplyAtTheReload) {
    model.filterData(SearchParam::where(equals(head.lrn, "L1") || greaterThan(head.mass, 4)));
    // The first filter leaves L1, L3, L4 and L5, and this one narrows them to L1 and L5. The blank
    // at the end is ignored: "O'Neil čaj" does not contain "č " with a blank after it.
    model.addFilter(SearchParam::containing("naziv", "o'neil č ").ignoringCase().named("SRCH"));
    model.orderData({.field = "lrn", .descending = true});
    EXPECT_TRUE(model[head].isEmpty());
    EXPECT_EQ(reloaded(model), "L5,L1");

    // Filter names are matched without regard to case, so "srch" removes "SRCH".
    model.removeFilter(SearchParam().named("srch"));
    // The limit applies after the order: of the four rows left, Čakovec sorts last by descending
    // name and is cut off.
    model.limitData(head, 3);
    model.orderData(OrderParam::fromRecord({{"ordermode", "exp"}, {"orderexp", "naziv desc"}}));
    EXPECT_EQ(reloaded(model), "L3,L5,L1");

    model.filterData({});
    model.orderData({});
    // A limit of 0 means no limit.
    model.limitData(head, 0);
    EXPECT_EQ(reloaded(model), "L1,L2,L3,L4,L5");
}

TEST_P(ModelReading, RowsThatTheOrderLeavesTiedComeByTheirKey) {
    // The trace stays open across the loop, so each readAll returns only what was added since the
    // pass before it.
    QFile trace("ca_.log");
    ASSERT_TRUE(trace.open(QIODevice::ReadWrite));
    // The key is added unless the order already names it, whether qualified, in upper case or
    // quoted. "puq_id" merely ends in the same letters and must not be taken for it.
    const std::pair<const char*, bool> orders[] = {
        {"puq_id", true}, {"naziv desc, head.uq_id desc", false}, {"UQ_ID", false}, {"\"uq_id\"", false}};
    for (const auto& [given, tieBroken] : orders) {
        model.orderData(OrderParam::fromRecord({{"ordermode", "exp"}, {"orderexp", given}}));
        model.dataReload();
        const QString order = QString::fromUtf8(trace.readAll()).section(u'\n', 0, 0).section("ORDER BY", 1);
        EXPECT_EQ(order.contains(R"("head"."uq_id")"), tieBroken) << given;
    }
}

TEST_P(ModelReading, SearchValuesStayValues) {
    SearchParam heavier = SearchParam::byField("mass", 6);
    heavier.comparison = ">=";
    // "%" and "_" are plain characters here, so "%" finds only the name that contains one. An
    // empty value finds nothing in a text column, but an empty date finds the row without a date.
    // Dates and numbers are searched as the operator writes them, and "abc" in a number column
    // finds no row and raises no error.
    const std::pair<SearchParam, const char*> cases[] = {{SearchParam::containing("naziv", "%"), "L2"},
                                                         {SearchParam::containing("naziv", "_"), ""},
                                                         {SearchParam::beginningWith("naziv", "Ča"), "L4"},
                                                         {SearchParam::byField("naziv", "x' OR 1=1 --"), ""},
                                                         {SearchParam::byField("naziv", Value()), ""},
                                                         {SearchParam::byField("docdate", QDate()), "L5"},
                                                         {SearchParam::containing("docdate", "2.1.2026"), "L2"},
                                                         {SearchParam::containing("mass", "4,5").ignoringCase(), "L3"},
                                                         {SearchParam::containing("mass", "abc"), ""},
                                                         {SearchParam::byKey({{"LRN", "L4"}, {"mass", 6}}), "L4"},
                                                         {SearchParam::where(equals(head.naziv, "Zagreb")), "L3"},
                                                         {heavier, "L4,L5"}};
    for (const auto& [search, expected] : cases) {
        // The search goes through its record form and back, so the cases also prove that the
        // conversion loses nothing.
        model.filterData(SearchParam::fromRecord(search.toRecord()));
        EXPECT_EQ(reloaded(model), expected) << testing::PrintToString(search.toRecord());
    }
    // A field name cannot be passed as a value, so a name that is not a column is refused with an
    // error.
    EXPECT_THAT(errorOf([&] { model.filterData(SearchParam::byField("1=1 or lrn", "x")); }), Holds("ne postoji"));
}

TEST_P(ModelReading, DependentsFollowAMoveUnlessItIsForbidden) {
    save("M1", {"A", "B"});
    compose("M2", {"C"});
    model[route].set(route.country, "HR");
    ASSERT_TRUE(model.dataSave());
    insertRow(db(), message, {{message.lrn, "M2"}, {message.naziv, "CC028"}});
    // This line has no parent. It must not turn up when a header is missing, which the last check
    // of this test looks for.
    insertRow(db(), line, {{line.code, "orphan"}});

    other.filterData(SearchParam::beginningWith("lrn", "M"));
    other.dataReload();
    other.movePrev();
    EXPECT_EQ(listed(other[line], line.code), "A,B");

    // The unsaved edit acts as a marker: reading the lines again would wipe it out.
    other[line].set(line.code, "edited");
    other.moveInChildren();
    EXPECT_EQ(other[line][line.code], "edited") << "the header has not moved";

    // The alias is given in upper case to show that the parent is found regardless of case. A
    // dependent that may not navigate then holds its header in place too.
    other.dataSource(line).parentAlias = "CA__HEAD";
    other.dataSource(line).canNavigate = false;
    other.moveNext();
    EXPECT_EQ(other[head][head.lrn], "M1");

    other.dataSource(line).canNavigate = true;
    other.moveNext();
    // The filter leaves two documents, so this second move finds nothing after M2 and stays there.
    other.moveNext();
    EXPECT_EQ(listed(other[line], line.code), "C");
    EXPECT_EQ(other[route][route.country], "HR");
    EXPECT_EQ(listed(other[message], message.naziv), "CC028");

    // Reading a key that matches no row is still a success; it leaves the header and its
    // dependents empty.
    EXPECT_TRUE(other.dataRead(head, {{head.uq_id, 999}}));
    EXPECT_TRUE(other[line].isEmpty());
}

TEST_P(ModelReading, FindsInTheCursorWithoutAQuery) {
    DataSession listSession;
    Model list(listSession, {tableSource(head)});
    list.dataReload();
    // With the connection gone, a search that turned to the database would fail.
    disconnectDatabase();
    const auto found = [&](bool success) { return success ? list[head][head.lrn] : "-"; };

    const SearchParam neil = SearchParam::beginningWith("naziv", "o'n").ignoringCase();
    EXPECT_EQ(found(list.findData(neil)), "L1");
    EXPECT_EQ(found(list.findNextData(neil)), "L5");
    EXPECT_EQ(found(list.findNextData(neil)), "-");
    // A failed findNextData stays on the row it started from, while a failed findData, below,
    // leaves the cursor on no row.
    EXPECT_EQ(list[head][head.lrn], "L5");

    EXPECT_EQ(found(list.findData(SearchParam::byField(head.naziv, "Zag"))), "-");
    EXPECT_FALSE(list[head].hasRow());
    // byField compares the whole value, so "Zag" found nothing, but blanks at the end do not
    // count.
    EXPECT_EQ(found(list.findData(SearchParam::byField(head.naziv, "Zagreb  "))), "L3");
    EXPECT_EQ(found(list.findNextData(SearchParam::beginningWith("docdate", "4.1.2026"))), "L4");
    // at() counts from 0, so at(1) is L2.
    EXPECT_EQ(found(list.findData(SearchParam::byKey({{"UQ_ID", list[head].at(1)[head.uq_id]}}))), "L2");
    EXPECT_EQ(found(list.findData({.mode = SearchParam::Mode::Exp, .expression = "ca__head.mass > 3 AND mass < 5"})),
              "L3");
}

TEST_P(ModelReading, UniquenessIgnoresTheEditedRowAndFailsSafe) {
    model.dataReload();
    // The cursor stands on L1, whose own value does not count against it. L2 belongs to another
    // row and so is taken.
    EXPECT_TRUE(model.chkIsUnique(SearchParam::byField(head.lrn, "L1")));
    EXPECT_FALSE(model.chkIsUnique(SearchParam::byField(head.lrn, "L2")));
    const Adapter& adapter = *model.dataSource().adapter();
    EXPECT_EQ(adapter.getCount(greaterThan(head.mass, 3)), 3);
    // The adapter knows of no edited row, so a single stored match still passes as unique. An
    // empty condition does not.
    EXPECT_TRUE(adapter.chkIsUnique(equals(head.lrn, "L2")));
    EXPECT_FALSE(adapter.chkIsUnique({}));

    expectLoggedError("nosuch");
    // When the query itself fails, the answer is "not unique", so an error cannot let a duplicate
    // through.
    EXPECT_FALSE(model.chkIsUnique(SearchParam::where("nosuch = 1")));
}

// The operator reads what the database did; the error log has the cursor, the statement and the engine's words.
TEST_P(ModelReading, FailedFillNamesItsStatementAndKeepsTheRows) {
    model.dataReload();
    model.filterData(SearchParam::where("nosuch = 1"));
    expectLoggedError("CA [CA__HEAD] ");
    EXPECT_EQ(attemptTelling("Nije pročitano", [&] { model.dataReload(); }),
              "Nije pročitano:\nBaza podataka nije izvršila naredbu, pa posao nije obavljen.");
    EXPECT_THAT(QGuiApplication::clipboard()->text(), Holds("nosuch = 1"));
    // The rows of the earlier fill are still there, so a bad filter does not empty the screen.
    EXPECT_EQ(model[head].count(), 5);
}

TEST_P(ModelReading, JoinedColumnsAreSearchedAndSortedButNeverWritten) {
    insertRow(db(), message, {{message.lrn, "L3"}, {message.naziv, "own"}});
    insertRow(db(), message, {{message.lrn, "L4"}, {message.naziv, "own"}});
    DataSession listSession;
    // Both tables have a naziv, and the one selected here is head's. A search by "naziv" therefore
    // looks for the document's name and not for the message's "own".
    Model list(listSession, {tableSource(message)
                                 .columns({message.lrn, head.naziv, head.mass})
                                 .leftJoin(head, equals(head.lrn, message.lrn))
                                 .orderBy({descending(head.mass)})});
    EXPECT_EQ(reloaded(list), "L4,L3");
    list.filterData(SearchParam::byField("naziv", "Zagreb"));
    EXPECT_EQ(reloaded(list), "L3");

    list[message].assign({{message.lrn, "L9"}, {message.naziv, "joined"}});
    ASSERT_TRUE(list.dataSave());
    // The edited row was L3, the first one stored, so L9 comes first. The lrn was written, while
    // the naziv taken from the join was not.
    EXPECT_EQ(stored(message, message.lrn), "L9,L4");
    EXPECT_EQ(stored(message, message.naziv), "own,own");
}

TEST_P(ModelReading, AdapterRunsAWholeSelectCommand) {
    Source source = tableSource(head);
    // The command is used as it stands, with its line break and semicolon. 'l4' in lower case
    // still excludes L4, and the top two of the rest in descending order are L5 and L3.
    source.adapter->selectCmd = "select top 2 uq_id, lrn, mass from head where lrn <> 'l4'\r\n order by lrn desc;";
    DataSession listSession;
    Model list(listSession, {source});
    EXPECT_EQ(reloaded(list), "L5,L3");
    EXPECT_EQ(list[head].columns().size(), 3u);
    // The filter works inside the command, before "top 2". L2, with mass 3, is not among the first
    // two rows and would otherwise never be found.
    list.addFilter(SearchParam::byField("mass", 3).named("SRCH"));
    EXPECT_EQ(reloaded(list), "L2");
}

TEST_P(ModelReading, HandsOutAndTakesRows) {
    const Record key = save("M1", {"A", "B"});
    const auto get = [&](const Record& parameter) { return model.getData(DataRequest::fromRecord(parameter)); };
    EXPECT_TRUE(get({}).isEmpty());
    // The blank after the field name is ignored.
    EXPECT_EQ(get({{"retmode", "FLD"}, {"fldname", "lrn "}}), (Record{{"lrn", "M1"}}));
    // In a row set the rows are named by their position, counted from 1.
    EXPECT_EQ(get({{"retmode", "RSET"}, {"alias", "CA__LINE"}}).names(), QStringList({"1", "2"}));
    Record document = get({{"retmode", "OBJ"}});
    EXPECT_EQ(listed(document.at("Items").records(), line.code), "A,B");

    // The model keeps its own key whatever uq_id the record brings, so a handed-in document cannot
    // redirect the save to another row.
    model.putData({DataRequest::Mode::Object}, document.set(head.uq_id, 999).set(head.naziv, "put"));
    EXPECT_EQ(model.getObjId(), key);
    EXPECT_EQ(model[head][head.naziv], "put");
}

TEST_P(ModelReading, ExportsLeaveOutKeysAndSecrets) {
    model.dataRead(head, {{head.lrn, "L4"}});
    // The key columns and the pin are missing from both the heading and the row. The text is
    // encoded in Windows-1250, hence the conversion before the comparison.
    EXPECT_EQ(fromCp1250(model.genCsv()),
              "lrn,mrn,naziv,docdate,mass,docislocked,route\r\n\"L4\",\"\",\"Čakovec\",2026-01-04,6,false,\"\"\r\n");

    writeFile("out.xls", model.genXls());
    const Sheet sheet = readWorkbook("out.xls").first();
    EXPECT_EQ(sheet.cell(0, 0), "lrn");
    EXPECT_EQ(sheet.cell(1, 2), "Čakovec");

    const Record exported = rowsFromXml(model.getData({.format = "XML"}).at("data").text(), head).first();
    // Reading the XML back gives the model's own row, keys included; only the pin comes back
    // empty.
    EXPECT_EQ(exported, Record(model[head].row()).set(head.pin, ""));
}

} // namespace
} // namespace vestar::documents
