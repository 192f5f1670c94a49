/*
 * Checks how invoices come into the office from files: lines added to an open invoice, whole
 * invoices from XML, and a retailer's workbook of goods receipts that is turned into invoices and
 * corrections. The helpers write the input files, and the tests take them through the import
 * wizard or straight through GoodsReceiptImport, then compare the screens and the stored rows. The
 * later tests run on both engines and let other connections, triggers or a second workstation
 * disturb the storing. They hold to one rule: each document or code is stored on its own, once,
 * and one that fails is named without stopping the rest.
 */
#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
#include "intrastat/import/goods_receipts.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/invoice_xml.h"
#include "intrastat/invoices/tables.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "outside/b2bpartners/tables.h"
#include "outside/catalogue/tables.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/guid.h"
#include "platform/values/text.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/office.h"
#include "support/scripted_prompts.h"
#include "support/server_ends.h"
#include "support/workstation.h"

#include <QFileInfo>

using testing::ElementsAre;

namespace vestar {
namespace {

/// A line of the supplier's fixed columns: code at 65, description at 71, quantity at 112, price at 123, grams at
/// 139, origin at 154 and the commodity code at 157.
QByteArray korvaLine(const QString& code, const QString& description, const QString& quantity, const QString& price,
                     const QString& grams, const QString& origin, const QString& commodity) {
    // The widths add up to the columns: 64 blanks put the code at 65, 6 characters more bring the
    // description to 71, and 35 + 6 more bring the quantity to 112. The padding does not cut a
    // longer value, which would push every later column to the right.
    QString line = QString(64, ' ') + code.leftJustified(6) + description.leftJustified(35) + QString(6, ' ') +
                   quantity.rightJustified(11) + price.rightJustified(15) + ' ' + grams.rightJustified(14) + ' ' +
                   origin.leftJustified(2) + ' ' + commodity.leftJustified(8) + "  rest of the line";
    // Encoded after the padding, so the columns are counted in characters. "Željezna žica" takes
    // two bytes more than it has letters, and a reader that counted bytes would miss every column
    // behind it.
    return line.toUtf8();
}

// Gives a braced list its type, since << does not accept bare braces; the list then goes into the
// sheet as one row.
QList<Value> sheetRow(const QList<Value>& cells) {
    return cells;
}

/// The supplier's workbook holds its descriptions as UTF-8 bytes.
QString asUtf8Bytes(const QString& text) {
    // Each UTF-8 byte is read as one CP1250 character, so "Č", the bytes C4 8C, becomes the two
    // characters "ÄŚ". The import has to undo this, as the expected lines show plain Croatian
    // letters.
    return fromCp1250(text.toUtf8());
}

void writePelma(const QString& path, bool headed) {
    Sheet sheet{.name = "List1"};
    if (headed)
        sheet.rows << sheetRow({"tarifa", "kol", "mjera", "tezina", "euro", "naziv", "sifra_hr", "zemlja"});
    // The "euro" column is the amount of the whole line: 10 pieces with 45.9 are listed as 45,90.
    // The country is a number; 040 is read as AT, and 999, which belongs to no country, is listed
    // as 99.
    sheet.rows << sheetRow({"73181595", Value(10_d), "11", Value(2.5_d), Value(45.9_d),
                            asUtf8Bytes("Vijak šesterokutni, čelik"), "PM-10", "040"})
               << sheetRow({"39235090", Value(4_d), "11", Value(1_d), Value(12_d), asUtf8Bytes("Čep"), "PM-11", "999"});
    writeFile(path, toWorkbook(sheet));
}

void writeDbfLines(const QString& path) {
    // The column names come from the buffer table itself, so the file follows a change of that
    // layout.
    const CurImpBuff& b = curimpbuff;
    // A field that the office's layout lacks is passed over.
    std::vector<ColumnSpec> columns = curimpbuff.columnSpecs();
    columns.push_back(ColumnSpec{"napomena", ColumnType::Text, 10});
    // The two records cover both ways to an amount. The first has an amount of 0, so it becomes 3
    // × 12.5 = 37.50; the second has 10, which wins over its price of 99. The second also lacks
    // weight and origin, and is listed with 0,000 and a blank.
    writeDbf(path, columns,
             {Record{{b.tarbroj.name, "73181595"},
                     {b.kolicina.name, 3_d},
                     {b.cijena.name, 12.5_d},
                     {b.iznos.name, 0_d},
                     {b.tezina.name, 1.2_d},
                     {b.naziv.name, "Vijak šesterokutni"},
                     {b.sifra.name, "DB-1"},
                     {b.zempod.name, "DEU"},
                     {"napomena", "x"}},
              Record{{b.tarbroj.name, "39235090"},
                     {b.iznos.name, 10_d},
                     {b.cijena.name, 99_d},
                     {b.naziv.name, "Čepovi"},
                     {b.sifra.name, "DB-2"}}});
}

// One line format with a sample file. The expected lines are kept beside the writer, so a change
// to a file's contents has to be matched in the same entry.
struct Case {
    // The entry to choose in the wizard's "dataformat", so it must match the text offered there
    // exactly.
    QString label;
    QString file;
    std::function<void(const QString&)> write;
    QStringList lines; ///< code|description|amount|mass|origin of each added line, as the list shows them
};

// The list is built at the first call and shared. Another test takes its entries 0 and 3 by
// position, the comma-separated file and KORVA, so a new format belongs at the end.
const QList<Case>& lineFiles() {
    static const QList<Case> cases{
        {"Zuv CSV datoteka v1.0",
         "lines.csv",
         [](const QString& path) {
             // Always a heading first; then a line whose commodity code reads as 0 is still a line.
             writeFile(path, toCp1250(QString("tarbroj,kolicina,mjera,tezina,cijena,iznos,naziv,sifra,zempod\r\n"
                                              "0,2,11,1.5,10,0,\"Vijak, šesterokutni\",CS-0,AT\r\n"
                                              "73181595,3,11,\"1,2\",\"12,50\",0,Čavao,CS-1,DEU\r\n")));
         },
         {"CS-0|Vijak, šesterokutni|20,00|1,500|AT", "CS-1|Čavao|37,50|1,200|DE"}},
        {"Zuv CSV+; datoteka v1.0",
         "data.csv",
         [](const QString& path) {
             // No heading: the first line is kept.
             writeFile(path, toCp1250(QString("73181595;3;11;1,2;12,50;0;Vijak šesterokutni;SC-1;DE\r\n"
                                              "39235090;1;11;0,5;99;10,00;Čep;SC-2;IT\r\n")));
         },
         {"SC-1|Vijak šesterokutni|37,50|1,200|DE", "SC-2|Čep|10,00|0,500|IT"}},
        {"Zuv DBF datoteka v1.0",
         "lines.dbf",
         writeDbfLines,
         {"DB-1|Vijak šesterokutni|37,50|1,200|DE", "DB-2|Čepovi|10,00|0,000|"}},
        {"KORVA",
         "korva.txt",
         [](const QString& path) {
             // In this format the comma groups thousands and the point is the decimal sign:
             // 1,234.500 × 2 = 2469, listed as 2.469,00. Grams become kilograms, 2500 giving
             // 2,500. The heading and the empty lines must not become invoice lines.
             writeFile(path, "Popis robe, zaglavlje bez tarifnog broja\r\n\r\n" +
                                 korvaLine("KV-1", "Željezna žica", "1,234.500", "2", "2500", "SI", "72172000") +
                                 "\r\n\r\n" + korvaLine("KV-2", "Čavli", "10", "0.5", "800", "AT", "73170080"));
         },
         {"KV-1|Željezna žica|2.469,00|2,500|SI", "KV-2|Čavli|5,00|0,800|AT"}},
        {"PELMA",
         "pelma.xls",
         [](const QString& path) { writePelma(path, true); },
         {"PM-10|Vijak šesterokutni, čelik|45,90|2,500|AT", "PM-11|Čep|12,00|1,000|99"}},
    };
    return cases;
}

/// Has the database refuse every insert into the table of this value of the column, as a full disk would, in the words
/// of a trigger of its own.
void refuseInserts(Database& database, const Table& table, const Text& column, const QString& value) {
    // The name is derived from the table, so a database can hold one such refusal per table; a
    // second call for the same table would meet a trigger that exists already.
    const QString name = "refuse_" + table.layoutName();
    // PostgreSQL needs a function for its trigger to call, while the other engine takes the
    // condition and the refusal in the trigger itself. Both raise the same words, "disk je pun",
    // which the tests look for in messages and in the log.
    if (database.dialect() == Dialect::PostgreSql) {
        database.execute(Sql(QString(R"(CREATE FUNCTION %1() RETURNS trigger AS $$
BEGIN
    IF NEW.%2 = '%3' THEN
        RAISE EXCEPTION 'disk je pun';
    END IF;
    RETURN NEW;
END $$ LANGUAGE plpgsql)")
                                 .arg(name, column.name, value)));
        // %1 stands twice in the text and is filled in at both places, as the trigger and its
        // function share one name.
        database.execute(Sql(QString("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                                 .arg(name, table.layoutName())));
    } else {
        // RAISE(ABORT) undoes the statement that fired the trigger and leaves the transaction
        // open, so it is up to the code under test to end it.
        database.execute(Sql(QString("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN NEW.%3 = '%4' BEGIN SELECT "
                                     "RAISE(ABORT, 'disk je pun'); END")
                                 .arg(name, table.layoutName(), column.name, value)));
    }
}

// The sample rows hold two invoices of two lines each, which is where the counts of 2 and 4 in the
// tests below come from.
struct InvoiceImport : testing::Test {
    Office office{{.rows = Rows::Sample, .edition = "MIRDAN"}};

    Screen list() { return office.open("Računi za INTRASTAT obrazac"); }
    Screen sampleEditor() { return list().select("Broj računa", "2026-0417").press("cmdedit"); }

    // Takes the wizard from the page of the file to its last page and runs the import there. The
    // wizard is given back still open. Messages that the import will show have to be announced to
    // the script before the call, because they appear while the buttons are being pressed.
    static Screen importFile(const Screen& from, const QString& format, const QString& path) {
        const Screen wizard = from.press("cmdimport");
        wizard.choose("dataformat", format).fill("datafile", path).press("pgfilecho/Cmdnext1");
        wizard.press("pgfinish/cmdImport");
        // What was read comes forward, and the keys stay here, where the operator closes the wizard next.
        EXPECT_TRUE(wizard.widget().isAncestorOf(QApplication::focusWidget()));
        return wizard;
    }

    /// The sample's invoice R-1183/26 as exported, and a second one of the same lines as R-1183/26-B, in one file.
    void writeTwoInvoices(const QString& path) {
        // The answer for the file dialog is laid ready first, since the dialog opens within the
        // press of the export button.
        script().chooseFile("R-1183.xml");
        list().select("Broj računa", "R-1183/26").press("cmdexpxml");
        QByteArray file = readFile("R-1183.xml");
        const qsizetype body = file.indexOf("<invoice>");
        // The position just behind the closing tag. The exported file holds one invoice, so the
        // first opening and the last closing tag enclose exactly that one.
        const qsizetype bodyEnd = file.lastIndexOf("</invoice>") + qsizetype(strlen("</invoice>"));
        QByteArray copy = file.mid(body, bodyEnd - body);
        // Every occurrence of the number inside the copy is changed, so the two invoices differ in
        // their number alone. The copy goes in behind the first, still inside the enclosing
        // element, and the file stays well formed.
        copy.replace("R-1183/26", "R-1183/26-B");
        file.insert(bodyEnd, copy);
        writeFile(path, file);
    }

    /// code|description|amount|mass|origin of the lines after the sample's two.
    static QStringList addedLines(const Screen& editor) {
        const Screen lines = editor.page("Stavke").within("lines");
        QStringList shown;
        // Starts at row 2 because the sample's invoice already has two lines and imported ones are
        // added after them.
        for (int row = 2; row < lines.rows(); ++row)
            shown << QStringList{lines.cell(row, "Šifra artikla"), lines.cell(row, "Opis robe"),
                                 lines.cell(row, "Neto iznos"), lines.cell(row, "Neto masa"),
                                 lines.cell(row, "Podrijetlo")}
                         .join('|');
        return shown;
    }
};

TEST_F(InvoiceImport, EachLineFormatAddsItsLinesToTheOpenInvoiceWhichWaitsUnsaved) {
    for (const Case& each : lineFiles()) {
        SCOPED_TRACE(each.label.toStdString());
        each.write(each.file);
        const Screen editor = sampleEditor();
        importFile(editor, each.label, each.file);
        EXPECT_EQ(addedLines(editor), each.lines);
        EXPECT_EQ(script().standing, QString("Pročitano računa: 1, stavaka: %1").arg(each.lines.size()));
        EXPECT_EQ(editor.page("Osnovno").text("totalnumitems"), QString::number(2 + each.lines.size()));
        // Four are the sample's own lines, so the import has changed the editor and not the table.
        EXPECT_EQ(select(instinvitem).rows(db()).size(), 4) << "nothing is stored before the save";
        EXPECT_TRUE(editor.caption().startsWith("*")) << "the invoice waits for its save";
        // Takes the added lines back, so the next format starts again from an invoice of two
        // lines.
        editor.press("cmdrevert");
    }
}

TEST_F(InvoiceImport, AFileThatCannotBeReadSaysSoAndAddsNothing) {
    writeFile("broken.csv", "\"73181595,not closed\r\n");
    writeFile("broken.xls", "not a workbook");
    writeFile("broken.dbf", "\x03\x7e");
    writeFile("broken.xml", "<items><item>");
    // The unclosed quote has to stop both separated formats, and the other files are cut short or
    // of another kind. "missing.txt" is not written at all, which covers a file that is not there.
    const QList<std::pair<QString, QString>> broken{{"Zuv CSV datoteka v1.0", "broken.csv"},
                                                    {"Zuv CSV+; datoteka v1.0", "broken.csv"},
                                                    {"Zuv DBF datoteka v1.0", "broken.dbf"},
                                                    {"KORVA", "missing.txt"},
                                                    {"PELMA", "broken.xls"},
                                                    {"Zuv XML datoteka v1.0", "broken.xml"},
                                                    {"IR001", "broken.xml"}};
    const Screen editor = sampleEditor();
    for (const auto& [format, file] : broken) {
        SCOPED_TRACE(format.toStdString());
        expectLoggedError("");
        script().expectMessage("Učitavanje nije uspjelo");
        importFile(editor, format, file);
        // The two lines of the sample and a caption without a star show that a failed reading
        // leaves the open invoice as it was, with nothing waiting to be saved.
        EXPECT_EQ(editor.page("Stavke").within("lines").rows(), 2);
        EXPECT_FALSE(editor.caption().startsWith("*"));
    }
}

TEST_F(InvoiceImport, TheLinesPageLeadsOnToTheImportOrBackAndCancelCloses) {
    // The wizard is made directly and not from a list, so that the task SHOWITEMS can bring up the
    // page of lines without a file being read first.
    const Component wizard = doCompFactory("import", "factory", "instinvoice");
    wizard->show();
    wizard->execTask("SHOWITEMS");
    const Screen shown = office.window("Učitavanje računa");
    EXPECT_TRUE(shown.shows("pgitemcho/grid1"));
    shown.press("pgitemcho/Cmdnext1");
    EXPECT_TRUE(shown.shows("pgfinish/cmdImport"));
    // The press before has led to the last page. The task brings the lines back, so that the way
    // back to the page of the file can be tried as well.
    wizard->execTask("SHOWITEMS");
    shown.press("pgitemcho/Odaberi");
    EXPECT_TRUE(shown.shows("pgfilecho/dataformat"));
    shown.press("pgfilecho/Cmdcancel1");
    office.waitUntil([&] { return !shown.isOpen(); });
}

TEST_F(InvoiceImport, OdabirAsksForAFileOfTheFormatInTheWizardsWords) {
    const QString words = "Odabir datoteke|Odaberite datoteku s podacima|Odaberi|";
    // The last part of each request is the file's extension. It is empty as long as no format is
    // chosen and becomes "xml" with the XML format.
    EXPECT_EQ(formatFileRequests(list().press("cmdimport"), "dataformat", {"", "Zuv XML datoteka v1.0"}),
              QStringList({words, words + "xml"}));
}

TEST_F(InvoiceImport, FromTheListTheLineFormatsImportNothingAndSaySo) {
    // Entry 0 is the comma-separated format and entry 3 is KORVA. Both hold lines without an
    // invoice head, so they need an open invoice to go into, which the list does not offer.
    lineFiles()[0].write("lines.csv");
    lineFiles()[3].write("korva.txt");
    for (const auto& [format, file] :
         QList<std::pair<QString, QString>>{{"Zuv CSV datoteka v1.0", "lines.csv"}, {"KORVA", "korva.txt"}}) {
        script().expectMessage("ništa nije učitano");
        importFile(list(), format, file);
    }
    EXPECT_EQ(select(instinvhead).rows(db()).size(), 2);
}

TEST_F(InvoiceImport, AnXmlFileFromTheListOpensEachInvoiceSavedInItsOwnEditor) {
    writeTwoInvoices("two.xml");
    const Screen shown = list();
    importFile(shown, "Zuv XML datoteka v1.0", "two.xml");
    EXPECT_EQ(script().standing, "Pročitano računa: 2, stavaka: 4");
    QStringList numbers;
    for (const Record& head : select(instinvhead).orderBy(instinvhead.uq_id).rows(db()))
        numbers << head[instinvhead.docrefnum];
    // Two invoices of the sample and two of the file. An XML import does not refuse a number that
    // is stored already, so R-1183/26 now stands twice.
    EXPECT_THAT(numbers, ElementsAre("2026-0417", "R-1183/26", "R-1183/26", "R-1183/26-B"));
    EXPECT_EQ(shown.rows(), 4) << "the list follows each save";
    // The sample's 4 lines and 2 for each of the two imported invoices.
    EXPECT_EQ(select(instinvitem).rows(db()).size(), 8);

    // The file holds no addresses: the register gives them again, to the foreign customer by its EORI.
    const Record imported = select(instinvhead).where(equals(instinvhead.docrefnum, "R-1183/26-B")).first(db()).value();
    const Trader& customer = instinvhead.customer;
    EXPECT_EQ(imported[customer.tin], "IT1368871838");
    EXPECT_EQ(imported[customer.city], "Udine");
    EXPECT_EQ(imported[customer.ctycode], "IT");
    EXPECT_EQ(imported[instinvhead.issuer.city], "Split");
}

// An invoice of the file that the database refuses is named with why, and the others are stored.
TEST_F(InvoiceImport, AnInvoiceOfAnXmlFileThatTheDatabaseRefusesIsNamedWithWhy) {
    writeTwoInvoices("two.xml");
    // The refusal concerns the second invoice's number alone, so the first one of the same file
    // can still be stored.
    refuseInserts(db(), instinvhead, instinvhead.docrefnum, "R-1183/26-B");
    expectLoggedError("disk je pun");
    // Two messages are expected in this order: the failed save speaks first, and the import then
    // sums up which invoices were not stored.
    script().expectMessage("Podaci nisu snimljeni.");
    script().expectMessage("Nisu snimljeni računi:\nR-1183/26-B: Podaci nisu snimljeni. ");
    importFile(list(), "Zuv XML datoteka v1.0", "two.xml");
    EXPECT_THAT(script().asked.last().text, Holds("disk je pun"));
    // The sample's own invoice and the one imported from the file under the same number.
    EXPECT_EQ(select(instinvhead).where(equals(instinvhead.docrefnum, "R-1183/26")).count(db()), 2);
}

/// A row of the retailer's workbook: tariff, article, description, supplier, countries, quantity, weight, value,
/// currency, the supplier's invoice number and the delivery and processing dates.
QList<Value> receipt(const QString& article, const QString& supplier, Decimal quantity, Decimal weight, Decimal value,
                     const QString& number, const Value& delivered, const Value& processed) {
    // The order of the cells is the retailer's order of columns, so a cell moved or left out would
    // shift all that follow. What the parameters do not give is the same in every row. The dates
    // are passed as Value, so that a test can hand in a date, a day number or plain text.
    return {"73181595",
            article,
            "Vijak šesterokutni",
            "",
            supplier,
            "Kovinar d.o.o.",
            "SI",
            "SI",
            Value(quantity),
            Value(weight),
            Value(value),
            "EUR",
            "ZG1",
            "N-1",
            "OTP-1",
            "10",
            number,
            "J-1",
            delivered,
            processed};
}

Value dayNumber(const QDate& day) {
    // A date as a workbook may hold it, as a count of days in which 1 January 1900 is 0: 2 March
    // 2026 becomes 46081.
    return Value(Decimal(QDate(1900, 1, 1).daysTo(day)));
}

TEST_F(InvoiceImport, TheCustomerIsAPartyOfTheRegisterWhoseTypeFreesOrLocksItsFields) {
    const Screen wizard = list().press("cmdimport");
    EXPECT_EQ(wizard.entries("customertype"), QStringList({"Domaći", "Strani", "Razni", "Sl. unos"}));
    EXPECT_FALSE(wizard.shows("customerid"));

    // The type is filled before the name, because it decides which parties the name is looked up
    // among. The address and the tax number then come from the register without being typed.
    wizard.fill({{"customertype", "Domaći"}, {"customername", "Alatnica Brezje d.o.o."}});
    EXPECT_EQ(wizard.text("customerstrandnum"), "Obrtnička 9");
    EXPECT_EQ(wizard.text("customercity"), "Čakovec");
    EXPECT_EQ(wizard.text("customerctycode"), "HR");
    EXPECT_EQ(wizard.text("customertin"), "HR26613186096");
    EXPECT_FALSE(wizard.enabled("customercity")) << "a partner of the register is not retyped";
    EXPECT_EQ(wizard.control<TextField>("customerid").value(), "Alatnica_Brezje_d.o.o.");

    // Another type clears the name and what the register had filled in, and locks the name again,
    // but it does not touch the id of the party chosen before.
    wizard.choose("customertype", "Razni");
    EXPECT_EQ(wizard.text("customername"), "");
    EXPECT_EQ(wizard.text("customertin"), "");
    EXPECT_FALSE(wizard.enabled("customername"));
    EXPECT_EQ(wizard.control<TextField>("customerid").value(), "Alatnica_Brezje_d.o.o.") << "the id stays";
}

TEST_F(InvoiceImport, ARetailersReceiptsBecomeInvoicesAndCorrectionsOnceForTheChosenCustomer) {
    insertRow(db(), catalogue, {{catalogue.sifra, "TRG"}, {catalogue.opis, "Trgovina Brezje"}});
    // S1 is stored as this customer's code before the import, so of the two suppliers in the
    // workbook S2 alone may be offered as new.
    insertRow(db(), b2bpartners,
              {{b2bpartners.ownerid, "Alatnica_Brezje_d.o.o."},
               {b2bpartners.partnercode, "S1"},
               {b2bpartners.partnername, "Kovinar d.o.o."},
               {b2bpartners.partnertin, "SI51234567"},
               {b2bpartners.partnerctycode, "SI"}});
    // Another firm's invoice of the same number and dates is not this customer's.
    insertRow(db(), instinvhead,
              {{instinvhead.docrefnum, "UR-200"},
               {instinvhead.customer.id, "Agrovita_d.o.o."},
               {instinvhead.docdate, QDate(2026, 3, 3)},
               {instinvhead.purchdate, QDate(2026, 3, 4)}});
    const QDate delivered(2026, 3, 2);
    // A document is made up of the rows that share number, delivery date and processing date. The
    // rows below therefore give UR-100 processed on 5 March, UR-200, and UR-100 processed again on
    // 20 March. UR-300 has no readable delivery date and becomes no document.
    Sheet sheet{.name = "Primitci"};
    sheet.rows << QList<Value>{"Tarifa", "Artikl", "Opis", "", "Dobavljač"}
               << receipt("A1", "S1", 10_d, 5_d, 100_d, "UR-100", dayNumber(delivered), dayNumber({2026, 3, 5}))
               << receipt("A2", "S2", 1_d, 1_d, 20_d, "UR-100", dayNumber(delivered), dayNumber({2026, 3, 5}))
               << receipt("A1", "S1", 2_d, 1_d, 20_d, "UR-200", QDate(2026, 3, 3), QDate(2026, 3, 4))
               << receipt("A9", "S1", 1_d, 1_d, 1_d, "UR-300", "nije datum", dayNumber(delivered))
               // Processed again with one quantity changed: a correction.
               << receipt("A1", "S1", 12_d, 6_d, 120_d, "UR-100", dayNumber(delivered), dayNumber({2026, 3, 20}))
               << receipt("A2", "S2", 1_d, 1_d, 20_d, "UR-100", dayNumber(delivered), dayNumber({2026, 3, 20}));
    writeFile("primitci.xls", toWorkbook(sheet));

    const Screen shown = list();
    const Screen wizard = shown.press("cmdimport");
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "primitci.xls"}, {"customername", "Alatnica Brezje d.o.o."}})
        .choose("catalogue", "Trgovina Brezje")
        .press("pgfilecho/Cmdnext1");
    const Screen documents = wizard.within("grid1");
    // Listed by number, not in the order of the sheet, where UR-200 stands before the second
    // UR-100. The later processing of the same delivery is the correction, K.
    EXPECT_EQ(documents.column("Broj rn."), QStringList({"UR-100", "UR-100", "UR-200"}));
    EXPECT_EQ(documents.column("Vrsta"), QStringList({"R", "K", "R"}));

    EXPECT_TRUE(wizard.control("pginvcho/cmdnewissuers").toolTip().startsWith("Novi dobavljači"));
    EXPECT_TRUE(wizard.control("pginvcho/cmdnewarticles").toolTip().startsWith("Novi artikli"));
    // A supplier code on a later line of a document is listed too, and saving twice stores it once.
    const Screen partners = wizard.press("pginvcho/cmdnewissuers");
    EXPECT_EQ(partners.within("grid1").column("Šifra (obveznik)"), QStringList({"S2"}));
    partners.press("Cmdsave1").press("Cmdsave1");
    EXPECT_EQ(select(b2bpartners).where(equals(b2bpartners.partnercode, "S2")).rows(db()).size(), 1);
    const Screen newArticles = wizard.press("pginvcho/cmdnewarticles");
    // A9 is missing because its only row is the one without a readable date: a row that makes no
    // document offers no codes either.
    EXPECT_EQ(newArticles.within("grid1").column("Šifra"), QStringList({"A1", "A2"}));
    script().chooseFile("novi_artikli.xml");
    newArticles.press("Cmdexport1");
    // Counts the elements directly below the root of the exported file, one for each of the two
    // new articles.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "count(/*/*)", "novi_artikli.xml"}).trimmed(), "2");

    wizard.press("pginvcho/Cmdnext1");
    EXPECT_THAT(script().standing, Holds("Pročitano računa: 3, stavaka: "));
    // Limited to the chosen customer, so the other firm's UR-200 inserted above is not counted.
    // The order by uq_id is the order of storing, which puts the receipt before its correction.
    const auto stored = [](const QString& number) {
        return select(instinvhead)
            .where(equals(instinvhead.docrefnum, number) && equals(instinvhead.customer.id, "Alatnica_Brezje_d.o.o."))
            .orderBy(instinvhead.uq_id)
            .rows(db());
    };
    const QList<Record> first = stored("UR-100");
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0][instinvhead.customer.tin], "HR26613186096") << "the OIB where there is no EORI";
    EXPECT_EQ(first[0][instinvhead.issuer.name], "Kovinar d.o.o.");
    EXPECT_EQ(first[0][instinvhead.catalogueid], "TRG");
    EXPECT_EQ(first[0][instinvhead.totalnumitems], 2_d);
    const Record correction = first[1];
    EXPECT_EQ(correction[instinvhead.doctype], "K");
    // The correction takes back the old line and adds the new one: -5 + 6 = 1 kg, and -100 + 120 =
    // 20 in value.
    EXPECT_EQ(correction[instinvhead.totalnettomass], 1_d) << "5 kg reversed, 6 kg added";
    EXPECT_EQ(correction[instinvhead.totalnettoamount], 20_d);
    QStringList lines;
    for (const Record& line : select(instinvitem)
                                  .where(equals(instinvitem.puq_id, correction[instinvhead.uq_id]))
                                  .orderBy(instinvitem.itemnum)
                                  .rows(db()))
        lines << QString("%1|%2|%3")
                     .arg(line[instinvitem.goodscode], line[instinvitem.goodsquantity].toString(0),
                          line[instinvitem.amount].toString(0));
    // A2 was processed again unchanged, so the correction has no line for it; the changed A1 gives
    // the pair of -10 and 12 pieces.
    EXPECT_THAT(lines, ElementsAre("A1|-10|-100", "A1|12|120"));
    EXPECT_EQ(stored("UR-200").size(), 1);
    EXPECT_EQ(shown.rows(), select(instinvhead).count(db())) << "the list shows what was stored";

