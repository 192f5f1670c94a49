/*
 * Tests the article list, its editor, its file export and import, and the articles learned from
 * declaration lines. Many tests set the table with `keepOnly`, act through the screens or directly
 * through `ArticleImport` and `updateArticleData`, and compare the lines from `stored`. An import
 * has two steps: `prepare` matches the file's rows with stored articles, and `store` writes them.
 * The operator's preview lies between the two, and some tests change the data or start a rival
 * write in that gap. Tests on `ArticleFiles` run on both database engines.
 */
#include "data/database/db.h"
#include "master/articles/article_file.h"
#include "master/articles/import.h"
#include "master/articles/tables.h"
#include "master/articles/teaching.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"
#include "support/both_engines.h"
#include "support/customs.h"
#include "support/office.h"
#include "support/workstation.h"

#include <QTableView>

using testing::ElementsAre;
using testing::HasSubstr;

namespace vestar {
namespace {

// Starts from the table's blank row, so columns not named here hold their blank values.
Record article(const QString& code, const QString& supplier, const QString& catalogue, const QString& name) {
    return articles.blankRow().merge({{articles.articlecode, code},
                                      {articles.suppliername, supplier},
                                      {articles.catalogueid, catalogue},
                                      {articles.hr_name, name}});
}

// Replaces the whole table, sample rows included. Rows go in one by one in list order, which is
// the order `stored` gives back through `uq_id`.
void keepOnly(const QList<Record>& rows) {
    deleteRows(db(), articles, "1 = 1");
    for (const Record& row : rows)
        insertRow(db(), articles, row);
}

/// "code|supplier|catalogue|name", oldest first.
QStringList stored() {
    QStringList lines;
    for (const Record& row : select(articles).orderBy(articles.uq_id).rows(db())) {
        const QStringList parts{row[articles.articlecode], row[articles.suppliername], row[articles.catalogueid],
                                row[articles.hr_name]};
        lines << parts.join('|');
    }
    return lines;
}

// Queues the file and the dialog's answers, so call it before pressing the button that starts the
// import. The format is the text after the last dot: "in.xls" gives "xls".
void startImport(const QString& path, const QString& mode) {
    script().chooseFile(path);
    onDialog([=](Screen dialog) {
        dialog.press(mode).fill("format", path.section('.', -1)).press("Odabir").press("Snimi");
    });
}

struct ArticleCatalogue : testing::Test {
    Office office{{.rows = Rows::Sample}};
};

struct ArticleFiles : BothEngines {};
ON_BOTH_ENGINES(ArticleFiles);

TEST_F(ArticleCatalogue, EditorFillsTheNamesOfCodesAndStoresTheChoices) {
    auto editor = office.open("Artikli").press("cmdnew");
    // The blank first entry lets an article belong to no catalogue.
    EXPECT_THAT(editor.entries("catalogueid"), ElementsAre("", "Dom i ured 2026", "Hrana i piće"));
    EXPECT_EQ(editor.text("nettomasscoef"), "");
    editor
        .fill({{"articlecode", "A-1"},
               {"ctyorigcode", "at"},
               {"meacode", "22"},
               {"sumeacode", "NPR"},
               {"commodcode", "6403999600"},
               {"nettomasscoef", "0,125"},
               {"catalogueid", "Hrana i piće"},
               {"codelinkedto", "Katalog"}})
        .press("cmdsave");

    // The code is found despite the spaces around it. The catalogue goes by "HRANA" here, not by
    // the text chosen in the editor. The checks below show that "at" became "AT" with its name
    // filled in, and that the choice "Katalog" is stored as "C".
    const Record row = findArticle(" A-1 ", "HRANA", "").value();
    EXPECT_THAT((QStringList{row[articles.ctyorigcode], row[articles.ctyorigname], row[articles.meadesc],
                             row[articles.sumeadesc], row[articles.codelinkedto], row[articles.commodcode]}),
                ElementsAre("AT", "Austrija", "kilogram", "pa", "C", "6403999600"));
    EXPECT_EQ(row[articles.nettomasscoef], 0.125_d);
}

TEST_F(ArticleCatalogue, LinesTeachOnlyTheArticleOfTheirOwnCatalogueOrSupplier) {
    keepOnly({article("X", "", "A", "a"), article("X", "B", "", "b")});
    const auto teach = [](const char* code, const char* name, const Record& owner) {
        // True also when nothing is stored, as for the last three lines taught below.
        EXPECT_TRUE(updateArticleData(Record{{"goodscode", code}, {"goodsdesc", name}}.merge(owner)));
    };
    // Both stored articles fit this line, one by catalogue and one by supplier. The catalogue's
    // wins: "a" becomes "a2", and supplier B's article keeps "b".
    teach("X", "a2", {{"catalogueid", "A"}, {"suppliername", "B"}});
    teach("X", "k", {{"catalogueid", "K"}});
    teach("X", "d", {{"suppliername", "D"}});
    // Code and supplier match once their outer spaces are gone, so this updates the article taught
    // just above instead of adding another.
    teach(" X", "d2", {{"suppliername", "D "}, {"goodsmeacode", "11"}});
    // A line with neither a catalogue nor a supplier name teaches nothing; in the next one a
    // supplier's id alone does not count either.
    teach("Y", "nobody's", {});
    teach("Y", "only an id", {{"supplierid", "7"}});
    teach(" ", "no code", {{"catalogueid", "A"}});

    EXPECT_THAT(stored(), ElementsAre("X||A|a2", "X|B||b", "X||K|k", "X|D||d2"));
    // An article made from a line is linked to what it was found by: "C" for a catalogue, "S" for
    // a supplier.
    EXPECT_EQ(findArticle("X", "K", "").value()[articles.codelinkedto], "C");
    EXPECT_EQ(findArticle("X", "", "D").value()[articles.codelinkedto], "S");
    EXPECT_EQ(findArticle("X", "", "D").value()[articles.meacode], "11");
}

TEST_P(ArticleFiles, SuppliersArticlesTravelThroughEveryFormat) {
    Office office{{.rows = Rows::Sample, .location = location()}};
    // Quotes, a comma and a letter outside ASCII, each of which a file format has to carry through
    // unharmed.
    const QString supplier = "\"Čelik\", d.o.o.";
    const Record shirt = article("007", supplier, "", "Šal")
                             .merge({{articles.commodcode, "610910"},
                                     {articles.ctyorigcode, "IT"},
                                     {articles.nettomasscoef, 1234.000125_d}});
    for (const QString format : {"xml", "xls", "csv"}) {
        SCOPED_TRACE(format.toStdString());
        // The export is limited to this supplier, so "010" must not reach the file.
        keepOnly({shirt, article("008", supplier, "", "novo"), article("009", supplier, "", "suvišno"),
                  article("010", "Drugi", "", "tuđe")});
        auto list = office.open("Artikli");
        office.onDialog(
            [&](Screen dialog) { dialog.press("Sve artikle ovog proizvođača").fill("format", format).press("Snimi"); });
        script().chooseFile("a." + format);
        list.press("cmdexport");

        // Of the exported articles only "008" is left, under an old name. The import therefore has
        // one article to update and two to add.
        keepOnly({article("008", supplier, "", "staro")});
        startImport("a." + format, "Pridruži prema podacima u datoteci");
        office.onDialog([](Screen preview) {
            const auto* rows = preview.control<QTableView>("grddata").model();
            EXPECT_THAT(preview.column("Šifra"), ElementsAre("007", "008", "009"));
            // Bold marks a new article: "007" is not stored yet, while "008" is.
            EXPECT_TRUE(rows->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
            EXPECT_FALSE(rows->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
            EXPECT_EQ(preview.cell(0, "Zemlja podrijetla"), "Italija");
            // Row 2 is "009", which is therefore missing from the stored lines below.
            preview.select(2).fillCell("Izostavi", true).press("RADI");
        });
        list.press("cmdimport").close();

        // "008" comes first although the file lists "007" before it: it was updated in place and
        // keeps its older key.
        EXPECT_THAT(stored(), ElementsAre("008|" + supplier + "||novo", "007|" + supplier + "||Šal"));
        const Record row = findArticle("007", "", supplier).value();
        EXPECT_EQ(row[articles.nettomasscoef], 1234.000125_d);
        // The shirt was given no unit, so this one is a default.
        EXPECT_EQ(row[articles.sumeacode] + ' ' + row[articles.sumeadesc], "NAR Komad");
    }
    EXPECT_TRUE(script().noticed("Zapis      1/     3"));
    // The csv is in code page 1250, with a header line, CRLF line ends, and quotes doubled inside
    // quoted values.
    EXPECT_THAT(fromCp1250(readFile("a.csv")).toStdString(), HasSubstr("sumeadesc\r\n\"007\",\"\",\"\",\"\"\"Čelik"));
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//curarticles[1]/hr_name)", "a.xml"}).trimmed(), "Šal");
}

TEST_F(ArticleCatalogue, CurrentArticleIsExportedAloneAndACatalogueWhole) {
    auto list = office.open("Artikli").select("Šifra", "4720");
    // The catalogue holds two articles and "4720" is the last of them, so the same check on the
    // last row serves both scopes.
    for (const auto& [scope, rows] : {std::pair{"Sve artikle u ovom katalogu", 2}, {"Trenutni artikal", 1}}) {
        office.onDialog([scope](Screen dialog) { dialog.press(scope).press("Snimi"); });
        script().chooseFile("a.xml");
        list.press("cmdexport");
        const ArticlesRead file = readArticleFile("a.xml", "XML");
        ASSERT_EQ(file.rows.size(), rows);
        EXPECT_EQ(file.rows.last()[articles.articlecode], "4720");
    }
    EXPECT_TRUE(readFile("a.xml").contains("<cguid>"));
}

TEST_F(ArticleCatalogue, EachModeReplacesOnlyWhatIsItsOwnOrFree) {
    const QList<Record> file{article("X", "B", "L", "1"), article("X", "C", "M", "2")};
    // When the choice names no supplier or catalogue, each file row goes to its own, and the free
    // article gives way. When it names one, both rows land on that single article and the second
    // row's name, "2", stays. `AsInFile` ignores the names "A" and "K" and takes both fields from
    // the file.
    const std::pair<ImportChoice, QStringList> cases[] = {
        {{ImportMode::Free}, {"X|A||a", "X||K|k", "X|||2"}},
        {{ImportMode::Supplier}, {"X|A||a", "X||K|k", "X|B||1", "X|C||2"}},
        {{ImportMode::Supplier, "A"}, {"X|A||2", "X||K|k", "X|||free"}},
        {{ImportMode::Catalogue}, {"X|A||a", "X||K|k", "X||L|1", "X||M|2"}},
        {{ImportMode::Catalogue, "A", "K"}, {"X|A||a", "X||K|2", "X|||free"}},
        {{ImportMode::AsInFile, "A", "K"}, {"X|A||a", "X||K|k", "X|||free", "X|B|L|1", "X|C|M|2"}}};
    for (const auto& [choice, expected] : cases) {
        // Set up again for each case, because the case before has changed the table.
        keepOnly({article("X", "A", "", "a"), article("X", "", "K", "k"), article("X", "", "", "free")});
        Cursor preview(importedArticles);
        const ArticleImport import(choice);
        for (const Record& row : import.prepare(file))
            preview.append(row);
        // `store` returns a line for each article it could not store, so an empty result means
        // that all went in.
        EXPECT_THAT(import.store(preview.rows()).lines(), ElementsAre());
        EXPECT_EQ(stored(), expected) << int(choice.mode);
    }
    // Two rows of one file that match no stored article both become new ones: the second does not take the first's.
    keepOnly({});
    const ArticleImport twice({ImportMode::Free});
    // Both rows are prepared while the table is empty, so neither has a stored article to match.
    EXPECT_THAT(twice.store(twice.prepare({article("Y", "", "", "1"), article("Y", "", "", "2")})).lines(),
                ElementsAre());
    EXPECT_THAT(stored(), ElementsAre("Y|||1", "Y|||2"));
}

// Two imports of one price list prepared before either stores, or an import while a line's save teaches an article,
// store each article once: the second waits for the first's hold on it, and then finds what the first stored.
TEST_P(ArticleFiles, AnImportAndAnotherImportOrATeachingAtOnceStoreEachArticleOnce) {
    Office office{{.location = location()}};
    Customs customs(office);
    const QString supplier = "Plastika Vrbovec d.o.o.";
    const struct {
        const char* name;
        std::function<bool()> store;
    } cases[] = {
        {"another import",
         [&] {
             const ArticleImport import({.mode = ImportMode::Supplier, .supplierName = supplier});
             return import
                 .store(import.prepare({article("DP-77", supplier, "", "Kutije"), article("DP-78", supplier, "", "")}))
                 .isEmpty();
         }},
        {"a line's teaching",
         [&] {
             return updateArticleData({{"goodscode", "DP-77"}, {"suppliername", supplier}, {"goodsdesc", "Kutije"}});
         }},
    };
    for (const auto& [name, store] : cases) {
        SCOPED_TRACE(name);
        keepOnly({});
        // A second process prepares an import of the same two articles, reports "prepared" and
        // waits for input before it stores.
        Workstation other(office, {"import-articles", supplier, "DP-77", "DP-78"});
        other.runUntil([&] { return !other.reported("prepared").isEmpty(); });
        {
            // Keeps our write uncommitted while the other process is let go, so that it runs into
            // our hold on the article.
            Transaction transaction(db());
            ASSERT_TRUE(store());
            other.write("\n");
            // Proves that the two really met. Without this wait the other could store after our
            // commit, and the test would pass without any contention.
            ASSERT_TRUE(other.runUntilItWaitsForUs()) << other.log();
            transaction.commit();
        }
        ASSERT_TRUE(other.finish()) << other.log();
        // The other process stores last, so its name stands on both articles, each present once.
        // In the teaching case "DP-78" comes from it alone.
        EXPECT_THAT(stored(),
                    ElementsAre("DP-77|" + supplier + "||Uvezeno drugdje", "DP-78|" + supplier + "||Uvezeno drugdje"));
    }
}

TEST_F(ArticleCatalogue, PreviewExportsNewRowsAndWritesNothingUnlessApproved) {
    keepOnly({article("A", "", "", "a")});
    // "A" is already stored and the other two are new. The number 4711 must come out as the text
    // code "4711".
    writeFile("in.xls", toWorkbook({"list", {{"A"}, {4711}, {"C"}}}));
    auto list = office.open("Artikli");

    startImport("in.xls", "Učitaj kao slobodne artikle");
    script().chooseFile("new.csv");
    office.onDialog([&](Screen preview) {
        // Queued from inside the preview because "-> XML" opens this dialog on top of it. With "C"
        // left out and "A" not new, one row is exported.
        office.onDialog([](Screen dialog) { dialog.fill("format", "csv").press("Snimi"); });
        preview.select(2).fillCell("Izostavi", true).press("-> XML").press("ODUSTANI");
    });
    list.press("cmdimport");
    const ArticlesRead exported = readArticleFile("new.csv", "csv");
    ASSERT_EQ(exported.rows.size(), 1);
    EXPECT_EQ(exported.rows[0][articles.articlecode], "4711");

    startImport("in.xls", "Učitaj kao slobodne artikle");
    // After "Uvezi sve" is pressed, even "RADI" stores nothing: the article from before remains
    // alone.
    office.onDialog([](Screen preview) { preview.press("Uvezi sve").press("RADI"); });
    list.press("cmdimport");
    EXPECT_THAT(stored(), ElementsAre("A|||a"));
}

TEST_F(ArticleCatalogue, OperatorIsToldOfWhatWasNotReadOrNotStored) {
    keepOnly({article("GONE", "", "", "")});
    auto list = office.open("Artikli");
    // The file does not exist. The operator gets a message and the log gets the file's name.
    expectLoggedError("missing.xml");
    script().expectMessage("nijedan artikal");
    startImport("missing.xml", "Učitaj kao slobodne artikle");
    list.press("cmdimport");

    // A workbook that declares more cells than any reader takes, refused before a cell is read.
    writeFile("velika.xls", workbookDeclaring(41'016, 256));
    expectLoggedError("velika.xls");
    // 41,016 rows times 256 columns make 10,500,096 cells, which is over the limit in the message.
    script().expectMessage("Tablica ima 10.500.096 ćelija, a tablica koja se ovdje čita najviše 1.600.000");
    startImport("velika.xls", "Učitaj kao slobodne artikle");
    list.press("cmdimport");

    writeFile("in.csv", "naslov\nGONE\nBAD" + QByteArray(18, ',') + "pet\nGOOD\n");
    expectLoggedError("in.csv");
    script().expectMessage("Redak 3: \"pet\"");
    script().expectMessage("Ovi artikli nisu snimljeni:\nGONE: Zapis više ne postoji.");
    startImport("in.csv", "Učitaj kao slobodne artikle");
    office.onDialog([](Screen preview) {
        // Empties the table after the rows were matched and before they are stored, so the article
        // that "GONE" matched no longer exists. It is reported and not added again, and "GOOD" is
        // stored all the same.
        keepOnly({});
        preview.press("RADI");
    });
    list.press("cmdimport");
    EXPECT_THAT(stored(), ElementsAre("GOOD|||"));
}

} // namespace
} // namespace vestar
