/*
 * Checks how replaceInvoiceLines swaps the invoice lines of an open declaration for lines read
 * from a file. The fixture saves a declaration with five lines and reads it back into the model.
 * Tests then compare shown(), which reads the model, with storedLines(), which reads the table,
 * because new lines stay in the model until dataSave writes them or dataRevert drops them. Names,
 * units and masses are completed from the code lists and the exporter's articles.
 */
#include "import/declaration/declarations.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/invoice_import/imported_lines.h"
#include "master/articles/tables.h"
#include "master/code_lists/tables.h"

namespace vestar {
namespace {

/// A stored declaration of five invoice lines, open as in its editor.
struct ImportedLines : ImportDeclarations {
    DataSession session;
    // Takes session by name, so session has to be declared first.
    ImportDeclarationModel model{session, importDeclarationSources(DeclarationReader::Editor)};
    Record key;

    ImportedLines() {
        // Clears rows that may already exist, so DE and 11 have just the names inserted below and
        // CN has none.
        db().execute(Sql("DELETE FROM drzave WHERE isoa2 IN ('DE', 'CN')"));
        db().execute(Sql("DELETE FROM jedmje WHERE car_sif = '11'"));
        insertRow(db(), drzave, {{drzave.isoa2, "DE"}, {drzave.naziv, "NJEMAČKA"}});
        insertRow(db(), jedmje, {{jedmje.sifra, "KOM"}, {jedmje.car_sif, "11"}, {jedmje.tekst1, "komada"}});

        model.dataAdd();
        Record head = ImportDeclarations::soundHead().set(aisgdhead.locrefnum, "");
        // Without these keys, assign leaves the identity columns of the row just added alone.
        for (const char* own : {"uq_id", "cguid", "pcguid", "puq_id"})
            head.remove(own);
        model.cursor().assign(head);
        for (int n = 1; n <= 5; ++n) {
            // The new declaration already has its first line, so the loop adds four and ends with
            // five.
            if (n > 1)
                model.dataAdd(aisinvitem);
            model.cursor(aisinvitem).assign({{aisinvitem.goodsdesc, QString("Stara stavka %1").arg(n)}});
        }
        // EXPECT, because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(model.dataSave()) << model.lastError().toStdString();
        key = model.getObjId();
        model.dataRead(aisgdhead, key);
    }

    static QStringList storedLines() {
        QStringList lines;
        for (const Record& row : select(aisinvitem).orderBy(aisinvitem.uq_id).rows(db()))
            lines << row[aisinvitem.goodsdesc];
        return lines;
    }

