#include "controls/containers/container.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/model/model.h"
#include "legacy/data/data_files.h"
#include "legacy/forms/table_form.h"
#include "legacy/grids/base_grid.h"
#include "legacy/grids/browser_grid.h"
#include "legacy/grids/init_string.h"
#include "master/articles/article_file.h"
#include "master/articles/tables.h"
#include "platform/cursor/data_session.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_support.h"
#include "transit/declaration/tables.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>

namespace vestar {
namespace {

// Texts as they are typed, and as a comma file or the clipboard hands them to a spreadsheet program: what it would
// take for a formula gets an apostrophe, which it shows as no part of the text; a tab, a line break or a quote stays
// inside its one cell.
const struct {
    QString typed, guarded;
} texts[] = {
    {"+385 1 4567 890", "'+385 1 4567 890"},
    {"-", "'-"},
    {"=1+1", "'=1+1"},
    {"@x", "'@x"},
    {"\t=1", "'\t=1"},
    {"\r=1", "'\r=1"},
    {"'=1", "''=1"},
    {"stupac\tdrugi", "stupac\tdrugi"},
    {"prvi red\ndrugi red", "prvi red\ndrugi red"},
    {"rekao \"da\"", "rekao \"da\""},
    {"\"da\", rekao je", "\"da\", rekao je"},
    {"a=b", "a=b"},
};

QStringList typedTexts() {
    QStringList typed;
    for (const auto& text : texts)
        typed << text.typed;
    return typed;
}

QStringList guardedTexts() {
    QStringList guarded;
    for (const auto& text : texts)
        guarded << text.guarded;
    return guarded;
}

/// The rows of a file or of pasted text as another program reads them.
QList<QStringList> readByAnotherProgram(const QString& rowsInPython) {
    const QString program =
        "import csv, json, sys\n" + rowsInPython +
        "print(json.dumps([[c if isinstance(c, str) else 'number ' + repr(c) for c in r] for r in rows]))\n";
    const QJsonArray rows = QJsonDocument::fromJson(runTool("/usr/bin/python3", {"-c", program}).toUtf8()).array();
    QList<QStringList> read;
    for (const QJsonValue& row : rows)
        read << row.toVariant().toStringList();
    return read;
}

QList<QStringList> readFileByAnotherProgram(const QString& path) {
    return readByAnotherProgram(
        path.endsWith(".csv")
            ? QString("rows = list(csv.reader(open('%1', encoding='cp1250', newline='')))\n").arg(path)
            : QString("import xlrd\ns = xlrd.open_workbook('%1').sheet_by_index(0)\n"
                      "rows = [[c.value for c in s.row(r)] for r in range(s.nrows)]\n")
                  .arg(path));
}

/// The clipboard's text as a spreadsheet program pastes it: cells apart by tabs, quoted where they hold one.
QList<QStringList> pastedByAnotherProgram() {
    writeFile("pasted.txt", QApplication::clipboard()->text().toUtf8());
    return readByAnotherProgram(
        "rows = list(csv.reader(open('pasted.txt', encoding='utf-8', newline=''), delimiter='\\t'))\n");
}

/// A column of the rows past the first, which names the columns.
QStringList column(const QList<QStringList>& rows, const QString& name) {
    const qsizetype at = rows.value(0).indexOf(name);
    QStringList cells;
    for (const QStringList& row : rows.mid(1))
        cells << row.value(at, "(none)");
    return cells;
}

struct ExportedFiles : BothEngines {
    std::unique_ptr<Office> office;
    void prepare() override { office = std::make_unique<Office>(OfficeOptions{.location = location()}); }
};
ON_BOTH_ENGINES(ExportedFiles);

// A workbook's text cell is never a formula, so each text reaches its reader as typed; a comma file holds nothing but
// text, so a text that a spreadsheet program would run goes after an apostrophe. The office's own import reads both
// back as typed, and an amount stays a number.
TEST_P(ExportedFiles, HoldEachTextAsTypedAndRunNoFormula) {
    const auto articleFile = [](const QString& format) {
        QList<Record> rows;
        for (const QString& text : typedTexts())
            rows << articles.blankRow().merge({{articles.hr_name, text}, {articles.taxrate, -12.5_d}});
        writeFile("artikli." + format, *vestar::articleFile(format, "curarticles", articleFileColumns(), rows));
    };
    const auto modelFile = [](const QString& format) {
        DataSession session;
        Model model(session, {tableSource(articles)});
        for (const QString& text : typedTexts()) {
            model.dataAdd();
            model.cursor().set(articles.hr_name, text);
            model.cursor().set(articles.taxrate, -12.5_d);
        }
        writeFile("model." + format, format == "csv" ? model.genCsv() : model.genXls());
    };

    const struct {
        const char* exported;
        QString path;
        QString text, amount;
        std::function<void()> write;
    } cases[] = {
        {"articles as a comma file", "artikli.csv", "hr_name", "taxrate", [&] { articleFile("csv"); }},
        {"articles as a workbook", "artikli.xls", "hr_name", "taxrate", [&] { articleFile("xls"); }},
        {"a model's rows as a comma file", "model.csv", "hr_name", "taxrate", [&] { modelFile("csv"); }},
        {"a model's rows as a workbook", "model.xls", "hr_name", "taxrate", [&] { modelFile("xls"); }},
        {"a report's rows as a workbook", "odredista.xls", "representativename", "totalgoodsvalue",
         [&] {
             for (qsizetype at = 0; at < std::ssize(texts); ++at)
                 insertRow(db(), gdhead,
                           {{gdhead.locrefnum, QString("L%1").arg(at, 2, 10, QChar('0'))},
                            {gdhead.decldate, today()},
                            {gdhead.representativename, texts[at].typed},
                            {gdhead.totalgoodsvalue, -12.5_d}});
             script().chooseFile("odredista.xls");
             office->open("Prijave po odredištima").press("->XLS").close();
         }},
        {"a data file of the older forms", "podaci.xls", "naziv", "iznos",
         [] {
             Cursor rows("podaci", {{"naziv", ColumnType::Text, 20}, {"iznos", ColumnType::Number, 8, 2}});
             for (const QString& text : typedTexts())
                 rows.append({{"naziv", text}, {"iznos", -12.5_d}});
             writeDataFile(rows, "podaci.xls", DataFileType::Xls);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exported);
        c.write();
        const bool comma = c.path.endsWith(".csv");
        const QList<QStringList> rows = readFileByAnotherProgram(c.path);
        EXPECT_EQ(column(rows, c.text), comma ? guardedTexts() : typedTexts());
        // A comma file's amount is text too, though without the apostrophe.
        const QStringList amounts = column(rows, c.amount);
        EXPECT_EQ(QSet<QString>(amounts.begin(), amounts.end()), QSet<QString>{comma ? "-12.5" : "number -12.5"});
    }

    for (const QString format : {"csv", "xls"}) {
        SCOPED_TRACE(format.toStdString());
        const ArticlesRead read = readArticleFile("artikli." + format, format);
        QStringList names;
        for (const Record& row : read.rows)
            names << row[articles.hr_name];
        EXPECT_EQ(names, typedTexts());
        EXPECT_THAT(read.problems, testing::IsEmpty());
        EXPECT_EQ(read.rows.value(0)[articles.taxrate], -12.5_d);
    }
}

/// The amount of the text at `at` of the table: a thousand and more, and a negative one, by turns.
Decimal amountOf(qsizetype at) {
    return at % 2 == 0 ? 1234.5_d : -12.5_d;
}

/// A screen that holds one grid over a cursor of its own.
struct GridScreen : Container {
    DataSession session;
    Cursor& rows = session.create("unosi", {{"opis", ColumnType::Text, 30}, {"iznos", ColumnType::Number, 8, 2}});
    GridScreen() : Container("host") {
        for (qsizetype at = 0; at < std::ssize(texts); ++at)
            rows.append({{"opis", texts[at].typed}, {"iznos", amountOf(at)}});
        rows.first();
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

// "Kopiraj u Clipboard" of an older form, of its grid and of a list each hands a spreadsheet every text in its one
// cell, as text, and every amount as the number that it shows. Only a field that a spreadsheet would split, or whose
// quotes it would take, is quoted: the rest reads as shown wherever it is pasted.
TEST_P(ExportedFiles, PasteEachTextInItsCellAsText) {
    for (qsizetype at = 0; at < std::ssize(texts); ++at)
        insertRow(db(), articles,
                  {{articles.articlecode, QString("A%1").arg(at, 2, 10, QChar('0'))},
                   {articles.hr_name, texts[at].typed},
                   {articles.taxrate, amountOf(at)}});

    const struct {
        const char* copied;
        QStringList names; ///< of the first line; none when the copy has no such line
        QString thousand, negative;
        std::function<void()> copy;
    } cases[] = {
        {"an older form's rows",
         {"hr_name", "taxrate"},
         "1.234,5",
         "-12,5",
         [] {
             DataSession session;
             DataCursor adapter(session, "ca__articles");
             adapter.sqlParser("SELECT hr_name, taxrate FROM articles ORDER BY articlecode");
             adapter.initCa();
             TableForm form(adapter, nullptr);
             form.copytoclipboard();
         }},
        {"an older grid's menu",
         {"opis", "iznos"},
         "1234,5",
         "-12,5",
         [] {
             GridScreen screen;
             RuntimeGrid grid;
             grid.build(screen.rows, "unosi.opis#Opis#120;iznos#Iznos#80");
             BaseGrid menu(grid, {});
             screen.setContent(grid);
             QMenu shown;
             grid.contextMenu(shown);
             shown.actions().first()->trigger();
         }},
        {"a list's selected rows",
         {},
         "1.234,50",
         "-12,50",
         [] {
             GridScreen screen;
             BrowserGrid grid;
             grid.nosavesetting = true;
             grid.layoutfname = QDir::current().filePath("unosi.jgrid");
             screen.setContent(grid);
             screen.show();
             grid.cursorToRecordset(screen.rows);
             grid.selectAll();
             grid.copyToClip();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copied);
        QApplication::clipboard()->clear();
        c.copy();
        QList<QStringList> expected;
        if (!c.names.isEmpty())
            expected << c.names;
        for (qsizetype at = 0; at < std::ssize(texts); ++at)
            expected << QStringList{texts[at].guarded, at % 2 == 0 ? c.thousand : c.negative};
        EXPECT_EQ(pastedByAnotherProgram(), expected);

        const QString pasted = QApplication::clipboard()->text();
        for (const auto& text : texts) {
            const bool quoted =
                text.guarded.contains(QRegularExpression("[\\t\\r\\n]")) || text.guarded.startsWith(u'"');
            EXPECT_TRUE(quoted || pasted.contains(text.guarded + u'\t')) << "quoted: " << qPrintable(text.guarded);
        }
    }
}

} // namespace
} // namespace vestar