    // The same workbook again stores nothing.
    const int invoices = select(instinvhead).rows(db()).size();
    // Goes back to the page of the file, reads the same workbook again and asks for it to be
    // stored. The documents are recognised as stored, so no invoice is added and the totals are 0.
    wizard.press("pginvcho/Odaberi").press("pgfilecho/Cmdnext1").press("pginvcho/Cmdnext1");
    EXPECT_EQ(select(instinvhead).rows(db()).size(), invoices);
    EXPECT_EQ(script().standing, "Pročitano računa: 0, stavaka: 0");
}

TEST_F(InvoiceImport, TheChoicePageListsTheFileInvoicesUntilARetailersWorkbookIsReadAndThenItsDocuments) {
    Sheet sheet{.name = "Primitci"};
    sheet.rows << receipt("A1", "S1", 10_d, 5_d, 100_d, "UR-100", QDate(2026, 3, 2), QDate(2026, 3, 5));
    writeFile("primitci.xls", toWorkbook(sheet));
    const Screen wizard = list().press("cmdimport");
    // The first file named does not exist. The wizard still goes on to the page of choice, which
    // keeps the columns for invoices of a file and stays empty.
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "nema.xls"}, {"customername", "Alatnica Brezje d.o.o."}})
        .press("pgfilecho/Cmdnext1");
    const Screen choice = wizard.within("pginvcho/grid1");
    EXPECT_TRUE(wizard.shows("pginvcho/grid1"));
    EXPECT_EQ(choice.headers(), QStringList({" ", "Broj", "Datum", "Izdavatelj", "Kupac"}));
    EXPECT_EQ(choice.rows(), 0);

    // Now the workbook is there, and the same grid changes its columns to those of the retailer's
    // documents.
    wizard.press("pginvcho/Odaberi").fill("datafile", "primitci.xls").press("pgfilecho/Cmdnext1");
    EXPECT_EQ(choice.headers(), QStringList({" ", "Uvezen", "Vrsta", "Broj rn.", "Isporučeno", "Obrađeno", "Stavaka",
                                             "Neto masa", "Iznos"}));
    EXPECT_EQ(choice.column("Broj rn."), QStringList({"UR-100"}));
    EXPECT_EQ(choice.cell(0, "Neto masa"), "5,000");
}