    /// "number|description|origin|its name|unit|its name" of each line on the screen.
    QStringList shown() const {
        QStringList lines;
        // itemnum comes padded to five characters, hence "    1" in the expected texts.
        for (const Record& row : model.cursor(aisinvitem).rows())
            lines << QStringList{row[aisinvitem.itemnum],      row[aisinvitem.goodsdesc],
                                 row[aisinvitem.ctyorigcode],  row[aisinvitem.ctyorigname],
                                 row[aisinvitem.goodsmeacode], row[aisinvitem.goodsmeadesc]}
                         .join('|');
        return lines;
    }
};

// The first line's names differ from the code lists on purpose, the second has an empty origin and
// a unit with its own description, and the third has no unit.
const QList<Record> threeLines{
    {{"goodsdesc", "Vijci, čelični"},
     {"ctyorigcode", "DE"},
     {"ctyorigname", "Njemačka"},
     {"goodsmeacode", "11"},
     {"goodsmeadesc", "kom"},
     {"goodsquantity", Decimal(12)},
     {"price", Decimal::parse(u"2.5").value()}},
    {{"goodsdesc", "Matice"}, {"ctyorigcode", ""}, {"goodsmeacode", "99"}, {"goodsmeadesc", "paket"}},
    {{"goodsdesc", "Podloške"}, {"ctyorigcode", "AT"}, {"ctyorigname", "Austrija"}},
};

TEST_F(ImportedLines, TakeThePlaceOfTheLinesWhenTheDeclarationIsSaved) {
    // The head's origin must not spill into a line without one: Matice keeps an empty origin, not
    // CN.
    model.cursor().set(aisgdhead.ctyorigcode, "CN");
    EXPECT_TRUE(replaceInvoiceLines(model, threeLines).isEmpty());
    // A name from the code list replaces the file's, so "kom" becomes "komada" and "Njemačka"
    // becomes "NJEMAČKA"; "paket" and "Austrija" stay as given.
    EXPECT_EQ(shown(), (QStringList{"    1|Vijci, čelični|DE|NJEMAČKA|11|komada", "    2|Matice|||99|paket",
                                    "    3|Podloške|AT|Austrija||"}));
    // Nothing has reached the table yet: the five old lines go only with the save.
    EXPECT_EQ(storedLines().size(), 5);

    ASSERT_TRUE(model.dataSave()) << model.lastError().toStdString();
    EXPECT_EQ(storedLines(), (QStringList{"Vijci, čelični", "Matice", "Podloške"}));
}

TEST_F(ImportedLines, AreGivenUpWithTheRevertOfTheDeclaration) {
    replaceInvoiceLines(model, threeLines);
    ASSERT_TRUE(model.dataRevert());
    const QStringList earlier{"Stara stavka 1", "Stara stavka 2", "Stara stavka 3", "Stara stavka 4", "Stara stavka 5"};
    EXPECT_EQ(storedLines(), earlier);
    // After the revert the declaration is read again by its key before its lines are counted.
    model.dataRead(aisgdhead, key);
    EXPECT_EQ(model.cursor(aisinvitem).count(), 5);

    // A file without lines empties the invoice.
    replaceInvoiceLines(model, {});
    ASSERT_TRUE(model.dataSave());
    EXPECT_TRUE(storedLines().isEmpty());
}

TEST_F(ImportedLines, NameTheLinesNotTakenInFull) {
    const QList<Record> lines{{{"goodsdesc", "Vijci"}, {"goodsquantity", Decimal::parse(u"123456789012345.5").value()}},
                              {{"goodsdesc", "Matice"}, {"nettomass", Decimal(2)}}};
    // Fifteen digits before the decimal point are too many for the quantity. The result names line
    // and field, counting from 1, while the rest of the line is taken and can be saved.
    EXPECT_EQ(replaceInvoiceLines(model, lines), QStringList{"1: goodsquantity"});
    EXPECT_TRUE(shown().value(0).startsWith("    1|Vijci|"));
    ASSERT_TRUE(model.dataSave());
    EXPECT_EQ(storedLines(), (QStringList{"Vijci", "Matice"}));
}

TEST_F(ImportedLines, AreCompletedFromTheExportersArticleOfTheirCode) {
    const auto article = [](const QString& supplier, const QString& name, const QString& origin) {
        insertRow(db(), articles,
                  {{articles.articlecode, "ZUP-3"},
                   {articles.suppliername, supplier},
                   {articles.hr_name, name},
                   {articles.commodcode, "8483409000"},
                   {articles.ctyorigcode, origin},
                   {articles.meacode, "11"},
                   {articles.nettomasscoef, 2.5_d}});
    };
    // Both articles share the code ZUP-3, and the other supplier's goes in first, so a lookup by
    // code alone could pick "Zupčanik tuđi" with origin AT.
    article("Drugi dobavljač d.o.o.", "Zupčanik tuđi", "AT");
    article("Shenzhen Gear Co.", "Zupčanik čelični", "DE");
    // As a file gives them, with every field.
    const QList<Record> lines{{{"goodscode", "ZUP-3"}, {"ctyorigcode", ""}, {"goodsquantity", Decimal(8)}},
                              {{"goodscode", "ZUP-3"},
                               {"goodsdesc", "Zupčanik po računu"},
                               {"ctyorigcode", "CN"},
                               {"goodsquantity", Decimal(2)},
                               {"nettomass", Decimal(6)}},
                              {{"goodscode", "NEMA-1"}, {"goodsdesc", "Nepoznat artikl"}, {"ctyorigcode", ""}}};
    replaceInvoiceLines(model, lines);
    // The first line gets its description and origin from the article; the second keeps its own,
    // and CN has no name because the fixture removed it.
    EXPECT_EQ(shown(), (QStringList{"    1|Zupčanik čelični|DE|NJEMAČKA|11|komada",
                                    "    2|Zupčanik po računu|CN||11|komada", "    3|Nepoznat artikl||||"}));
    QStringList masses;
    for (const Record& row : model.cursor(aisinvitem).rows())
        masses << row[aisinvitem.commodcode] + ' ' + row[aisinvitem.nettomass].toString();
    // Line one has no mass, so it gets 8 × 2.5 = 20. Line two keeps its 6 instead of 2 × 2.5 = 5.
    // Line three matches no article, so its commodity code is empty and its mass 0.
    EXPECT_EQ(masses, (QStringList{"8483409000 20", "8483409000 6", " 0"})) << "what the file gives is kept";

    // Without an exporter no article is the supplier's.
    model.cursor().set(aisgdhead.exporter.name, "");
    // Only the first line is passed again; with no article to complete it, every shown field but
    // the number is blank.
    replaceInvoiceLines(model, lines.mid(0, 1));
    EXPECT_EQ(shown(), QStringList{"    1|||||"});
}

} // namespace
} // namespace vestar
