/*
 * Drives the import wizard from the editor of a stored declaration and compares the invoice lines
 * in the database with those expected. The fixture stores the declaration with two old lines;
 * `openEditor` leads to the page with the import button, `choose` takes the wizard to its last
 * page, and `stored` writes the lines of the table as short texts. Lines that are read go into the
 * open editor first and reach the database when the declaration is saved, so the tests look at
 * `stored()` and at the save button separately. Answers to dialogs, messages and logged errors are
 * scripted before the press that brings them up.
 */
#include "import/declaration/declarations.h"
#include "import/invoice_import/invoice_files.h"
#include "import/invoice_import/wizard.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/import/imported_invoice.h"
#include "master/code_lists/tables.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"
#include "platform/xml/xml_writer.h"

namespace vestar {
namespace {

/// A fixed-width line of the supplier: each text from its first column, counted from 1.
QString korvaLine(const QList<std::pair<int, QString>>& fields) {
    // Column 65 is index 64. Texts overwrite blanks and add none, so the line stays 170 characters
    // long; the caller adds the line end.
    QString line(170, ' ');
    for (const auto& [first, text] : fields)
        line.replace(first - 1, text.size(), text);
    return line;
}

/// The office's buffer row of a delimited file, fields in the order of `curimpbuff`.
const char* const heading = "tarbroj,kolicina,mjera,tezina,cijena,iznos,naziv,sifra,zempod,trfrnizn,trfrnval,"
                            "trdomizn,trdomval\r\n";

// One import from start to end: the file is written, chosen under its format and imported, and the
// lines are then compared after a save.
struct FileCase {
    // The caption that the wizard offers, not the code, such as `Zuv_CSV_v_1_0`, that
    // `readInvoiceLines` takes.
    QString format;
    QString file;
    std::function<void(const QString& path)> write;
    QStringList lines; ///< "commodity code|description|quantity|unit|net mass|amount|origin" as stored
    // Left empty for a format that shows no such window; the test then sets no handler for one.
    QStringList read;  ///< "commodity code|description|country" as the window of the rows read shows them
};

/// A stored declaration of two invoice lines, open in its editor.
struct InvoiceImport : ImportDeclarations {
    Office office;

    InvoiceImport() {
        // The country and the unit are deleted before they are put in again, so that a lookup of
        // `DE` or `11` finds the names given here and no others.
        db().execute(Sql("DELETE FROM drzave WHERE isoa2 = 'DE'"));
        db().execute(Sql("DELETE FROM jedmje WHERE car_sif = '11'"));
        // Both codes are needed: one file names the country `DE`, another `276`, and both must end
        // as `DE NJEMAČKA`.
        insertRow(db(), drzave, {{drzave.isoa2, "DE"}, {drzave.ison3, "276"}, {drzave.naziv, "NJEMAČKA"}});
        insertRow(db(), jedmje, {{jedmje.sifra, "KOM"}, {jedmje.car_sif, "11"}, {jedmje.tekst1, "komada"}});
        // Ties 73181595 to unit 11, the unit expected for the KORVA line although its text names
        // none.
        insertRow(db(), cn8_jmj, {{cn8_jmj.tarbr, "73181595"}, {cn8_jmj.jmj, "11"}});

        const QString guid = "00112233445566778899aabbccddeeff";
        // The old lines below hang on the declaration twice, by the row number returned here and
        // by the shared `guid`.
        const qint64 head =
            insertRow(db(), aisgdhead, {{aisgdhead.locrefnum, "26HRAIS0000000012"}, {aisgdhead.cguid, guid}});
        for (const char* description : {"Stara stavka 1", "Stara stavka 2"})
            insertRow(db(), aisinvitem,
                      {{aisinvitem.puq_id, head}, {aisinvitem.pcguid, guid}, {aisinvitem.goodsdesc, description}});
    }

