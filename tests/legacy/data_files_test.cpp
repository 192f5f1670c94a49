/*
 * Exports the tariffs of a small table to files and imports others through the buttons of a host
 * screen, with the dialogs' answers scripted before each press. Rows go from the database to the
 * cursor rates by reload, from there to a file by the export button, and from an import file to
 * the table by the import button, which also brings the cursor up to date. Import takes two
 * presses, one to choose the file and one to store its rows. Python and xmllint read exports back,
 * so that the formats are judged by other programs.
 */
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/data/data_file_buttons.h"
#include "legacy/data/data_files.h"
#include "platform/cursor/data_session.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>

namespace vestar {
namespace {

struct Tariffs : Table {
    // A second tariff with the same name is refused, which the test of a failing row relies on.
    // The body runs once the members exist, so naziv may be declared below.
    Tariffs() : Table("tarife") { addIndex({.columns = {&naziv}, .unique = true}); }
    Text sifra{this, "sifra", 8};
    Text godina{this, "godina", 4};
    Text naziv{this, "naziv", 30};
    Number stopa{this, "stopa", 6, 2};
    Date vrijedi{this, "vrijedi"};
    Logical aktivna{this, "aktivna"};
};
const Tariffs tarife;

void installTariffs(Registry& registry) {
    registry.addTables({&tarife});
}

/// The tariffs in a grid-less screen with the export button, the import file and the import button.
struct DataFilesHost : Container {
    explicit DataFilesHost(Cursor& rates)
        : Container("host"), rates(rates), exporter(&rates), importer(file, rates, store) {
        setContent(Column{exporter, file, importer});
    }
    Cursor& rates;
    // The initialiser reads the member rates, so it has to stay below it, and above importer,
    // which is built from store and file.
    WriteTarget store{.table = "tarife", .columns = rates.columns()};
    ExportButton exporter;
    ImportFileChooser file;
    ImportButton importer;
};

struct DataFiles : testing::Test {
    DataFiles() {
        // XDG_DATA_HOME names the place for a user's data, so it points into the current directory
        // until the destructor unsets it.
        qputenv("XDG_DATA_HOME", QDir::currentPath().toUtf8());
        insertRow(db(), tarife,
                  {{tarife.sifra, "A1"},
                   {tarife.godina, "2026"},
                   {tarife.naziv, "Kava, pržena"},
                   {tarife.stopa, 12.50_d},
                   {tarife.vrijedi, QDate(2026, 1, 31)},
                   {tarife.aktivna, true}});
        // Rate, date and flag are left out, so that the exports also show empty values: 0.0 and
        // None in the DBF, 0.00, blanks and F in the text.
        insertRow(db(), tarife, {{tarife.sifra, "B2"}, {tarife.godina, "2026"}, {tarife.naziv, "Čaj"}});
        reload();
        host.show();
    }
    ~DataFiles() override { qunsetenv("XDG_DATA_HOME"); }

    // Fills the cursor from the table. Values go in by position, so the query and the cursor both
    // take their columns from tarife.
    void reload() {
        rates.setBuffered(true);
        QList<QList<Value>> rows;
        for (const Record& row : select(tarife).orderBy(tarife.uq_id).rows(db()))
            rows.append(row.values());
        rates.load(rows);
    }
    // By row key, so that rows added later come last; the import test counts on that with mid(2)
    // and rows[3].
    QList<Record> stored() { return select(tarife).orderBy(tarife.uq_id).rows(db()); }

    /// A file to import, with the columns of the tariffs and `idkey` and `idtable`.
    static void writeImport(const QString& path, const QString& key, const QList<Record>& rows) {
        std::vector<ColumnSpec> columns = tarife.columnSpecs();
        columns.push_back({"idkey", ColumnType::Text, 20});
        columns.push_back({"idtable", ColumnType::Text, 20});
        QList<Record> keyed;
        for (Record row : rows)
            keyed.append(row.set("idkey", key).set("idtable", "tarife"));
        DataSession files;
        Cursor& input = files.create("tarife", columns);
        for (const Record& row : keyed)
            input.append(row);
        // The suffix picks the format, so the path must end in one that dataFileType knows, such
        // as dbf or XML.
        writeDataFile(input, path, *dataFileType(QFileInfo(path).suffix()));
    }

