/*
 * Checks the XML that genCc044a writes for unloading remarks, without a database or a screen. Each
 * test gives just the columns it cares about; the helpers lay them over blank rows, pass the
 * header and its items to the generator and return the text. Most expectations compare whole
 * stretches of that text, so the order of the elements and the absence of empty ones are tested
 * together with the values. The status of the header decides whether goods are reported, and the
 * status of an item decides in how many entries.
 */
#include "platform/cursor/cursor_xml.h"
#include "platform/xml/xml_writer.h"
#include "support/test_support.h"
#include "transit/unloading/message.h"

namespace vestar {
namespace {

// Starts from the blank row of the layout, so that columns a test does not mention are present
// with their blank values when the generator reads them.
Record filledRow(const Layout& layout, const Record& values) {
    return Record(Cursor(layout).blankRow()).merge(values);
}

// Documents, packages and results of control are kept as a list of rows in XML inside one column
// of their owner; this builds such a column value.
QString embedded(const Layout& layout, const QList<Record>& rows) {
    return rowsToXml(Cursor(layout).columns(), rows);
}

// The items come by value because they are filled up in place; the lists that the tests keep stay
// as short as they were written.
QString message(const Record& head, QList<Record> items = {}) {
    for (Record& item : items)
        item = filledRow(gdunlitem, item);
    XmlWriter xml;
    genCc044a(xml, filledRow(gdunlhead, head), items);
    return xml.text();
}

// The last occurrence counts, because UnloadingRemark is the name of both the outer element and
// the text inside it, and the outer one closes last. The mark must occur in the text: for a
// missing one lastIndexOf gives -1 and the result would begin inside the text instead of being
// empty.
QString after(const QString& text, const QString& mark) {
    return text.mid(text.lastIndexOf(mark) + mark.size());
}

Record item(const QString& number, const QString& status) {
    return {{gdunlitem.itemnum, number}, {gdunlitem.shpstatcode, status}};
}

// The found mass of 10.5 is sent and the declared 99 must not appear. Conform is 0 because the
// status is DI, and the ampersand leaves escaped. The seals "P1; ;P2 " give two entries, since the
// blank part is dropped and the spaces around a name are trimmed.
TEST(UnloadingMessage, HeaderCarriesTheFoundValues) {
    EXPECT_EQ(message({{gdunlhead.movrefnum, "26HR1"},
                       {gdunlhead.shpstatcode, "DI"},
                       {gdunlhead.found.idtrmdep, "ZG123"},
                       {gdunlhead.found.nattrmdep, "HR"},
                       {gdunlhead.found.totalnumitems, 3},
                       {gdunlhead.found.totalnumpackages, 12},
                       {gdunlhead.found.totalgrossmass, 10.5_d},
                       {gdunlhead.declared.totalgrossmass, 99},
                       {gdunlhead.desttrader.tin, "HR1"},
                       {gdunlhead.prescustoffrefnum, "HR070173"},
                       {gdunlhead.unlrem, "Manjak & višak"},
                       {gdunlhead.unlcpl, true},
                       {gdunlhead.unldate, QDate(2026, 3, 9)},
                       {gdunlhead.sealsnum, 2},
                       {gdunlhead.sealsid, "P1; ;P2 "}}),
              "<BusinessHeader><DocumentReferenceNumber>26HR1</DocumentReferenceNumber>"
              "<IdentityOfMeansOfTransportAtDepartureExpTrans>ZG123</IdentityOfMeansOfTransportAtDepartureExpTrans>"
              "<NationalityOfMeansOfTransportAtDeparture>HR</NationalityOfMeansOfTransportAtDeparture>"
              "<TotalNumberOfItems>3</TotalNumberOfItems><TotalNumberOfPackages>12</TotalNumberOfPackages>"
              "<TotalGrossMass>10.5</TotalGrossMass></BusinessHeader>"
              "<DestinationTrader nadLng=\"HR\"><ct:Tin>HR1</ct:Tin></DestinationTrader>"
              "<PresentationOfficeCustomsOffice><ct:ReferenceNumber>HR070173</ct:ReferenceNumber>"
              "</PresentationOfficeCustomsOffice>"
              "<UnloadingRemark><StateOfSealsOk>0</StateOfSealsOk><UnloadingRemark>Manjak &amp; višak</UnloadingRemark>"
              "<Conform>0</Conform><UnloadingCompletion>1</UnloadingCompletion>"
              "<UnloadingDate>2026-03-09</UnloadingDate></UnloadingRemark>"
              "<SealsInfo><SealsNumber>2</SealsNumber><SealsId><ct:SealsIdentity>P1</ct:SealsIdentity></SealsId>"
              "<SealsId><ct:SealsIdentity>P2</ct:SealsIdentity></SealsId></SealsInfo>");
    // Without seals the whole block is missing, and so is StateOfSealsOk, whose name contains the
    // same word.
    EXPECT_THAT(message({}), testing::Not(Holds("Seals")));
}

TEST(UnloadingMessage, ResultsOfTheConsignmentGoByItsStatus) {
    const ControlResultsLayout& result = gdunlheadresofctl;
    // The second row has an indicator alone, so a column without a value must leave no element
    // behind.
    const QString stored = embedded(
        result, {{{result.ctlind, "DI"}, {result.ptrtoattr, "18"}, {result.corrval, "ZG1"}}, {{result.ctlind, "NE"}}});
    // The same text and stored rows are given to each status. OT sends the text of the remark as
    // its description and ignores the stored rows, OK sends the stored rows one after another
    // within a single element, and DI and NP send neither.
    const std::pair<const char*, QString> cases[] = {
        {"OT", "<ResultsOfControl><Description>Mokro</Description><ControlIndicator>OT</ControlIndicator>"
               "</ResultsOfControl>"},
        {"OK", "<ResultsOfControl><ControlIndicator>DI</ControlIndicator><PointerToTheAttribute>18"
               "</PointerToTheAttribute><CorrectedValue>ZG1</CorrectedValue><ControlIndicator>NE</ControlIndicator>"
               "</ResultsOfControl>"},
        {"DI", ""},
        {"NP", ""}};
    for (const auto& [status, expected] : cases) {
        const Record head{{gdunlhead.shpstatcode, status}, {gdunlhead.unlrem, "Mokro"}, {gdunlhead.resofctl, stored}};
        // No seals are given, so what follows the closing mark is the results alone.
        EXPECT_EQ(after(message(head), "</UnloadingRemark>"), expected) << status;
    }
}

TEST(UnloadingMessage, ReportsOnlyNumberedItemsThatDiffer) {
    // Each status appears on a numbered item; the items with an empty number and with 0 differ as
    // well, to show that it is the number that keeps them out.
    const QList<Record> items{item("1", "OK"), item("2", "DI"), item("3", "NE"),
                              item("", "DI"),  item("0", "NE"), item("4", "NP")};
    const auto reported = [&](const QString& status) {
        QStringList found;
        // Takes the number of an entry and the first indicator after it. Matching continues behind
        // that indicator, so an item written twice is found twice. The dot does not cross line
        // breaks, which works because the message is written on one line.
        const QRegularExpression goods("<ItemNumber>(.*?)<.*?<ct:ControlIndicator>(..)");
        for (const auto& match : goods.globalMatch(message({{gdunlhead.shpstatcode, status}}, items)))
            found += match.captured(1) + match.captured(2);
        return found.join(' ');
    };
    for (const char* status : {"DI", "NP", "OT"})
        EXPECT_EQ(reported(status), "2OR 2DI 3NE 4OR 4DI") << status;
    // Remarks without differences report no goods, even though some of the items are marked as
    // differing.
    EXPECT_EQ(reported("OK"), "");
}

TEST(UnloadingMessage, DifferingItemIsWrittenAsDeclaredAndAsFound) {
    // Gives the declared and the found side the same two documents, so the presented mark of the
    // second is the one thing that can tell them apart.
    const auto documents = [](bool secondIsPresented) {
        const ProducedDocumentsLayout& row = gdunlitemproddoccert;
        return embedded(row, {{{row.docisprod, true}, {row.itemnum, 1}, {row.doctype, "380"}, {row.docref, "R1"}},
                              {{row.docisprod, secondIsPresented}, {row.itemnum, 2}, {row.doctype, "730"}}});
    };
    const PackagesLayout& pack = gdunlitempackages;
    const UnloadedGoods& declared = gdunlitem.declared;
    const UnloadedGoods& found = gdunlitem.found;
    // The found side is left without a code, a description and a gross mass, so that a value
    // slipping over from the declared side would show in the second entry.
    const Record differing = item("7", "DI").merge(
        {{declared.commodcode, "9401"},
         {declared.goodsdesc, "Stolice"},
         {declared.grossmass, 20},
         {declared.proddoccert, documents(true)},
         {declared.containers, "A1;; B2"},
         {declared.packages,
          embedded(pack, {{{pack.packageskind, "CT"}, {pack.packagesnum, 6}, {pack.packagesmarandnum, "NV"}}})},
         {found.nettomass, 17.25_d},
         {found.proddoccert, documents(false)},
         {found.packages, embedded(pack, {{{pack.packageskind, "NE"}, {pack.packagesnum, 5}}})},
         {found.sensgoodscode, "1"},
         {found.sensgoodsquantity, 4}});

    // The first document is presented on both sides and is therefore expected in both entries.
    const QString invoice = "<ProducedDocumentsCertificates><ct:DocumentType>380</ct:DocumentType>"
                            "<ct:DocumentReference>R1</ct:DocumentReference></ProducedDocumentsCertificates>";
    // The first entry is as declared, marked OR, with both documents and the containers A1 and B2
    // out of "A1;; B2". The second is as found: document 730 is missing from its documents and is
    // named by 44#2 under NP instead, where 2 is its row number. The language of the description
    // is written even when there is no description, but that of the package marks goes with the
    // marks.
    EXPECT_EQ(after(message({{gdunlhead.shpstatcode, "DI"}}, {differing}), "</UnloadingRemark>"),
              "<GoodsItem><ItemNumber>7</ItemNumber><CommodityCode>9401</CommodityCode>"
              "<GoodsDescription>Stolice</GoodsDescription><GoodsDescriptionLng>HR</GoodsDescriptionLng>"
              "<GrossMass>20</GrossMass>" +
                  invoice +
                  "<ProducedDocumentsCertificates><ct:DocumentType>730</ct:DocumentType>"
                  "</ProducedDocumentsCertificates>"
                  "<ResultsOfControl><ct:ControlIndicator>OR</ct:ControlIndicator></ResultsOfControl>"
                  "<Containers><ct:ContainerNumber>A1</ct:ContainerNumber><ct:ContainerNumber>B2</ct:ContainerNumber>"
                  "</Containers><Packages><ct:MarksAndNumbersOfPackages>NV</ct:MarksAndNumbersOfPackages>"
                  "<ct:MarksAndNumbersOfPackagesLng>HR</ct:MarksAndNumbersOfPackagesLng>"
                  "<ct:KindOfPackages>CT</ct:KindOfPackages><ct:NumberOfPackages>6</ct:NumberOfPackages></Packages>"
                  "</GoodsItem>"
                  "<GoodsItem><ItemNumber>7</ItemNumber><GoodsDescriptionLng>HR</GoodsDescriptionLng>"
                  "<NetMass>17.25</NetMass>" +
                  invoice +
                  "<ResultsOfControl><ct:ControlIndicator>DI</ct:ControlIndicator></ResultsOfControl>"
                  "<ResultsOfControl><ct:ControlIndicator>NP</ct:ControlIndicator>"
                  "<ct:PointerToTheAttribute>44#2</ct:PointerToTheAttribute></ResultsOfControl>"
                  "<Packages><ct:KindOfPackages>NE</ct:KindOfPackages><ct:NumberOfPieces>5</ct:NumberOfPieces>"
                  "</Packages><SgiCodes><ct:SensitiveGoodsCode>1</ct:SensitiveGoodsCode>"
                  "<ct:SensitiveQuantity>4</ct:SensitiveQuantity></SgiCodes></GoodsItem>");
}

TEST(UnloadingMessage, ContainersAndSealsTypedOneALineLeaveOneByOne) {
    // Line breaks of either kind separate names just as the semicolon does, and the empty parts
    // after the last name yield no entry.
    const QString sent =
        message({{gdunlhead.shpstatcode, "DI"}, {gdunlhead.sealsnum, 2}, {gdunlhead.sealsid, "HR1\r\nHR2"}},
                {item("1", "NE").merge({{gdunlitem.found.containers, "MSKU1\nMSKU2;\r\n"}})});
    EXPECT_THAT(sent, Holds("<SealsId><ct:SealsIdentity>HR1</ct:SealsIdentity></SealsId>"
                            "<SealsId><ct:SealsIdentity>HR2</ct:SealsIdentity></SealsId>"));
    EXPECT_THAT(sent, Holds("<Containers><ct:ContainerNumber>MSKU1</ct:ContainerNumber>"
                            "<ct:ContainerNumber>MSKU2</ct:ContainerNumber></Containers>"));
    EXPECT_THAT(
        message({{gdunlhead.shpstatcode, "DI"}}, {item("1", "NE").merge({{gdunlitem.found.containers, " ;\n"}})}),
        testing::Not(Holds("Containers")));
}

} // namespace
} // namespace vestar
