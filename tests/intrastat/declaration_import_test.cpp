/*
 * Tests the import of item files into an intrastat declaration, from the bytes of a file to the
 * rows of the model. Typically a test writes a file and drives the wizard to its finish page; the
 * read items then reach the editor as task AUTOGEN2, and groupImportedItems puts them into the
 * declaration. In DeclarationImport a plain controller plays the editor and can refuse through
 * busy, while the last test uses the real editor screens. The unit table rows have to be in place
 * before an import, because they decide units and quantities. One test calls the readers directly,
 * without a wizard.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/component/factory.h"
#include "framework/controller/controller.h"
#include "intrastat/declaration/grouping.h"
#include "intrastat/declaration/item_files.h"
#include "intrastat/declaration/item_import.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/import/cn8_units.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"
#include "support/office.h"
#include "support/scripted_prompts.h"

namespace vestar {
namespace {

/// A line of fixed columns: each text starts at its column, counted from 1.
QString fixedColumns(const QList<std::pair<int, QString>>& fields) {
    // Replacing as many blanks as the text has characters keeps the line at 400, so a field does
    // not move the ones after it. The last column that merlosantLine uses is 361 + 20 - 1 = 380.
    QString line(400, ' ');
    for (const auto& [start, text] : fields)
        line.replace(start - 1, text.size(), text);
    return line;
}

QString merlosantLine(const QString& description, const QString& partner, const QString& cn8, const QString& origin,
                      const QString& mass, const QString& statistical, const QString& invoiced) {
    // Amounts are right-aligned in 20 places, so the mass fills columns 281 to 300. The
    // statistical value stands before the invoiced one, the reverse of their order in the expected
    // items.
    return fixedColumns({{1, "0001 MERLOSANT d.o.o."},
                         {62, description},
                         {183, partner},
                         {191, cn8},
                         {207, origin},
                         {215, "FCA"},
                         {224, "2"},
                         {255, "11"},
                         {268, "3"},
                         {281, mass.rightJustified(20)},
                         {321, statistical.rightJustified(20)},
                         {361, invoiced.rightJustified(20)}});
}

/// A data line of the client's report: fifteen fields that are not read, then the item.
QString qtxLine(const QString& marker, const QStringList& item) {
    // The marker is field 1 and the fillers are 2 to 15, so the item begins at field 16. Eleven
    // item values bring a full line to 26 fields, the least that the reader accepts.
    QStringList fields{marker};
    for (int field = 2; field <= 15; ++field)
        fields << QString("x%1").arg(field);
    return (fields + item).join(';');
}

struct Format {
    // Has to equal an entry of the wizard's format list, since importFile chooses by it.
    QString label;
    QString file;
    // Held as bytes because the encodings differ: the comma, semicolon and tab files are in
    // CP1250, the QTX, XML and fixed-column ones in UTF-8.
    QByteArray content;
    /// cn8|description|mass|partner|origin|terms place|transaction|transport|quantity unit|values of each item, by
    /// code as the grouping orders them
    QStringList items;
};

const QList<Format>& formats() {
    // In QTX, lines with marker 1 or 2 after three blanks are read, while a 3, or a 1 after two
    // blanks, is passed over; the place, which the file lacks, becomes 1. In R&Q, AUSGANG gives
    // CIF 2 and EINGANG gives CIF 1, and the lower-case word is not taken. There 1.000,25 means
    // 1000.25, whereas QTX writes 1,234.50 for 1234.5. IR001 joins its two transaction codes, 1
    // and 1 to 11, and leaves 1 if the second is absent.
    static const QList<Format> all{
        {"Zuv CSV datoteka v1.0",
         "stavke.csv",
         toCp1250(u"cn8code,goodsdesc,nettomass,ctydispexpcode,ctyorigcode,goodsinvvalue,goodsstatvalue,cn8quantity,"
                  u"cn8meacode,transmodecode,transactcode,dlvtermcode,dlvplacecode\r\n"
                  u"84818099,\"Ventili, mjedeni\",12.5,DE,DE,1000,1050,40,11,3,11,DAP,2\r\n"
                  u"\r\n"
                  u"61091000,Majice pamučne,\"2,5\",IT,CN,299.6,300,25,11,3,11,FCA,2\r\n"),
         {"61091000|Majice pamučne|2.5|IT|CN|FCA 2|11|3|25 11|300 300",
          "84818099|Ventili, mjedeni|12.5|DE|DE|DAP 2|11|3|40 11|1000 1050"}},
        {"Zuv CSV+; datoteka v1.0",
         "stavke-sc.csv",
         toCp1250(u"73181595;Vijci šesterokutni;10;AT;AT;500;520;7;;3;11;DAP;2\r\n"
                  u"39235090;Čepovi;1,5;SI;SI;99;99;100;11;3;11;EXW;2\r\n"),
         {"39235090|Čepovi|1.5|SI|SI|EXW 2|11|3|0 ??|99 99",
          "73181595|Vijci šesterokutni|10|AT|AT|DAP 2|11|3|0 |500 520"}},
        {"QTX",
         "qtx.csv",
         QString(
             "Izvještaj o robi, siječanj\r\n" +
             qtxLine("  1  ", {"99999999", "Preskočeno", "DE", "DAP", "11", "3", "DE", "1", "1", "1", "1"}) + "\r\n" +
             qtxLine("   3  ", {"99999999", "Preskočeno", "DE", "DAP", "11", "3", "DE", "1", "1", "1", "1"}) + "\r\n" +
             qtxLine("   1  ", {"84818099", "Ventili kuglasti", "DE", "DAP", "11", "3", "DE", "1,234.50", "0.5",
                                "2,000.40", "2,100"}) +
             "\r\n" + qtxLine("   2  ", {" 61091000 ", "Majice", "AT", "CPT", "12", "2", "TR", "3", "25", "75", "80"}) +
             "\r\n")
             .toUtf8(),
         {"61091000|Majice|3|AT|TR|CPT 1|12|2|25 11|75 80",
          "84818099|Ventili kuglasti|1234.5|DE|DE|DAP 1|11|3|0.5 11|2000 2100"}},
        {"R&Q",
         "rq.txt",
         toCp1250(u"Richtung\tNr\tLand\tUrsprung\tx\tWarennummer\tMasse\tMenge\tWert\tx\tStat\tx\tBeschreibung\r\n"
                  u"AUSGANG\t1\tIT\tCN\tx\t61091000\t1234,5\t10\t300,40\tx\t310\tx\tMajice pamučne\r\n"
                  u"ausgang\t2\tIT\tCN\tx\t61091000\t1\t1\t1\tx\t1\tx\tmalim slovima\r\n"
                  u"EINGANG\t3\tDE\tDE\tx\t84818099\t1.000,25\t4\t1000\tx\t1020\tx\tVentili\r\n"),
         {"61091000|Majice pamučne|1234.5|IT|CN|CIF 2|11|3|10 11|300 310",
          "84818099|Ventili|1000.25|DE|DE|CIF 1|11|3|4 11|1000 1020"}},
        {"IR001",
         "ir001.xml",
         QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<IR001A xmlns="urn:intrastat"><Envelope><Header><FlowOfGoods>1</FlowOfGoods><TotalItems>2</TotalItems></Header>
<Declaration>
<Item><ItemNr>1</ItemNr><CN8Code>84818099</CN8Code><GoodsDescription>Ventili &amp; slavine</GoodsDescription>
<DestinationCountryCode>DE</DestinationCountryCode>
<DeliveryTerms><DeliveryTermsCode>DAP</DeliveryTermsCode><PlaceOfDeliveryCode>2</PlaceOfDeliveryCode></DeliveryTerms>
<NatureOfTransaction><NatureOfTransactionACode>1</NatureOfTransactionACode><NatureOfTransactionBCode>1</NatureOfTransactionBCode></NatureOfTransaction>
<TransportMode>3</TransportMode><CountryOfOriginCode>DE</CountryOfOriginCode>
<NetWeight>12.5</NetWeight><InvoicedAmount>5.94</InvoicedAmount><StatisticalValue>7</StatisticalValue></Item>
<Item><ItemNr>2</ItemNr><CN8Code>73181595</CN8Code><GoodsDescription>Vijci</GoodsDescription>
<DestinationCountryCode>AT</DestinationCountryCode>
<DeliveryTerms><DeliveryTermsCode>EXW</DeliveryTermsCode><PlaceOfDeliveryCode>2</PlaceOfDeliveryCode></DeliveryTerms>
<NatureOfTransaction><NatureOfTransactionACode>1</NatureOfTransactionACode></NatureOfTransaction>
<TransportMode>3</TransportMode><NetWeight>1,000.5</NetWeight><QuantityInSU>5</QuantityInSU>
<InvoicedAmount>100</InvoicedAmount><StatisticalValue>110</StatisticalValue></Item>
</Declaration></Envelope></IR001A>)")
             .toUtf8(),
         {"73181595|Vijci|1000.5|AT||EXW 2|1|3|0 |100 110",
          "84818099|Ventili & slavine|12.5|DE|DE|DAP 2|11|3|0 11|6 7"}},
        {"VYB",
         "vyb.xml",
         QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<SURS><GLAVA>Izvoz</GLAVA>
<POSILJKA><TARIFA>84818099</TARIFA><OPIS>Ventili</OPIS><DEP>SI</DEP><INCT>FCA</INCT><LEGA>2</LEGA><VP>11</VP>
<VT>3</VT><ORG>SI</ORG><NETO>2.5</NETO><KOLICINA>8</KOLICINA><ZNESEK>1,200.5</ZNESEK><STVREDNOST>1210</STVREDNOST>
<VALUTA>EUR</VALUTA></POSILJKA>
<POSILJKA><OPIS>Bez tarifnog broja</OPIS><DEP>SI</DEP><NETO>1</NETO><KOLICINA>3</KOLICINA></POSILJKA>
</SURS>)")
             .toUtf8(),
         {"|Bez tarifnog broja|1|SI|| |||3 ??|0 0", "84818099|Ventili|2.5|SI|SI|FCA 2|11|3|8 11|1201 1210"}},
        {"Merlosant - tekst V1.0",
         "merlosant.rpt",
         ("MERLOSANT izvještaj\r\nRb  Naziv ...\r\n" +
          merlosantLine("Ventili kuglasti, mjedeni", "DE", "84818099", "DE", "1,234.5", "2,100", "2,000.4") + "\r\n" +
          QString(20, ' ') + "\r\n" + merlosantLine("Vijci", "AT", "73181595", "AT", "10", "520", "500") + "\r\n")
             .toUtf8(),
         {"73181595|Vijci|10|AT|AT|FCA 2|11|3|0 |500 520",
          "84818099|Ventili kuglasti, mjedeni|1234.5|DE|DE|FCA 2|11|3|0 11|2000 2100"}},
    };
    return all;
}

/// A declaration in its editor, which takes imported items as the real one does; here a data component of the module
/// stands in for it.
struct DeclarationImport : testing::Test {
    // Declared first, so it exists before the other members and the constructor body, which create
    // components and insert rows, and it is destroyed after them.
    Office office;
    std::shared_ptr<DataController> data;
    Component editor = makeController<Controller>();
    // Set by a test to make the editor refuse the items, as the real one does while an item is
    // being edited.
    bool busy = false;

    DeclarationImport() {
        for (const auto& [code, unit] : QList<std::pair<QString, QString>>{
                 {"84818099", "11"}, {"61091000", "11"}, {"73181595", ""}, {"39235090", "30"}})
            insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, code}, {cn8_jmj.jmj, unit}});
        newDeclaration();
        editor->links().addExternal("import", {"inst", "import"});
        // Imported items arrive as this task, and its parameter is passed on unchanged. The result
        // matters: false makes the import report a failure, and since busy is checked first, the
        // model is then untouched. model() is called at that moment, so the items go to the
        // declaration that is current then.
        editor->onTask("AUTOGEN2", [this](const Task& task) {
            if (busy)
                return false;
            groupImportedItems(model(), task.parameter);
            return true;
        });
    }

    // Fetched anew on each call, because newDeclaration replaces data; a reference kept across it
    // would belong to the earlier component's model.
    IntrastatModel& model() const { return data->modelAs<IntrastatModel>(); }
    Cursor& items() const { return model().cursor(institem); }

    /// As a compilation leaves it: 10 kg of screws from Austria.
    void newDeclaration() {
        data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
        data->execTask("NEW");
        // Countries, terms, transaction and transport equal those of the screws in the CSV files
        // of the summing tests, which lets a grouped import add them to this item. No unit is
        // given, in agreement with the empty one in the table.
        items().assign({{"cn8code", "73181595"},
                        {"goodsdesc", "Vijci"},
                        {"ctydispexpcode", "AT"},
                        {"ctyorigcode", "AT"},
                        {"dlvtermcode", "DAP"},
                        {"dlvplacecode", "2"},
                        {"transactcode", "11"},
                        {"transmodecode", "3"},
                        {"nettomass", 10_d},
                        {"goodsinvvalue", 100_d},
                        {"goodsstatvalue", 110_d}});
    }

    Screen wizard() {
        // While a wizard is open this gives the same window with its entries, so a test has to
        // wait for a closing one before it can expect fresh fields.
        EXPECT_TRUE(showDeclarationImport(*editor));
        return office.window("Učitavanje podataka u Intrastat obrazac");
    }

    Screen importFile(const QString& format, const QString& path, bool merge = false, bool group = false) {
        const Screen shown = wizard();
        // Both options are filled in even when false, because a new wizard has grouping switched
        // on and an open one keeps its earlier choices.
        shown.choose("dataformat", format).fill({{"datafile", path}, {"mergemode", merge}, {"groupdata", group}});
        return shown.press("pgfilecho/cmdnext").press("pgfinish/cmdImport");
    }

    QStringList itemsAsText() const {
        // Terms and place, quantity and unit, and the two values are joined by a blank even if a
        // part is empty. A code without a unit therefore reads as 0 and a trailing blank, and an
        // item without terms leaves a lone blank between bars.
        QStringList text;
        for (const Record& row : items().rows())
            text << QStringList{row[institem.cn8code],
                                row[institem.goodsdesc],
                                row[institem.nettomass].toString(),
                                row[institem.ctydispexpcode],
                                row[institem.ctyorigcode],
                                row[institem.dlvtermcode] + " " + row[institem.dlvplacecode],
                                row[institem.transactcode],
                                row[institem.transmodecode],
                                row[institem.cn8quantity].toString() + " " + row[institem.cn8meacode],
                                row[institem.goodsinvvalue].toString() + " " + row[institem.goodsstatvalue].toString()}
                        .join('|');
        return text;
    }
};

TEST_F(DeclarationImport, EachFormatGivesItsItemsWithTheirUnitsConfirmedOrMarked) {
    // One declaration takes the files in turn. As merge is off, an import removes the items of the
    // one before, so no reset is needed, and leftovers would show as extra rows.
    for (const Format& format : formats()) {
        SCOPED_TRACE(format.label.toStdString());
        writeFile(format.file, format.content);
        importFile(format.label, format.file);
        EXPECT_EQ(itemsAsText(), format.items);
    }
    EXPECT_TRUE(select(institem).rows(db()).isEmpty()) << "nothing is stored before the declaration's save";
}

TEST(DeclarationItemFiles, AUtf16TextGivesTheSameItems) {
    const auto utf16 = [](const QString& text) {
        // The text starts with the big-endian byte order mark; the loop then writes the high byte
        // before the low one, so Č, U+010C, becomes 01 0C. The high byte is added as an array of
        // length one, because it is zero for plain letters and must still take its place.
        QByteArray bytes("\xFE\xFF");
        for (const QChar c : text)
            bytes += QByteArray{1, char(c.unicode() >> 8)} + char(c.unicode() & 0xFF);
        return bytes;
    };
    const QString semicolon = "73181595;Čepovi, željezni;1,5;SI;SI;99;99;100;11;3;11;EXW;2\r\n";
    EXPECT_EQ(readSemicolonItems(utf16(semicolon), "wide.csv"), readSemicolonItems(toCp1250(semicolon), "plain.csv"));
    const QString qtx =
        "   1  ;2;3;4;5;6;7;8;9;10;11;12;13;14;15;84818099;Ventili, čelični;DE;DAP;11;3;DE;1,234.50;0.5;"
        "2,000.40;2,100\r\n";
    EXPECT_EQ(readQtxItems(utf16(qtx), "wide.csv"), readQtxItems(qtx.toUtf8(), "plain.csv"));
    // The length 12 is given because a plain literal would end at its zero byte. Without a byte
    // order mark, such a byte raises ParseError and is not read as text.
    EXPECT_THROW(readSemicolonItems(QByteArray("73181595;x\0y", 12), "zero.csv"), ParseError);
}

TEST_F(DeclarationImport, ImportedItemsAreSummedWithThePresentOnesOrReplaceThem) {
    // Twice the screws that the declaration has, and valves.
    writeFile("stavke.csv", toCp1250(u"73181595;Vijci;4;AT;AT;40;44;0;;3;11;DAP;2\r\n"
                                     u"73181595;Vijci M8;6;AT;AT;60;66;0;;3;11;DAP;2\r\n"
                                     u"84818099;Ventili;1;DE;DE;10;11;2;11;3;11;DAP;2\r\n"));
    // The file has screws of 4 and 6 kg, the declaration 10. Grouping alone gives 4 + 6 = 10, and
    // with merging 4 + 6 + 10 = 20. Merging alone lists the three one by one, the present item
    // after those read. The differing descriptions, Vijci and Vijci M8, do not keep items apart.
    const struct {
        bool merge;
        bool group;
        QStringList masses; ///< of the items, in their order
    } cases[]{{false, false, {"4", "6", "1"}},
              {false, true, {"10", "1"}},
              {true, true, {"20", "1"}},
              {true, false, {"4", "6", "10", "1"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(QString("merge %1, group %2").arg(each.merge).arg(each.group).toStdString());
        // An import changes the declaration, so a case has to start from a new one; otherwise a
        // merging case would add to the result of the case before.
        newDeclaration();
        importFile("Zuv CSV+; datoteka v1.0", "stavke.csv", each.merge, each.group);
        QStringList masses;
        for (const Record& row : items().rows())
            masses << row[institem.nettomass].toString();
        EXPECT_EQ(masses, each.masses);
        EXPECT_EQ(model().cursor(insthead)[insthead.totalnumitems], Decimal(each.masses.size()));
        // The valves come last by code, and their line in the file holds the country code DE but
        // no country name.
        EXPECT_EQ(items().at(items().count() - 1)[institem.ctydispexpname], "Njemačka") << "names come from the lists";
    }
}

TEST_F(DeclarationImport, AnotherComponentCanImportAFileWithItsOwnChoices) {
    writeFile("stavke.csv", toCp1250(u"73181595;Vijci;4;AT;AT;40;44;0;;3;11;DAP;2\r\n"));
    const Component import = editor->links().obtain("import");
    // The wizard is open but left blank, so the format and path can come from the task's parameter
    // alone.
    ASSERT_TRUE(showDeclarationImport(*editor));
    // The task takes a key for the format, not the label shown in the list, and accepts the path
    // with blanks around it. The sums with the present item are 10 + 4 = 14 kg, 100 + 40 = 140 and
    // 110 + 44 = 154.
    ASSERT_TRUE(import->execTask(
        "IMPORTDATA",
        {{"dataformat", "Zuv_CSV_SC_v_1_0"}, {"datafile", " stavke.csv "}, {"mergemode", true}, {"groupdata", true}}));
    EXPECT_EQ(itemsAsText(), QStringList{"73181595|Vijci|14|AT|AT|DAP 2|11|3|0 |140 154"})
        << "summed with the present item, whatever the form shows";
}

TEST_F(DeclarationImport, AFileThatCannotBeReadChangesNothingAndSaysWhyAndAnEditorThatRefusesSaysSo) {
    // One marker, 14 fillers and 2 values make the 17 fields that the message counts.
    writeFile("short.csv", qtxLine("   1  ", {"84818099", "Ventili"}).toUtf8());
    writeFile("short.txt", "EINGANG\t1\tDE\tDE\r\n");
    // The text ends after 16 characters, which is why the error is reported at column 17.
    writeFile("broken.xml", "<SURS><POSILJKA>");
    // Well-formed, so it gets through the parser and fails at the search for the format's own
    // elements.
    writeFile("other.xml", "<IZVJESCE><POSILJKA/></IZVJESCE>");
    writeFile("broken.csv", "\"84818099,not closed\r\n");
    writeFile("fine.csv", "84818099;Ventili;1;DE;DE;10;11;2;11;3;11;DAP;2\r\n");
    const QString missing = "Datoteka %1 ne može se pročitati.";
    // The words in brackets are the XML parser's own, so this expectation depends on that
    // library's wording. IR001 and VYB share it, as parsing fails before their different elements
    // matter.
    const QString badXml =
        "broken.xml, redak 1, stupac 17: Neispravan XML (Premature end of data in tag POSILJKA line 1)";
    const struct {
        QString format, file, why;
    } broken[] = {
        {"Zuv CSV datoteka v1.0", "missing.csv", missing.arg("missing.csv")},
        {"Zuv CSV+; datoteka v1.0", "broken.csv", "broken.csv, redak 1, stupac 1: Navodnik nije zatvoren"},
        {"QTX", "missing.csv", missing.arg("missing.csv")},
        {"QTX", "short.csv", "short.csv, redak 1: Redak ima 17 polja umjesto barem 26"},
        {"R&Q", "missing.txt", missing.arg("missing.txt")},
        {"R&Q", "short.txt", "short.txt, redak 1: Redak ima 4 polja umjesto barem 13"},
        {"IR001", "broken.xml", badXml},
        {"IR001", "other.xml", "other.xml: Datoteka nema elementa Envelope"},
        {"VYB", "broken.xml", badXml},
        {"VYB", "other.xml", "other.xml, redak 1: Datoteka nema elementa SURS"},
        {"Merlosant - tekst V1.0", "missing.rpt", missing.arg("missing.rpt")},
    };
    for (const auto& [format, file, why] : broken) {
        SCOPED_TRACE((format + " " + file).toStdString());
        // Both expectations are set before the import, since the message appears while the
        // wizard's button is being handled.
        expectLoggedError("");
        script().expectMessage("Učitavanje nije uspjelo:\n" + why);
        importFile(format, file);
        // Merge is off, so handing over even an empty list would have removed the present item.
        // That it is still there shows that a failed read stops before the handover.
        EXPECT_EQ(itemsAsText().size(), 1);
        EXPECT_EQ(items().at(0)[institem.cn8code], "73181595");
    }
    // The file is readable this time, but the editor's handler returns false. The message then
    // carries no reason, and no logged error is expected.
    busy = true;
    script().expectMessage("Učitavanje nije uspjelo");
    importFile("Zuv CSV+; datoteka v1.0", "fine.csv");
    EXPECT_EQ(items().at(0)[institem.cn8code], "73181595");
}

TEST_F(DeclarationImport, TheWizardGoesOnOnlyWithAFormatAndKeepsItsChoicesWhileOpen) {
    const Screen shown = wizard();
    EXPECT_EQ(shown.caption(), "Učitavanje podataka u Intrastat obrazac");
    EXPECT_FALSE(shown.checked("mergemode"));
    EXPECT_TRUE(shown.checked("groupdata"));
    shown.press("pgfilecho/cmdnext");
    EXPECT_EQ(shown.currentPage(), "") << "no format chosen";
    script().chooseFile("");
    // A path is typed first, so that its emptying by the cancelled dialog can be seen.
    shown.fill("datafile", "old.csv").press("cmdchoose");
    EXPECT_EQ(shown.text("datafile"), "") << "a cancelled choice empties the path";
    EXPECT_EQ(script().lastFileRequest(), "Odabir datoteke|Odaberite datoteku s podacima|Odaberi|");
    script().chooseFile("novo.csv");
    // With a format chosen, the same button leads on to the finish page. Asking for the wizard
    // again must then find this window and not build a second one.
    shown.choose("dataformat", "QTX").press("cmdchoose").press("pgfilecho/cmdnext");
    EXPECT_EQ(wizard().text("pgfilecho/datafile"), "novo.csv") << "the same window, as it was left";
    shown.press("pgfinish/cmdcancel");
    // The window may close some time after the press. Asking for the wizard before that could
    // return the old one, with novo.csv still in it.
    office.waitUntil([&] { return !shown.isOpen(); });
    EXPECT_EQ(wizard().text("datafile"), "") << "a closed wizard starts afresh";
}

TEST(DeclarationImportInTheEditor, TheEditorsImportGroupsTheItemsIntoItsDeclarationButNotWhileAnItemIsEdited) {
    Office office{{.edition = "MIRDAN"}};
    // 73181595 has no row here, unlike in the fixture, so its unit cannot be confirmed; its two
    // lines still form one item.
    insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "84818099"}, {cn8_jmj.jmj, "11"}});
    writeFile("stavke.csv", toCp1250(u"73181595;Vijci;4;AT;AT;40;44;0;;3;11;DAP;2\r\n"
                                     u"73181595;Vijci M8;6;AT;AT;60;66;0;;3;11;DAP;2\r\n"
                                     u"84818099;Ventili;1;DE;DE;10;11;2;11;3;11;DAP;2\r\n"));
    const Screen editor = office.open("Intrastat obrasci").press("cmdnew");
    // Grouping is on in the three imports of this test; just merging varies.
    const auto importFile = [&](bool merge) {
        const Screen wizard = editor.press("cmdimport");
        EXPECT_EQ(wizard.caption(), "Učitavanje podataka u Intrastat obrazac");
        wizard.choose("dataformat", "Zuv CSV+; datoteka v1.0")
            .fill({{"datafile", "stavke.csv"}, {"mergemode", merge}, {"groupdata", true}});
        wizard.press("pgfilecho/cmdnext").press("pgfinish/cmdImport");
    };
    importFile(false); // in place of the new declaration's blank item
    EXPECT_TRUE(editor.caption().startsWith("*"));
    const Screen items = editor.page("Stavke");
    EXPECT_EQ(items.column("Tarifna oznaka"), (QStringList{"73181595", "84818099"}));
    // The comma is the decimal sign: 10,000 is 4 + 6 = 10 kg, and with the valves the total is 11
    // kg.
    EXPECT_EQ(items.column("Neto masa"), (QStringList{"10,000", "1,000"}));
    EXPECT_EQ(editor.text("totalnettomass"), "11,000");
    EXPECT_EQ(select(institem).count(db()), 0) << "nothing is stored before the save";

    // The 30 is typed but not yet saved when the import starts. Two messages follow: a request to
    // save the item, then the report that the form did not take the items.
    items.select(0).press("cmditemedit").fill("nettomass", 30);
    script().expectMessage("Snimite stavku !");
    script().expectMessage("obrazac nije preuzeo stavke");
    importFile(true);
    // The open edit survives the refusal, and saving it keeps the 30. The valves at 1,000 instead
    // of 2,000 show that the refused file added nothing.
    items.press("cmditemsave");
    EXPECT_EQ(items.page("Pregled").column("Neto masa"), (QStringList{"30,000", "1,000"}));

    // With no edit open, the same file is taken: 30 + 10 = 40 kg of screws and 1 + 1 = 2 kg of
    // valves.
    importFile(true);
    EXPECT_EQ(items.page("Pregled").column("Neto masa"), (QStringList{"40,000", "2,000"}))
        << "summed with the items present";
    // The save is what stores the items: the count in the database goes from 0 to 2, one row for
    // each grouped item and none for the five lines merged into them along the way.
    editor.press("cmdsave");
    EXPECT_EQ(select(institem).count(db()), 2);
}

} // namespace
} // namespace vestar