    // The order of these members matters: office comes up with the table, rates is made from
    // session, and host refers to rates. They go in reverse, so host is gone before its cursor.
    Office office{{.module = installTariffs}};
    DataSession session;
    Cursor& rates = session.create(tarife);
    DataFilesHost host{rates};
};

// UTF-8 mode lets letters such as Č and ž pass through whatever the locale, and trimming drops the
// newline that print adds.
QString python(const QString& program) {
    return runTool("/usr/bin/python3", {"-X", "utf8", "-c", program}).trimmed();
}

TEST_F(DataFiles, ExportsInEachFormatForOtherPrograms) {
    const QString folder = QDir::currentPath();
    // The name chosen and the name written differ for dbase_dbf, which gives a .DBF file. The XLS
    // program skips the four columns of record keys and counts 3 rows, the headings and two
    // tariffs.
    const struct {
        const char* chosen;
        const char* written;
        QString readBack;
        const char* expected;
    } cases[] = {
        {"t.dbf", "t.dbf",
         "import dbfread\nfor r in dbfread.DBF('t.dbf'): print(r['SIFRA'], r['NAZIV'], r['STOPA'], r['VRIJEDI'])",
         "A1 Kava, pržena 12.5 2026-01-31\nB2 Čaj 0.0 None"},
        {"stari.dbase_dbf", "stari.DBF",
         "import dbfread\nt = dbfread.DBF('stari.DBF')\nprint(hex(t.header.dbversion), [r['NAZIV'] for r in t])",
         "0x3 ['Kava, pržena', 'Čaj']"},
        {"t.XLS", "t.XLS",
         "import xlrd\ns = xlrd.open_workbook('t.XLS').sheet_by_index(0)\nprint(s.row_values(0)[4:7], "
         "s.row_values(1)[4:7], s.nrows)",
         "['sifra', 'godina', 'naziv'] ['A1', '2026', 'Kava, pržena'] 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        script().chooseFile(QDir(folder).filePath(c.chosen));
        Screen(&host).press("outputcomand");
        EXPECT_TRUE(QFile::exists(c.written));
        EXPECT_EQ(python(c.readBack), c.expected);
    }
    EXPECT_EQ(script().fileRequests.front().title, "Izvoz u :");

    script().chooseFile(QDir(folder).filePath("t.Xml"));
    Screen(&host).press("outputcomand");
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string((//naziv)[2])", "t.Xml"}).trimmed(), "Čaj");
    EXPECT_EQ(runTool("xmllint", {"--xpath", "count(//*[local-name()='schema'])", "t.Xml"}).trimmed(), "1");

    // Every field at its full width, without separators: the record keys, then code, year, name, rate, date, flag.
    script().chooseFile(QDir(folder).filePath("t.txt"));
    Screen(&host).press("outputcomand");
    // Each row ends with a line break, so two rows split into three pieces, the last one empty.
    const QStringList lines = fromCp1250(readFile("t.txt")).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    const QString name = QString("Kava, pržena").leftJustified(30), tea = QString("Čaj").leftJustified(30);
    // The four record keys take 11 + 32 + 11 + 32 = 86 characters. After them come 8 for the code,
    // 4 for the year, 30 for the name, 7 for the rate, 8 for the date and 1 for the flag.
    EXPECT_EQ(lines[0].mid(11 + 32 + 11 + 32), "A1      2026" + name +
                                                   "  12.50"
                                                   "20260131"
                                                   "T");
    EXPECT_EQ(lines[1].mid(11 + 32 + 11 + 32), "B2      2026" + tea +
                                                   "   0.00"
                                                   "        "
                                                   "F");
    EXPECT_EQ(rates.position(), 0);

    script().chooseFile(QDir(folder).filePath("t.csv"));
    script().answer("Pogrešan tip datoteke !", "Ok");
    Screen(&host).press("outputcomand");
    EXPECT_FALSE(QFile::exists("t.csv"));
}

TEST_F(DataFiles, TheDialogsOfferTheTypesOfDataFiles) {
    const auto filters = [](const FileRequest& request) {
        QStringList texts;
        for (const FileRequest::Filter& filter : request.filters)
            texts << filter.description + " " + filter.pattern;
        return texts.join(", ");
    };
    // Taken as proposed, the name is written as the type shown first; typed bare, it takes the type chosen beside it.
    const QString folder = exportFolder();
    script().chooseFiles({QDir(folder).filePath("export_podataka")});
    Screen(&host).press("outputcomand");
    const FileRequest asked = script().fileRequests.back();
    EXPECT_EQ(filters(asked), "DBF *.dbf;*.DBF, DBASE_DBF *.dbase_dbf;*.DBASE_DBF, XML *.xml;*.XML, XLS *.xls;*.XLS, "
                              "TXT *.txt;*.TXT");
    EXPECT_EQ(asked.filterShown, 0);
    EXPECT_EQ(asked.suggestion, QDir(folder).filePath("export_podataka"));
    EXPECT_EQ(
        python(
            QString("import dbfread\nprint(len(dbfread.DBF('%1')))").arg(QDir(folder).filePath("export_podataka.DBF"))),
        "2");
    // The 2 picks the filter, counted from 0: XML. This dialog still opens at 0; the choice is
    // remembered, so the next one opens at 2.
    script().chooseFiles({QDir(folder).filePath("tarife")}, 2);
    Screen(&host).press("outputcomand");
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string((//naziv)[2])", QDir(folder).filePath("tarife.XML")}).trimmed(),
              "Čaj");
    EXPECT_EQ(host.exporter.outputType, "XML");
    EXPECT_EQ(script().fileRequests.back().filterShown, 0);
    script().chooseFiles({QDir(folder).filePath("tarife")}, 2);
    Screen(&host).press("outputcomand");
    EXPECT_EQ(script().fileRequests.back().filterShown, 2);

    writeImport("uvoz.xml", "sifra", {{{"sifra", "C3"}, {"naziv", "Kakao"}}});
    script().chooseFiles({"uvoz.xml"});
    Screen(&host).press("bskcommandbutton1");
    EXPECT_TRUE(host.file.inputData());
    EXPECT_EQ(script().lastFileRequest(), "Odabir datoteke za uvoz podataka|Odabir datoteke|Otvori|");
    EXPECT_EQ(filters(script().fileRequests.back()), "DBF *.dbf;*.DBF, XML *.xml;*.XML");
}

QStringList codesAndNames(const QList<Record>& rows) {
    QStringList texts;
    for (const Record& row : rows)
        texts << row.value("sifra").text() + " " + row.value("naziv").text();
    return texts;
}

TEST_F(DataFiles, ImportsByTheKeyAddingOnlyNewRowsUnlessToldToReplace) {
    for (const char* name : {"uvoz.dbf", "uvoz.XML"}) {
        SCOPED_TRACE(name);
        // The second pass starts from the same state as the first: the rows that were added go,
        // and the replaced name is put back.
        for (const Record& row : stored().mid(2))
            deleteRows(db(), tarife, equals(tarife.uq_id, row.value("uq_id").integer()));
        updateRows(db(), tarife, {{tarife.naziv, "Kava, pržena"}}, equals(tarife.uq_id, 1));
        reload();
        // The file's own key of a row is never taken over.
        writeImport(name, "sifra+godina",
                    {{{"uq_id", 77}, {"sifra", "A1"}, {"godina", "2026"}, {"naziv", "Kava, mljevena"}},
                     {{"uq_id", 1}, {"sifra", "A1"}, {"godina", "2025"}, {"naziv", "Kava 2025"}},
                     {{"sifra", "C3"}, {"godina", "2026"}, {"naziv", "Kakao"}, {"stopa", 5}}});
        host.show();
        script().chooseFile(name);
        Screen(&host).press("bskcommandbutton1");
        ASSERT_TRUE(host.file.inputData());
        EXPECT_EQ(host.file.inputType, QFileInfo(name).suffix().toUpper());

        // The key is code and year. The first run finds A1 of 2026 and leaves it alone, and adds
        // A1 of 2025 and C3; the second finds all three and adds nothing.
        for (int run = 0; run < 2; ++run) {
            host.show();
            script().answer(" Uvoz podataka završen !", "Ok");
            Screen(&host).press("inputcommand");
            EXPECT_FALSE(host.isVisible());
            EXPECT_EQ(codesAndNames(stored()), QStringList({"A1 Kava, pržena", "B2 Čaj", "A1 Kava 2025", "C3 Kakao"}));
        }
        host.show();
        host.importer.replaceType = true;
        script().answer(" Uvoz podataka završen !", "Ok");
        Screen(&host).press("inputcommand");
        host.importer.replaceType = false;
        const QList<Record> rows = stored();
        EXPECT_EQ(codesAndNames(rows), QStringList({"A1 Kava, mljevena", "B2 Čaj", "A1 Kava 2025", "C3 Kakao"}));
        // The file gave 77 for this row, but replacing keeps the stored key.
        EXPECT_EQ(rows[0].value("uq_id"), 1);
        EXPECT_EQ(rows[3].value("stopa").number(), 5);
        EXPECT_FALSE(rates.hasPendingChanges());
    }
}

TEST_F(DataFiles, RefusesAFileItCannotImport) {
    // The first key is empty, and oznaka in the second is no column of tarife. The refusal comes
    // with the import, not with the choice of the file, and before a row is stored.
    const struct {
        const char* key;
        const char* refusal;
    } cases[] = {
        {"", "U tabeli za uvoz podataka polje IDkey je prazno uvoz nije dozvoljen "},
        {"sifra+oznaka", "OZNAKA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        writeImport("krivo.dbf", c.key, {{{"sifra", "C3"}, {"naziv", "Kakao"}}});
        script().chooseFile("krivo.dbf");
        Screen(&host).press("bskcommandbutton1");
        script().answer(c.refusal, "Uredu");
        Screen(&host).press("inputcommand");
        EXPECT_EQ(script().asked.back().title, "Greška");
        EXPECT_EQ(stored().size(), 2);
    }
    // The same content under a suffix that is no import type is refused as soon as it is chosen.
    QFile::copy("krivo.dbf", "krivo.csv");
    script().chooseFile("krivo.csv");
    script().answer("Pogrešan tip datoteke !", "Ok");
    Screen(&host).press("bskcommandbutton1");
    EXPECT_FALSE(host.file.inputData());
}

TEST_F(DataFiles, StopsAtTheFirstRowThatCannotBeStored) {
    // The names are unique, and "Čaj" is taken.
    writeImport("uvoz.xml", "sifra",
                {{{"sifra", "E5"}, {"naziv", "Sok"}},
                 {{"sifra", "D4"}, {"naziv", "Čaj"}},
                 {{"sifra", "F6"}, {"naziv", "Voda"}}});
    script().chooseFile("uvoz.xml");
    Screen(&host).press("bskcommandbutton1");
    script().answer("", "Uredu");
    Screen(&host).press("inputcommand");
    EXPECT_EQ(script().asked.back().title, "Greška");
    // E5 was stored before Čaj clashed and stays; F6 comes after the clash and is not stored. The
    // cursor shows the same three rows, and the screen stays open, unlike after a full import.
    EXPECT_EQ(codesAndNames(stored()), QStringList({"A1 Kava, pržena", "B2 Čaj", "E5 Sok"}));
    EXPECT_EQ(codesAndNames(rates.rows()), QStringList({"A1 Kava, pržena", "B2 Čaj", "E5 Sok"}));
    EXPECT_FALSE(rates.hasPendingChanges());
    EXPECT_TRUE(host.isVisible());
}

} // namespace
} // namespace vestar