TEST_F(InvoiceImport, ASecondWorkbookReadInTheSameWizardListsItsNewCodesBesideTheFirstsInTheOpenLists) {
    // Writes a workbook with a single receipt. The article is part of the invoice number, so the
    // two workbooks hold different documents.
    const auto write = [](const QString& path, const QString& article, const QString& supplier) {
        Sheet sheet{.name = "Primitci"};
        sheet.rows << receipt(article, supplier, 1_d, 1_d, 10_d, "UR-" + article, QDate(2026, 3, 2), QDate(2026, 3, 5));
        writeFile(path, toWorkbook(sheet));
    };
    write("prvi.xls", "A1", "S2");
    write("drugi.xls", "A3", "S3");
    const Screen wizard = list().press("cmdimport");
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "prvi.xls"}, {"customername", "Alatnica Brezje d.o.o."}})
        .press("pgfilecho/Cmdnext1");
    const Screen partners = wizard.press("pginvcho/cmdnewissuers");
    // Typed before the second workbook is read and not saved, so the later checks can tell whether
    // reading again overwrites it.
    partners.within("grid1").select(0).fillCell("Naziv", "Kovina d.o.o.");
    const Screen articles = wizard.press("pginvcho/cmdnewarticles");
    ASSERT_EQ(articles.within("grid1").column("Šifra"), QStringList({"A1"}));

    // Both lists stay open while the second workbook is read, show at once what it found, and keep it through what is
    // typed into them before they are asked for again.
    wizard.press("pginvcho/Odaberi").fill("datafile", "drugi.xls").press("pgfilecho/Cmdnext1");
    EXPECT_EQ(partners.within("grid1").column("Šifra (obveznik)"), QStringList({"S2", "S3"}));
    partners.within("grid1").select(0).fillCell("Mjesto", "Celje");
    // The code of the article itself is changed. The list must not add A1 as a new row when it is
    // asked for again, and it is expected to show A1-1 and A3.
    articles.within("grid1").select(0).fillCell("Šifra", "A1-1");
    wizard.press("pginvcho/cmdnewissuers");
    EXPECT_EQ(partners.within("grid1").column("Šifra (obveznik)"), QStringList({"S2", "S3"}));
    // The name in the second row was not typed: it is the supplier's name from the second
    // workbook.
    EXPECT_EQ(partners.within("grid1").column("Naziv"), QStringList({"Kovina d.o.o.", "Kovinar d.o.o."}))
        << "what was typed into the first read's row stays";
    EXPECT_EQ(partners.within("grid1").column("Mjesto"), QStringList({"Celje", ""}));
    wizard.press("pginvcho/cmdnewarticles");
    EXPECT_EQ(articles.within("grid1").column("Šifra"), QStringList({"A1-1", "A3"}));

    partners.press("Cmdsave1");
    // The row that the second reading added to the open list is saved from there like one of the
    // first reading.
    EXPECT_EQ(select(b2bpartners).where(equals(b2bpartners.partnercode, "S3")).rows(db()).size(), 1);
}