    // Selects by the reference that the constructor stored; the two must stay the same.
    Screen openEditor() {
        return office.open("AIS - pregled").select("LRN", "26HRAIS0000000012").press("cmdedit").page("Faktura");
    }

    /// Picks the format and the file on the first page and goes on to the last.
    static Screen choose(const Screen& wizard, const QString& format, const QString& path) {
        // The file has to be scripted first, because the press of `cmdchoose` asks for it. The
        // screen returned stands on the last page, so a second choice in the same wizard needs
        // `cmdprev` before it.
        script().chooseFile(path);
        return wizard.choose("ctldataformat", format).press("cmdchoose").press("cmdnext");
    }

    static QStringList stored() {
        QStringList lines;
        // Takes the lines of every declaration, not just the one that is open, in the order they
        // were stored. A code and its name are joined by a blank even when both are empty, which
        // is why a line without origin ends in `| `.
        for (const Record& row : select(aisinvitem).orderBy(aisinvitem.uq_id).rows(db()))
            lines << QStringList{row[aisinvitem.commodcode],
                                 row[aisinvitem.goodsdesc],
                                 row[aisinvitem.goodsquantity].toString(),
                                 row[aisinvitem.goodsmeacode] + ' ' + row[aisinvitem.goodsmeadesc],
                                 row[aisinvitem.nettomass].toString(),
                                 row[aisinvitem.amount].toString(),
                                 row[aisinvitem.ctyorigcode] + ' ' + row[aisinvitem.ctyorigname]}
                         .join('|');
        return lines;
    }
};

// The two lines of the constructor as `stored` writes them: all but the description is empty or 0.
const QStringList before{"|Stara stavka 1|0| |0|0| ", "|Stara stavka 2|0| |0|0| "};

// Takes each format through the whole way from file to table. Each case saves over the lines of
// the one before, so the order of the cases decides what `earlier` holds but not what is expected.
TEST_F(InvoiceImport, ReadsEachFormatIntoTheInvoiceLinesOfTheDeclaration) {
    const std::vector<FileCase> cases{
        {"Zuv XML datoteka v1.0",
         "racun.xml",
         [](const QString& path) {
             // The record is built like an imported invoice and its lines are taken out again,
             // which gives them the members that the XML rows are written from.
             const QList<Record> lines{importedInvoice({}, {{{"commodcode", "8471300000"},
                                                             {"goodsdesc", "Računalo, prijenosno"},
                                                             {"goodsquantity", Decimal(2)},
                                                             {"goodsmeacode", "11"},
                                                             {"nettomass", 3.5_d},
                                                             {"amount", 1250.5_d},
                                                             {"ctyorigcode", "DE"}}})
                                           .value(linesMember)
                                           .records()};
             writeFile(path, encodeXmlCp1250(rowsToXml(curinvitem.columnSpecs(), lines, XmlForm::ElementsWithSchema,
                                                       "curinvitem")));
         },
         {"8471300000|Računalo, prijenosno|2|11 komada|3.5|1250.5|DE NJEMAČKA"}},
        {"Zuv CSV datoteka v1.0",
         "racun.csv",
         [](const QString& path) {
             // The first line has an amount and no price, and keeps its 1250.5. The second has a
             // price and an amount of 0, so the amount comes from 3 times 2.50, which is 7.5. The
             // decimal point and the decimal comma stand side by side in one line, and both must
             // be read.
             writeFile(path,
                       toCp1250(QString(heading) +
                                "84713000,2,\"11\",3.5,0,\"1250,50\",\"Računalo\",\"R-1\",\"DEU\",0,\"\",0,\"\"\r\n"
                                "73181595,3,\"11\",0.25,2.50,0,\"Vijci, čelični\",\"V-2\",\"\",10,\"EUR\",5,"
                                "\"HRK\"\r\n"));
         },
         {"84713000|Računalo|2|11 komada|3.5|1250.5|DE NJEMAČKA", "73181595|Vijci, čelični|3|11 komada|0.25|7.5| "}},
        {"Zuv CSV+; datoteka v1.0",
         "racun_sc.csv",
         [](const QString& path) {
             // A first line without a commodity code is a line of goods all the same.
             writeFile(path, toCp1250(QString(";4;11;1,5;0;10,00;Žičana mreža;ZM;AT;0;;0;\r\n"
                                              "73181595;1;11;0,5;0;3,25;Šarafi;Š-1;DE;0;;0;\r\n")));
         },
         {"|Žičana mreža|4|11 komada|1.5|10|AT Austrija", "73181595|Šarafi|1|11 komada|0.5|3.25|DE NJEMAČKA"}},
        {"Zuv DBF datoteka v1.0",
         "racun.dbf",
         [](const QString& path) {
             // The amount is 0 here too and comes from the price: 3 times 2.50 is 7.5.
             writeDbf(path, curimpbuff.columnSpecs(),
                      {{{"tarbroj", "84713000"},
                        {"kolicina", Decimal(3)},
                        {"mjera", "11"},
                        {"tezina", Decimal(6)},
                        {"cijena", 2.50_d},
                        {"iznos", Decimal()},
                        {"naziv", "Čađa u vrećama"},
                        {"sifra", "C-1"},
                        {"zempod", "DE"}}});
         },
         {"84713000|Čađa u vrećama|3|11 komada|6|7.5| "}},
        {"KORVA",
         "korva.txt",
         [](const QString& path) {
             // The file has a price but no amount, so 12 times 1.50 gives 18. The mass `1,250.000`
             // is 1250 with a comma between thousands and is stored as 1.25, a thousandth of it.
             const QString line = korvaLine({{65, "A-100"},
                                             {71, "Čelični zatik"},
                                             {112, "12"},
                                             {123, "1.50"},
                                             {139, "1,250.000"},
                                             {154, "DE"},
                                             {157, "73181595"}});
             // The empty line at the end must not become an invoice line: one line is expected.
             writeFile(path, (line + "\r\n\r\n").toUtf8());
         },
         {"73181595|Čelični zatik|12|11 komada|1.25|18|DE NJEMAČKA"}},
        {"PELMA",
         "pelma.xls",
         [](const QString& path) {
             // The supplier writes its names in UTF-8, which the workbook keeps as they are.
             const QString name = fromCp1250(QString("Ležaj kuglični").toUtf8());
             // The first name holds UTF-8 bytes taken for Windows-1250 characters and must come
             // out as `Ležaj kuglični`, while the second is plain text already and must stay
             // `Čep`. The first country is the numeric `276`, shown as such in the window and
             // stored as `DE`.
             const Sheet sheet{"List1",
                               {{"84821010", 10, "11", 2.5_d, 99.9_d, name, "L-1", "276", 25, "", ""},
                                {"84821090", 1, "11", 1, 5, "Čep", "C-2", "DE", 25, "", ""}}};
             writeFile(path, toWorkbook(sheet));
         },
         {"84821010|Ležaj kuglični|10|11 komada|2.5|99.9|DE NJEMAČKA", "84821090|Čep|1|11 komada|1|5|DE NJEMAČKA"},
         {"84821010|Ležaj kuglični|276", "84821090|Čep|DE"}},
        {"IR001",
         "ir001.xml",
         [](const QString& path) {
             // The tags carry a prefix, which the reader has to see past. Of the two values the
             // invoiced 1000 is taken and not the statistical 1100. The item gives no quantity or
             // unit, so 0 and a blank are expected.
             writeFile(path, QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<ct:Ir001 xmlns:ct="urn:intrastat"><ct:Envelope><ct:Header><ct:FlowOfGoods>1</ct:FlowOfGoods></ct:Header>
<ct:Declaration><ct:Item><ct:CN8Code>73181595</ct:CN8Code><ct:GoodsDescription>Vijci, čelični</ct:GoodsDescription>
<ct:CountryOfOriginCode>DE</ct:CountryOfOriginCode><ct:NetWeight>1,250.5</ct:NetWeight>
<ct:InvoicedAmount>1000.00</ct:InvoicedAmount><ct:StatisticalValue>1100.00</ct:StatisticalValue>
</ct:Item></ct:Declaration></ct:Envelope></ct:Ir001>)")
                                 .toUtf8());
         },
         {"73181595|Vijci, čelični|0| |1250.5|1000|DE NJEMAČKA"}},
    };
    for (const FileCase& file : cases) {
        SCOPED_TRACE(file.format.toStdString());
        const Screen editor = openEditor();
        file.write(file.file);
        const Screen wizard = choose(editor.press("cmdimport"), file.format, file.file);
        EXPECT_EQ(wizard.text("ctldatafile"), file.file);
        // Taken anew for each file, since the save of the previous one has replaced the lines.
        const QStringList earlier = stored();
        QStringList read;
        if (!file.read.isEmpty()) {
            // Set before the import is pressed, because the window opens during that press. Its
            // `cmdcancel` closes the window and not the import: the lines are expected in the
            // table all the same.
            office.onDialog([&](Screen window) {
                EXPECT_EQ(window.caption(), "Pročitani podaci");
                for (int row = 0; row < window.rows(); ++row)
                    read << QStringList{window.cell(row, "Tarifna oznaka"), window.cell(row, "Naziv"),
                                        window.cell(row, "Zemlja")}
                                .join('|');
                EXPECT_EQ(stored(), earlier) << "nothing is taken while the rows are shown";
                window.press("cmdcancel");
            });
        }
        wizard.press("cmdimport");
        // Also fails when the window did not come up, as `read` is then still empty.
        EXPECT_EQ(read, file.read);
        EXPECT_EQ(script().standing, QString("Pročitano računa: 1, stavaka: %1").arg(file.lines.size()));
        // Nothing is stored before the declaration is.
        EXPECT_EQ(stored(), earlier);
        editor.press("cmdsave");
        EXPECT_EQ(stored(), file.lines);
        // A save that went through leaves the editor with nothing to store.
        EXPECT_FALSE(editor.enabled("cmdsave")) << editor.currentPage().toStdString();
        wizard.close();
        editor.close();
    }
}

// Reads the files straight through `readInvoiceLines`, without wizard or database, so the codes
// and not the captions of the formats are used here.
TEST_F(InvoiceImport, TheSampleFileOfEachFormatIsRead) {
    const struct {
        QString format, file;
        QStringList lines; ///< "article code|commodity code|quantity|amount"
    } samples[] = {
        {"Zuv_XML_v_1_0",
         "racun.xml",
         {"NH-NB14||20|8250", "NH-WM07|8450111100|10|1850", "NH-TS01|6109100000|500|1050"}},
        {"Zuv_CSV_v_1_0",
         "racun.csv",
         {"NH-NB14||20|8250", "NH-WM07|8450111100|10|1850", "NH-TS01|6109100000|500|1050"}},
        {"Zuv_CSV_SC_v_1_0",
         "racun_sc.csv",
         {"NH-NB14|8471300000|20|8250", "NH-WM07|8450111100|10|1850", "NH-TS01|6109100000|500|1050"}},
        {"Zuv_DBF_v_1_0", "racun.dbf", {"NH-NB14|8471300000|20|8250", "NH-WM07|8450111100|10|1850"}},
        {"KORVA_TXT_1", "korva.txt", {"KV1001|84821010|120|462", "KV1002|84825000|40|568", "KV2001|40169300|200|130"}},
        {"PELMA_XLS_1", "pelma.xls", {"PE-350|8516108000|12|1740", "PE-T01|9032108900|24|312"}},
        {"IR001_XML_1", "ir001.xml", {"|73181595|0|1450", "|73181595|0|980"}},
    };
    for (const auto& [format, file, expected] : samples) {
        // The callback receives the rows read before they are turned into lines. It is passed for
        // all formats and does nothing, so no window has to be answered.
        const std::optional<QList<Record>> lines = readInvoiceLines(format, resourcePath("test_data/invoices/" + file),
                                                                    [](const Layout&, const QList<Record>&) {});
        // Stops here without a value, since the loop below takes the lines out of the optional.
        ASSERT_TRUE(lines) << format.toStdString();
        QStringList read;
        for (const Record& line : *lines)
            read << QStringList{line.value("goodscode").text(), line.value("commodcode").text(),
                                line.value("goodsquantity").number().toString(),
                                line.value("amount").number().toString()}
                        .join('|');
        EXPECT_EQ(read, expected) << format.toStdString();
    }
}

// One wizard goes through all the failures, which shows that it can still be used after each of
// them, and the save button of the editor tells whether anything got through.
TEST_F(InvoiceImport, ABadFileChangesNothingAndARevertBringsTheLinesBack) {
    const Screen editor = openEditor();
    writeFile("prazno.csv", toCp1250(QString(heading)));
    writeFile("pokvaren.xml", "<stavke><a><nettomass>teško</nettomass></a>");
    writeFile("pokvaren.xls", "nije radna knjiga");
    writeFile("bez_zaglavlja.xml", "<Ir001><Envelope><Declaration><Item><CN8Code>73181595</CN8Code></Item>"
                                   "</Declaration></Envelope></Ir001>");
    const Screen wizard = editor.press("cmdimport");
    // `nema.txt` and `nema.dbf` are not written above, so these two cases are files that do not
    // exist; the others exist and cannot be read as their format.
    for (const auto& [format, file] :
         std::vector<std::pair<QString, QString>>{{"Zuv XML datoteka v1.0", "pokvaren.xml"},
                                                  {"PELMA", "pokvaren.xls"},
                                                  {"KORVA", "nema.txt"},
                                                  {"Zuv DBF datoteka v1.0", "nema.dbf"},
                                                  {"IR001", "pokvaren.xml"},
                                                  {"IR001", "bez_zaglavlja.xml"}}) {
        SCOPED_TRACE(file.toStdString());
        // Both expectations come before the import: a failure is to be logged as well as told to
        // the operator.
        expectLoggedError("");
        script().expectMessage("Učitavanje nije uspjelo");
        // A failed import leaves the wizard on its last page, so the next choice starts by going
        // back.
        choose(wizard.press("cmdprev"), format, file).press("cmdimport");
        EXPECT_FALSE(editor.enabled("cmdsave"));
    }

    // The operator learns where the file went wrong.
    writeFile("krivo.csv",
              toCp1250(QString(heading) + "84713000,10kg,\"11\",3.5,0,0,\"Računalo\",\"R-1\",DE,0,,0,\r\n"));
    expectLoggedError("");
    script().expectMessage(
        "Učitavanje nije uspjelo:\nkrivo.csv, redak 2: polje kolicina sadrži \"10kg\", a to nije broj");
    choose(wizard.press("cmdprev"), "Zuv CSV datoteka v1.0", "krivo.csv").press("cmdimport");
    EXPECT_FALSE(editor.enabled("cmdsave"));

    // A file that is read and holds no line empties the invoice, until the revert.
    choose(wizard.press("cmdprev"), "Zuv CSV datoteka v1.0", "prazno.csv").press("cmdimport");
    // An invoice emptied by an import is a change like any other and can be saved. Nothing is
    // saved here, so the revert gives back the two old lines.
    EXPECT_TRUE(editor.enabled("cmdsave"));
    editor.press("cmdrevert");
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_EQ(stored(), before);
}

TEST_F(InvoiceImport, OdabirAsksForAFileOfTheFormatInTheWizardsWords) {
    // Ends in the bar on purpose: what follows it is the extension, empty while no format is
    // chosen and `xls` for PELMA.
    const QString words = "Odabir datoteke|Odaberite datoteku s podacima|Odaberi|";
    EXPECT_EQ(formatFileRequests(openEditor().press("cmdimport"), "ctldataformat", {"", "PELMA"}),
              QStringList({words, words + "xls"}));
}

TEST_F(InvoiceImport, OdustaniClosesTheWizardFromEitherPageAndChangesNothing) {
    const Screen editor = openEditor();
    for (const bool fromLastPage : {false, true}) {
        SCOPED_TRACE(fromLastPage);
        const Screen wizard = editor.press("cmdimport");
        // The two pages have a cancel button each. The last page is reached without a file, which
        // `cmdnext` allows.
        if (fromLastPage)
            wizard.choose("ctldataformat", "Zuv CSV datoteka v1.0").press("cmdnext").press("cmdcancel2");
        else
            wizard.press("cmdcancel");
        // The window may close some time after the press, so the test waits for it.
        office.waitUntil([&] { return !wizard.isOpen(); });
        EXPECT_FALSE(editor.enabled("cmdsave"));
    }
    EXPECT_EQ(stored(), before);
}

// The operator types the beginning of the format's name, spaces and all, then Tab and the file's path: none is lost.
TEST_F(InvoiceImport, TheTypedBeginningOfAFormatsNameFindsItAndTheTypingGoesOnToTheFile) {
    const Screen editor = openEditor();
    // `Zuv CSV` begins two captions and must find the one where a blank follows, although the
    // other was chosen before. The small letters of `zuv csv+` must make no difference.
    for (const auto& [typed, format] : {std::pair{"Zuv CSV", "Zuv CSV datoteka v1.0"},
                                        {"zuv csv+", "Zuv CSV+; datoteka v1.0"},
                                        {"Zuv D", "Zuv DBF datoteka v1.0"}}) {
        const Screen wizard = editor.press("cmdimport");
        // Whichever format was chosen before.
        wizard.choose("ctldataformat", "Zuv CSV+; datoteka v1.0").focus("ctldataformat");
        // Sent in one go, so that a slow search for the format would show as letters missing from
        // it or from the path.
        wizard.type(typed).key("Tab").type("racun.csv");
        EXPECT_EQ(wizard.text("ctldataformat"), QString(format)) << typed;
        EXPECT_EQ(wizard.text("ctldatafile"), "racun.csv") << typed;
        wizard.press("cmdcancel");
        EXPECT_FALSE(wizard.isOpen());
    }
}

// The editor comes forward with the lines read, but the keys stay with the wizard, which the operator closes next.
TEST_F(InvoiceImport, TheWizardKeepsTheKeysAfterAnImportAndClosesWithoutAQuestion) {
    const Screen editor = office.open("AIS - pregled").press("cmdnew").page("Faktura");
    // Plain ASCII throughout, so the bytes can be written without a conversion to Windows-1250.
    writeFile("racun.csv", QByteArray(heading) + "84821010,2,11,3,10,20,Lezaj,L-1,DE,,,,\r\n");
    const Screen wizard = choose(editor.press("cmdimport"), "Zuv CSV datoteka v1.0", "racun.csv");
    wizard.press("cmdimport");
    // Checked before Escape is sent, which would otherwise say nothing about where the operator's
    // keys go.
    ASSERT_TRUE(wizard.widget().isAncestorOf(QApplication::focusWidget()));
    wizard.key("Escape");
    office.waitUntil([&] { return !wizard.isOpen(); });
    // Closing the wizard must leave the lines in the editor, still to be saved.
    EXPECT_TRUE(editor.enabled("cmdsave"));
    editor.press("cmdsave");
    // The two lines of the fixture's declaration are counted along with the one of the new
    // declaration.
    EXPECT_EQ(stored().size(), before.size() + 1);
}

} // namespace
} // namespace vestar
