/*
 * Parses customs notices from XML through their loaders and compares the resulting records with
 * expected column values. Input comes either from a sample message, sometimes altered, or from a
 * small CC043A envelope built around a fragment. The unloading permission gives a header record
 * and a list of item records, while the other loaders give one record each. Lists nested in an
 * item are held as XML in a single column and are decoded with the layout of their rows before
 * being compared. Where a loader should log an error, the test announces it before the call.
 */
#include "g2b/notices/export_notices.h"
#include "g2b/notices/non_arrival_request.h"
#include "g2b/notices/unloading_permission.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/cursor/data_session.h"
#include "support/sample_messages.h"
#include "support/test_support.h"

namespace vestar {
namespace {

/// Its elements carry the message's prefix, which those of the sample do not.
QString permissionWith(const QString& content) {
    // Content may use the prefixes CC043A and ct, which are bound here, but must bind any other
    // prefix itself. There is no default namespace, so an element written without a prefix is in
    // none.
    return QString(R"(<b2g:B2GDocument xmlns:b2g="urn:b2g"><b2g:Content><b2g:Data>
        <CC043A:CC043A xmlns:CC043A="urn:cc043a" xmlns:ct="urn:ct">%1</CC043A:CC043A>
        </b2g:Data></b2g:Content></b2g:B2GDocument>)")
        .arg(content);
}

// Compares just the columns named in expected, so other columns of the row may hold anything. A
// mismatch doesn't end the loop, and the column's name is printed with it.
void expectValues(const Record& row, const Record& expected) {
    for (const QString& name : expected.names())
        EXPECT_EQ(row.at(name), expected.at(name)) << name.toStdString();
}

TEST(UnloadingPermission, GivesTheHeaderAndEachItemWithItsOwnLists) {
    const auto [head, items] = loadUnloadingPermission(sampleMessage("CC043A")).value();

    expectValues(head, {{gdunphead.movrefnum, "26BA01010110003776"},
                        {gdunphead.idtrmdep, "K42-M-718/T07-A-355"},
                        {gdunphead.containerisedind, true},
                        {gdunphead.accdate, QDate(2026, 3, 8)},
                        {gdunphead.totalgrossmass, 7340.5_d},
                        {gdunphead.principal.tin, "BA4401872650003"},
                        {gdunphead.consignor.tin, ""},
                        {gdunphead.desttrader.strandnum, "Slavonska avenija 52"},
                        {gdunphead.depcustoffrefnum, "BA010101"},
                        {gdunphead.prescustoffrefnum, "HR070173"},
                        {gdunphead.sealsnum, 2},
                        {gdunphead.sealsid, "BA204417;BA204418"}});
    // Ends the test here on a wrong count, before items[1] is indexed.
    ASSERT_EQ(items.size(), 2);
    expectValues(
        items[1],
        {{gdunpitem.goodsdesc, "Piljena bukova građa"}, {gdunpitem.nettomass, 5050}, {gdunpitem.consignee.name, ""}});

    // The column holds XML, so rowsFromXml needs the layout to turn it back into rows. The first
    // item must give two documents and the second one, which shows that documents don't run over
    // from item to item.
    const auto& layout = gditemproddoccert;
    const QList<Record> documents = rowsFromXml(items[0][gdunpitem.proddoccert], layout);
    ASSERT_EQ(documents.size(), 2);
    expectValues(documents[1], {{layout.docisprod, true}, {layout.itemnum, 2}, {layout.docref, "CMR 558120"}});
    EXPECT_EQ(rowsFromXml(items[1][gdunpitem.proddoccert], layout).size(), 1);
}

TEST(UnloadingPermission, ReadsOddButPossibleValues) {
    // 30 February is written in the right form but is no calendar day: it is logged and read as a
    // null date. The item count "nema" becomes 0, and no error is announced for it.
    expectLoggedError("AcceptanceDate");
    // Thirty seals of 9 characters joined by 29 semicolons make 299 characters, which the header
    // must keep whole. The blanks around each identity must be gone from the result.
    const QString seals =
        QString("<ct:SealsId><ct:SealsIdentity> HR0419004 </ct:SealsIdentity></ct:SealsId>").repeated(30);
    const auto [head, items] = loadUnloadingPermission(permissionWith(R"(
        <CC043A:BusinessHeader>
          <CC043A:ContainerisedIndicator>0</CC043A:ContainerisedIndicator>
          <CC043A:AcceptanceDate>2026-02-30</CC043A:AcceptanceDate>
          <CC043A:TotalNumberOfItems>nema</CC043A:TotalNumberOfItems>
          <CC043A:TotalGrossMass>22,613.250</CC043A:TotalGrossMass>
        </CC043A:BusinessHeader>
        <CC043A:SealsInfo>)" + seals + R"(</CC043A:SealsInfo>
        <CC043A:GoodsItem>
          <CC043A:ConsigneeTrader><ct:Name>Vid &amp; sin</ct:Name></CC043A:ConsigneeTrader>
          <Containers><ct:ContainerNumber>A</ct:ContainerNumber><ct:ContainerNumber>B</ct:ContainerNumber></Containers>
          <Containers><ct:ContainerNumber>C</ct:ContainerNumber></Containers>
          <Packages><ct:KindOfPackages>NE</ct:KindOfPackages><ct:NumberOfPieces>420</ct:NumberOfPieces></Packages>
          <SgiCodes><ct:SensitiveQuantity>10000.5</ct:SensitiveQuantity></SgiCodes>
        </CC043A:GoodsItem>)"))
                                   .value();

    // The comma in 22,613.250 groups thousands, so the mass is 22613.25. The consignee is written
    // inside the goods item only and must not turn up in the header.
    expectValues(head, {{gdunphead.containerisedind, false},
                        {gdunphead.accdate, QDate()},
                        {gdunphead.totalnumitems, 0},
                        {gdunphead.totalgrossmass, 22613.25_d},
                        {gdunphead.consignee.name, ""},
                        {gdunphead.sealsid, QStringList(30, "HR0419004").join(';')}});
    // QList::value gives a default-constructed record if no item was read, where indexing would go
    // out of range.
    const Record item = items.value(0);
    // Container numbers are joined in document order across repeated Containers elements: A and B
    // from the first, then C from the second. The entity in the name is resolved to a plain
    // ampersand.
    expectValues(item, {{gdunpitem.consignee.name, "Vid & sin"}, {gdunpitem.containers, "A;B;C"}});
    // The fragment writes 420 as NumberOfPieces and gives no other count; it is read into
    // packagesnum.
    EXPECT_EQ(rowsFromXml(item[gdunpitem.packages], gditempackages).value(0)[gditempackages.packagesnum], 420);
    EXPECT_EQ(rowsFromXml(item[gdunpitem.sgicodes], gditemsgicodes).value(0)[gditemsgicodes.sensgoodsquantity],
              10000.5_d);
    // An item without documents still has a column that decodes, to no rows.
    EXPECT_TRUE(rowsFromXml(item[gdunpitem.proddoccert], gditemproddoccert).isEmpty());
}

// A time or other text after the day, or a day-first order, makes the whole value a null date; the
// valid part in front is not used.
TEST(UnloadingPermission, TakesOnlyWholeDates) {
    const struct {
        QString written;
        QDate read;
    } cases[] = {
        {"2026-03-08", {2026, 3, 8}}, {"2026-03-08T10:15:00", {}}, {"2026-03-08 pogr.", {}}, {"08.03.2026", {}}};
    for (const auto& one : cases) {
        // An empty read marks the forms that must be refused, and each of those must log the path
        // of its element.
        if (!one.read.isValid())
            expectLoggedError("BusinessHeader/AcceptanceDate");
        const QString header = "<CC043A:BusinessHeader><CC043A:AcceptanceDate>" + one.written +
                               "</CC043A:AcceptanceDate></CC043A:BusinessHeader>";
        EXPECT_EQ(loadUnloadingPermission(permissionWith(header))->head[gdunphead.accdate], Value(one.read))
            << one.written.toStdString();
    }
}

// What counts is the namespace, not the prefix: t bound to urn:ct is read just like ct, while the
// same element in urn:cc043a or in no namespace gives an empty office.
TEST(UnloadingPermission, TakesQualifiedElementsOnlyFromTheirNamespace) {
    const struct {
        QString office;
        QString read;
    } cases[] = {{"<ct:ReferenceNumber>HR070173</ct:ReferenceNumber>", "HR070173"},
                 {R"(<t:ReferenceNumber xmlns:t="urn:ct">HR070173</t:ReferenceNumber>)", "HR070173"},
                 {"<CC043A:ReferenceNumber>HR070173</CC043A:ReferenceNumber>", ""},
                 {"<ReferenceNumber>HR070173</ReferenceNumber>", ""}};
    for (const auto& one : cases) {
        const QString content =
            "<CC043A:PresentationOfficeCustomsOffice>" + one.office +
            "</CC043A:PresentationOfficeCustomsOffice><CC043A:SealsInfo><SealsNumber>2</SealsNumber>"
            "<ct:SealsId><CC043A:SealsIdentity>X</CC043A:SealsIdentity></ct:SealsId>"
            "</CC043A:SealsInfo><CC043A:GoodsItem><CC043A:Containers><ContainerNumber>C1"
            "</ContainerNumber><ct:ContainerNumber>C2</ct:ContainerNumber></CC043A:Containers>"
            "</CC043A:GoodsItem>";
        const auto [head, items] = loadUnloadingPermission(permissionWith(content)).value();
        EXPECT_EQ(head[gdunphead.prescustoffrefnum], one.read) << one.office.toStdString();
        // SealsNumber has no namespace here and SealsIdentity has the message's instead of urn:ct,
        // so the count stays 0 and the list empty.
        expectValues(head, {{gdunphead.sealsnum, 0}, {gdunphead.sealsid, ""}});
        // C1 has no namespace and is passed over; C2 beside it is read.
        EXPECT_EQ(items.value(0)[gdunpitem.containers], "C2");
    }
    // Only the exit office loses its prefix. The export office must still be read, which shows
    // that the rest of the message was understood.
    const QString exitInTransitTypes = sampleMessage("CC599A").replace(
        "<ns2:ReferenceNumber>HR040037</ns2:ReferenceNumber>", "<ReferenceNumber>HR040037</ReferenceNumber>");
    expectValues(loadExitResult(exitInTransitTypes).value(),
                 {{gdextnot.expcustoffrefnum, "HR070173"}, {gdextnot.extcustoffrefnum, ""}});
}

// Dates and offices within a notice differ from each other, so a loader that swapped two of them
// would fail.
TEST(Notices, RequestsAndExitResultsGiveTheirRows) {
    expectValues(loadNonArrivalRequest(sampleMessage("CC140A")).value(),
                 {{gdmrq.rspdate, QDate(2026, 5, 5)},
                  {gdmrq.reqdate, QDate(2026, 4, 7)},
                  {gdmrq.principal.tin, "HR47182059363"},
                  {gdmrq.depcustoffrefnum, "HR070173"},
                  {gdmrq.compauthdepcustoffrefnum, "HR070009"}});
    expectValues(loadNonExitRequest(sampleMessage("CC582A")).value(),
                 {{aesgdmrq.movrefnum, "26HR07017320009032"},
                  {aesgdmrq.reqdate, QDate(2026, 6, 10)},
                  {aesgdmrq.exporter.city, "Lipik"},
                  {aesgdmrq.declarant.city, "Zagreb"},
                  {aesgdmrq.compauthexpcustoffrefnum, "HR070009"}});
    expectValues(loadExitResult(sampleMessage("CC599A")).value(), {{gdextnot.locrefnum, "4718205936326ZG0000903"},
                                                                   {gdextnot.expcustoffrefnum, "HR070173"},
                                                                   {gdextnot.extcustoffrefnum, "HR040037"},
                                                                   {gdextnot.extdate, QDate(2026, 3, 14)},
                                                                   {gdextnot.totalgrossmass, 1823.88_d}});
}

TEST(Notices, PartiesAreTakenWithoutATypeThatCustomsNeverGave) {
    const Record request = loadNonArrivalRequest(sampleMessage("CC140A")).value();
    const Record permission = loadUnloadingPermission(sampleMessage("CC043A")).value().head;
    const Record nonExit = loadNonExitRequest(sampleMessage("CC582A")).value();
    const Record exit = loadExitResult(sampleMessage("CC599A")).value();
    // The table holds references, so the records above are named locals that outlive it.
    const struct {
        const Record& row;
        const Trader& party;
    } cases[] = {{request, gdmrq.principal},   {permission, gdunphead.principal}, {permission, gdunphead.desttrader},
                 {nonExit, aesgdmrq.exporter}, {nonExit, aesgdmrq.declarant},     {exit, gdextnot.declarant}};
    for (const auto& one : cases) {
        // A filled name proves that the party was read; otherwise an empty type and id would prove
        // nothing.
        ASSERT_FALSE(isEmpty(one.row[one.party.name])) << one.party.name.name.toStdString();
        EXPECT_EQ(one.row[one.party.type], "") << one.party.name.name.toStdString();
        EXPECT_EQ(one.row[one.party.id], "") << one.party.name.name.toStdString();
    }
}

TEST(Notices, ALongNameStaysWholeInTheRecordAndIsCutToItsFieldInACursor) {
    // Ten repeats of 30 characters, less the last blank, give 299.
    const QString name = QString("Prijevoznik i špediter d.o.o. ").repeated(10).trimmed();
    ASSERT_GE(name.size(), 290);
    const struct {
        QString kind;
        const Layout& layout;
        const Trader& party;
        // One signature fits these three loaders; the unloading permission's result has a head and
        // items, so it can't stand in this table.
        std::function<std::optional<Record>(const QString&)> load;
    } cases[] = {{"CC140A", gdmrq, gdmrq.principal, loadNonArrivalRequest},
                 {"CC582A", aesgdmrq, aesgdmrq.exporter, loadNonExitRequest},
                 {"CC599A", gdextnot, gdextnot.exporter, loadExitResult}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.kind.toStdString());
        const Record record = one.load(sampleMessage(one.kind, {{"Name", name}})).value();
        EXPECT_EQ(record[one.party.name], name);
        DataSession session;
        Cursor& cursor = session.create(one.layout);
        cursor.append(record);
        // The field takes 35 characters: one full repeat of 30 and then "Prije".
        EXPECT_EQ(cursor[one.party.name], name.left(35).trimmed());
    }
}

// Both cases give an empty optional. A well-formed message of another kind is refused with no
// error announced, while text cut after 900 characters must log one that names the message.
TEST(Notices, AnotherKindOrBrokenTextGivesNothing) {
    EXPECT_FALSE(loadUnloadingPermission(sampleMessage("CC140A")));
    expectLoggedError("CC599A");
    EXPECT_FALSE(loadExitResult(sampleMessage("CC599A").left(900)));
}

} // namespace
} // namespace vestar