TEST_F(InvoiceImport, ARetailersWorkbookThatDeclaresMoreCellsThanAReaderTakesIsRefusedBeforeItsCellsAreRead) {
    // 41,016 rows × 256 columns are 10,500,096 cells, above the limit of 1,600,000 that the
    // message names.
    writeFile("primitci.xls", workbookDeclaring(41'016, 256));
    // The file stays below 100,000 bytes, so its size on disk gives no hint. The refusal has to
    // come from the dimensions the sheet declares.
    ASSERT_LT(QFileInfo("primitci.xls").size(), 100'000);
    const Screen wizard = list().press("cmdimport");
    expectLoggedError("10.500.096 ćelija");
    script().expectMessage("Učitavanje nije uspjelo:\nprimitci.xls: Tablica ima 10.500.096 ćelija, a tablica koja se "
                           "ovdje čita najviše 1.600.000");
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "primitci.xls"}, {"customername", "Alatnica Brezje d.o.o."}})
        .press("pgfilecho/Cmdnext1");
    EXPECT_EQ(wizard.within("grid1").rows(), 0);
}

/// The retailer's workbook "primitci.xls" of this sheet, read by the wizard of the list for Alatnica Brezje d.o.o.
Screen readReceipts(Office& office, const Sheet& sheet) {
    // Expects an office with the sample rows, since the customer is looked up by name. The wizard
    // is left on the page that lists the workbook's documents, where nothing has been stored yet.
    writeFile("primitci.xls", toWorkbook(sheet));
    const Screen wizard = office.open("Računi za INTRASTAT obrazac").press("cmdimport");
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "primitci.xls"}, {"customername", "Alatnica Brezje d.o.o."}})
        .press("pgfilecho/Cmdnext1");
    return wizard;
}

