#include "data/database/db.h"
#include "data/model/model.h"
#include "legacy/data/data_files.h"
#include "master/articles/article_file.h"
#include "master/articles/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "support/office.h"
#include "support/test_support.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// What a spreadsheet program would take for a formula, and texts that only look like one.
const QStringList texts{"=cmd|'x'!A", "+1+1", "-1+1", "@SUM(A1)", "=HYPERLINK", "'=1", "'a", "a=b", "-"};
const QStringList written{"'=cmd|'x'!A", "'+1+1", "'-1+1", "'@SUM(A1)", "'=HYPERLINK", "''=1", "'a", "a=b", "'-"};

/// The texts of a column as another program reads them from the file, a line each, and then the set of the amounts.
QString readByAnotherProgram(const QString& path, const QString& text, const QString& amount) {
    const QString rows = path.endsWith(".csv") ? "import csv\nrows = list(csv.reader(open('%1', encoding='cp1250')))\n"
                                               : "import xlrd\ns = xlrd.open_workbook('%1').sheet_by_index(0)\n"
                                                 "rows = [[c.value for c in s.row(r)] for r in range(s.nrows)]\n";
    const QString program = rows.arg(path) + QString("t, a = rows[0].index('%1'), rows[0].index('%2')\n"
                                                     "print('\\n'.join(r[t] for r in rows[1:]))\n"
                                                     "print({r[a] for r in rows[1:]})\n")
                                                 .arg(text, amount);
    return runTool("/usr/bin/python3", {"-X", "utf8", "-c", program}).trimmed();
}

struct ExportedFiles : testing::Test {
    Office office;
};

// A text that begins as a formula leaves the office with an apostrophe before it, so that no spreadsheet program runs
// it; the office's own import reads it back as it was typed, and an amount stays a number.
TEST_F(ExportedFiles, HoldNoFormulaAndComeBackAsTyped) {
    const auto articleFile = [](const QString& format) {
        QList<Record> rows;
        for (const QString& text : texts)
            rows << articles.blankRow().merge({{articles.hr_name, text}, {articles.taxrate, -12.5_d}});
        writeFile("artikli." + format, *vestar::articleFile(format, "curarticles", articleFileColumns(), rows));
    };
    const auto modelFile = [](const QString& format) {
        DataSession session;
        Model model(session, {tableSource(articles)});
        for (const QString& text : texts) {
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
             for (qsizetype at = 0; at < texts.size(); ++at)
                 insertRow(db(), gdhead,
                           {{gdhead.locrefnum, QString("L%1").arg(at)},
                            {gdhead.decldate, today()},
                            {gdhead.representativename, texts[at]},
                            {gdhead.totalgoodsvalue, -12.5_d}});
             script().chooseFile("odredista.xls");
             office.open("Prijave po odredištima").press("->XLS").close();
         }},
        {"a data file of the older forms", "podaci.xls", "naziv", "iznos",
         [] {
             Cursor rows("podaci", {{"naziv", ColumnType::Text, 20}, {"iznos", ColumnType::Number, 8, 2}});
             for (const QString& text : texts)
                 rows.append({{"naziv", text}, {"iznos", -12.5_d}});
             writeDataFile(rows, "podaci.xls", DataFileType::Xls);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exported);
        c.write();
        // A comma file holds nothing but text, so the amount comes as one, though without the apostrophe.
        const QString amounts = c.path.endsWith(".csv") ? "{'-12.5'}" : "{-12.5}";
        EXPECT_EQ(readByAnotherProgram(c.path, c.text, c.amount), written.join('\n') + '\n' + amounts);
    }

    for (const QString format : {"csv", "xls"}) {
        SCOPED_TRACE(format.toStdString());
        const ArticlesRead read = readArticleFile("artikli." + format, format);
        QStringList names;
        for (const Record& row : read.rows)
            names << row[articles.hr_name];
        EXPECT_EQ(names, texts);
        EXPECT_THAT(read.problems, testing::IsEmpty());
        EXPECT_EQ(read.rows.value(0)[articles.taxrate], -12.5_d);
    }
}

} // namespace
} // namespace vestar