/// Presses the button, which tells one message and no other, and gives the message.
QString toldOnce(const Screen& screen, const QString& button) {
    // The count before the press tells new messages from those of earlier steps. If no message
    // came, the expectation has already failed and an empty text is given back, so that the caller
    // does not read an old message as the new one.
    const qsizetype askedBefore = script().asked.size();
    screen.press(button);
    EXPECT_EQ(script().asked.size(), askedBefore + 1) << "one message, and no other";
    return script().asked.size() > askedBefore ? script().asked.last().text : QString();
}

using NewPartners = BothEngines;
ON_BOTH_ENGINES(NewPartners);

// Each code is stored on its own: the one whose insert the server ends is stored again, the one that is refused is
// named with why, and the others are stored all the same.
TEST_P(NewPartners, ACodeThatIsNotStoredIsNamedWithWhyAndTheOthersAreStored) {
    Office office{{.rows = Rows::Sample, .location = location(), .edition = "MIRDAN"}};
    Sheet sheet{.name = "Primitci"};
    // One document for each supplier. None of the three codes is registered for this customer, so
    // all of them are offered as new.
    for (const QString supplier : {"S2", "S3", "S4"})
        sheet.rows << receipt("A1", supplier, 1_d, 1_d, 10_d, "UR-" + supplier, QDate(2026, 3, 2), QDate(2026, 3, 5));
    const Screen wizard = readReceipts(office, sheet);
    const Screen partners = wizard.press("pginvcho/cmdnewissuers");
    ASSERT_EQ(partners.within("grid1").column("Šifra (obveznik)"), QStringList({"S2", "S3", "S4"}));

    // The trigger is set up over a connection of its own, beside the one the office stores with.
    const std::unique_ptr<Database> second = open();
    refuseInserts(*second, b2bpartners, b2bpartners.partnercode, "S3");
    // Optional because a statement can be ended from outside on a server alone. It is declared
    // after the connection it uses and so is destroyed before it.
    std::optional<ServerEnds> ending;
    if (onServer())
        ending.emplace(*second, "b2bpartners", Ending{.operation = "INSERT", .condition = "NEW.partnercode = 'S2'"});
    expectLoggedError("disk je pun");
    script().expectMessage("Nisu snimljene šifre dobavljača:\nS3: Podaci nisu snimljeni. disk je pun");
    EXPECT_THAT(toldOnce(partners, "Cmdsave1"), Holds("disk je pun"));
    // One ending shows that S2 was really interrupted; its presence among the stored codes below
    // shows that the insert was done again.
    if (ending) {
        EXPECT_EQ(ending->ended(), 1);
    }
    QStringList stored;
    for (const Record& row : select(b2bpartners).orderBy(b2bpartners.partnercode).rows(db()))
        stored << row[b2bpartners.partnercode];
    // S3 was refused between the other two, and S4 after it was stored all the same.
    EXPECT_EQ(stored, QStringList({"S2", "S4"}));
    EXPECT_EQ(partners.within("grid1").column("Šifra (obveznik)"), QStringList({"S2", "S3", "S4"}))
        << "the list keeps every row, to be saved again";
}

// Two workstations that store the same new article, or the same supplier's code, at once store it once: the second
// waits for the first's hold on it, and then finds what the first stored.
TEST_P(NewPartners, TwoWorkstationsStoringTheSameNewCodeOrArticleAtOnceStoreItOnce) {
    Office office{{.location = location(), .edition = "MIRDAN"}};
    Customs customs(office);
    // The same storing in two forms: `job` tells the other workstation what to store, and `store`
    // does it here. Both must name the same article or code, or the two would not wait for each
    // other.
    struct Case {
        const char* name;
        QStringList job;
        std::function<bool()> store;
        std::function<qsizetype()> count;
    };
    const Case cases[] = {
        {"an article",
         {"teach", "DP-77", "Plastika Vrbovec d.o.o."},
         [] {
             return updateArticleData(
                 {{"goodscode", "DP-77"}, {"suppliername", "Plastika Vrbovec d.o.o."}, {"goodsdesc", "Kutije"}});
         },
         [] { return select(articles).where(equals(articles.articlecode, "DP-77")).rows(db()).size(); }},
        {"a supplier's code",
         {"supplier-code", "1", "S9"},
         [] {
             // The row gets a fresh cguid at each call, so the rows of two workstations are the
             // same by owner and partner code and not by that value.
             return dbPutObjByObjId("b2bpartners", {}, {{"ownerid", "1"}, {"partnercode", "S9"}, {"cguid", getGuid()}})
                 .saved;
         },
         [] { return select(b2bpartners).where(equals(b2bpartners.partnercode, "S9")).rows(db()).size(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Workstation other(office, each.job);
        // The other workstation has to be up before the transaction begins, so that what it waits
        // for later is the hold on the row and not its own start.
        other.runUntil([&] { return !other.reported("ready").isEmpty(); });
        {
            // The order matters: store here without a commit, let the other one go with a line of
            // input, wait until it is held up by this transaction, then commit. An earlier commit
            // would let the two run one after the other and prove nothing.
            Transaction transaction(db());
            ASSERT_TRUE(each.store());
            other.write("\n");
            ASSERT_TRUE(other.runUntilItWaitsForUs()) << other.log();
            transaction.commit();
        }
        // Finished after the commit, because until then the other workstation is still waiting for
        // the hold to be released.
        ASSERT_TRUE(other.finish()) << other.log();
        EXPECT_EQ(each.count(), 1);
    }
}

struct GoodsReceipts : BothEngines {};
ON_BOTH_ENGINES(GoodsReceipts);

TEST_P(GoodsReceipts, TwoWorkstationsImportingOneWorkbookStoreEachDocumentOnce) {
    Office office{{.location = location(), .edition = "MIRDAN"}};
    const Value delivered = dayNumber({2026, 3, 2});
    Sheet sheet{.name = "Primitci"};
    sheet.rows << receipt("A1", "S1", 10_d, 5_d, 100_d, "UR-100", delivered, dayNumber({2026, 3, 5}))
               << receipt("A1", "S1", 12_d, 6_d, 120_d, "UR-100", delivered, dayNumber({2026, 3, 20}));
    writeFile("primitci.xls", toWorkbook(sheet));
    // Both have listed the documents before either stores them.
    GoodsReceiptImport first("Alatnica_Brezje_d.o.o.", ""), second("Alatnica_Brezje_d.o.o.", "");
    // Each import reads the file for itself and has its own list of documents, as two workstations
    // would. The second list is therefore out of date by the time it is stored.
    first.read("primitci.xls");
    second.read("primitci.xls");
    // Kept in variables because store() marks the documents in the list it is given, which the
    // loop below reads.
    QList<Record> firstDocuments = first.documents(), secondDocuments = second.documents();
    EXPECT_EQ(first.store(firstDocuments).lines(), QStringList());
    // Finding the documents stored already is no failure, so there is nothing to name. They are
    // marked as imported, just like those an import has stored itself.
    EXPECT_EQ(second.store(secondDocuments).lines(), QStringList());
    for (const Record& document : secondDocuments)
        EXPECT_TRUE(document[curimptrold2.imported]) << "found stored";
    QStringList stored;
    for (const Record& head : select(instinvhead).orderBy(instinvhead.uq_id).rows(db()))
        stored << head[instinvhead.docrefnum] + ' ' + head[instinvhead.doctype];
    // By uq_id, in the order of storing: the receipt comes before the correction that refers to
    // it.
    EXPECT_EQ(stored, QStringList({"UR-100 R", "UR-100 K"}));
}

// A document that the database refuses is named with why, in the words of what refused it, and the next is stored.
TEST_P(GoodsReceipts, ADocumentThatTheDatabaseRefusesIsNamedWithWhyAndTheNextIsStored) {
    Office office{{.rows = Rows::Sample, .location = location(), .edition = "MIRDAN"}};
    Sheet sheet{.name = "Primitci"};
    sheet.rows << receipt("A1", "S1", 10_d, 5_d, 100_d, "UR-100", dayNumber({2026, 3, 2}), dayNumber({2026, 3, 5}))
               << receipt("A2", "S1", 2_d, 1_d, 20_d, "UR-200", dayNumber({2026, 3, 3}), dayNumber({2026, 3, 4}));
    const Screen wizard = readReceipts(office, sheet);
    const std::unique_ptr<Database> second = open();
    refuseInserts(*second, instinvhead, instinvhead.docrefnum, "UR-100");
    expectLoggedError("disk je pun");
    script().expectMessage("Nisu snimljeni računi:\nUR-100: ");
    const QString told = toldOnce(wizard, "pginvcho/Cmdnext1");
    EXPECT_THAT(told, Holds("disk je pun"));
    // UR-200 was stored, so the message must not name it among the failures.
    EXPECT_FALSE(told.contains("UR-200"));
    QStringList stored;
    for (const Record& head : select(instinvhead)
                                  .where(equals(instinvhead.customer.id, "Alatnica_Brezje_d.o.o."))
                                  .orderBy(instinvhead.uq_id)
                                  .rows(db()))
        stored << head[instinvhead.docrefnum];
    EXPECT_EQ(stored, QStringList({"UR-200"}));
    EXPECT_EQ(wizard.within("grid1").column("Uvezen"), QStringList({"Ne", "Da"}))
        << "the refused one is left to be stored";
}

// Each document is a step of its own: where the server ends the first document's save, at its statement or at its
// commit, it is stored once done again, and where it never stands it is named, and the next one is stored all the same.
TEST_P(GoodsReceipts, ADocumentThatTheServerEndsIsDoneAgainOrNamedAndTheNextIsStored) {
    // The test needs another session that can end a running statement, so it runs on the server
    // engine alone.
    if (!onServer())
        GTEST_SKIP() << "only a server ends a statement for another";
    Office office{{.location = location(), .edition = "MIRDAN"}};
    Sheet sheet{.name = "Primitci"};
    sheet.rows << receipt("A1", "S1", 10_d, 5_d, 100_d, "UR-100", dayNumber({2026, 3, 2}), dayNumber({2026, 3, 5}))
               << receipt("A2", "S1", 2_d, 1_d, 20_d, "UR-200", dayNumber({2026, 3, 3}), dayNumber({2026, 3, 4}));
    writeFile("primitci.xls", toWorkbook(sheet));
    const QString endedWords =
        "Poslužitelj baze podataka prekinuo je posao jer su drugi korisnici u isto vrijeme radili "
        "s istim podacima. Ponovite ga.";
    // Two places where the save is ended, each once and at every try. Once is made good by trying
    // again, so `unstored` is empty; at every try the document is given up and named, and UR-200
    // still follows.
    const struct {
        const char* label;
        bool atCommit;
        // How many saves of UR-100 are ended. stepAttempts stands for every try there is, so none
        // is left that could succeed.
        int times;
        QStringList unstored;
        QStringList stored; ///< "number lines" of the invoices stored
    } cases[] = {
        {"at the commit, once", true, 1, {}, {"UR-100 1", "UR-200 1"}},
        {"at the commit, at every try", true, stepAttempts, {"UR-100: " + endedWords}, {"UR-200 1"}},
        {"at the statement, once", false, 1, {}, {"UR-100 1", "UR-200 1"}},
        {"at the statement, at every try", false, stepAttempts, {"UR-100: " + endedWords}, {"UR-200 1"}},
    };
    for (const auto& [label, atCommit, times, unstored, stored] : cases) {
        SCOPED_TRACE(label);
        // Each pass starts without invoices, since documents stored by the pass before would be
        // found as imported and not be saved at all. The lines go before the heads they belong to.
        deleteRows(db(), instinvitem, Sql("1 = 1"));
        deleteRows(db(), instinvhead, Sql("1 = 1"));
        GoodsReceiptImport receipts("Alatnica_Brezje_d.o.o.", "");
        receipts.read("primitci.xls");
        QList<Record> documents = receipts.documents();
        // An error is expected in the log only where every try fails; a save that succeeds when
        // done again leaves none to expect.
        if (times == stepAttempts)
            expectLoggedError("ended for another");
        {
            // SQLSTATE 40001 is the code for a serialization failure, after which a transaction
            // may be run again. The condition spares UR-200, and the block removes the disturbance
            // before the results are read.
            ServerEnds ending(db(), "instinvhead",
                              {.operation = "INSERT",
                               .times = times,
                               .sqlState = "40001",
                               .atCommit = atCommit,
                               .condition = "NEW.docrefnum = 'UR-100'"});
            EXPECT_EQ(receipts.store(documents).lines(), unstored);
            // The exact count shows that the save was tried as often as meant: once and then
            // successfully, or up to the last attempt.
            EXPECT_EQ(ending.ended(), times);
        }
        QStringList imported, heads;
        for (const Record& document : documents)
            imported << (document[curimptrold2.imported] ? "1" : "0");
        // One digit per document, in their order: "01" means that UR-100 stays open to be stored
        // later and UR-200 is done.
        EXPECT_EQ(imported.join(""), unstored.isEmpty() ? "11" : "01");
        // Each head is listed with the number of its lines. An attempt that was ended must leave
        // neither a head nor lines behind, so a stored document shows exactly 1 and the abandoned
        // one does not appear.
        for (const Record& head : select(instinvhead).orderBy(instinvhead.docrefnum).rows(db()))
            heads << QString("%1 %2").arg(
                head[instinvhead.docrefnum],
                QString::number(
                    select(instinvitem).where(equals(instinvitem.puq_id, head[instinvhead.uq_id])).count(db())));
        EXPECT_EQ(heads, stored);
    }
}

} // namespace
} // namespace vestar
