/*
 * Prints the transit forms to PDF files and reads the text and barcodes back out of them. A test
 * takes a sample declaration, changes its rows in the database where needed, and prints by the
 * header's key, so the form shows what is stored and not what the test's record holds. The file is
 * named after the form, so a test can read it again without printing, until the next print of that
 * form replaces it.
 */
#include "../declaration/declarations.h"

#include "app/printing/print_manager.h"
#include "support/test_printers.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::AllOf;
using testing::Not;
using testing::UnorderedElementsAre;

const QStringList allForms{"IE015OSNPOD", "INTERNAPPI",       "POPISSTAVAKA", "INTERNAPPSI",
                           "IE015OBRDUG", "PPSIPOPISSTAVAKA", "DISPPROV"};

/// Every text and figure as long as its column allows.
Record longest(const Layout& layout) {
    // The phrase is 25 characters long, so twelve of them give 300 to cut from.
    const QString words = QString("ŠIROKO MORE DUGOG NAZIVA ").repeated(12);
    Record row;
    for (const ColumnSpec& column : layout.columnSpecs()) {
        // Wide columns get words that can wrap, narrow ones an unbroken run of M: width 5 gives
        // "MMMMM". Columns ending in guid stay out of the record, so an update from it leaves them
        // alone. Numbers with decimals get 9999999.99, others 99999, or 9 when the width is 2 or
        // less.
        if (column.type == ColumnType::Text && !column.name.endsWith("guid"))
            row.set(column.name, column.fit(column.width > 27 ? words : QString(column.width, u'M')));
        else if (column.type == ColumnType::Number)
            row.set(column.name, column.decimals > 0 ? 9999999.99_d : column.width > 2 ? 99999 : 9);
    }
    return row;
}

// Gives the XML that a column with an embedded table holds: the same longest row, count times.
QString longestRows(const Layout& layout, int count = 10) {
    return rowsToXml(layout.columnSpecs(), QList<Record>(count, longest(layout)));
}

struct TransitForms : Declarations {
    static bool print(const QString& form, const Record& head, const QString& file) {
        return printToFile({form, {{gdhead.uq_id, head[gdhead.uq_id]}}, {"ncts", "printer"}}, file);
    }
    static QString pdfOf(const QString& form, const Record& head) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so after a failed print
        // the test goes on with the file name.
        EXPECT_TRUE(print(form, head, form + ".pdf")) << form.toStdString();
        return form + ".pdf";
    }
    static QString textOf(const QString& form, const Record& head) { return pdfText(pdfOf(form, head)); }

    // Updates only the stored row with the key of the given record. The record itself keeps its
    // old values.
    static void change(const Table& table, const Record& row, const Record& values) {
        updateRows(db(), table, values, equals(table.uq_id, row[table.uq_id]));
    }
    static void makeHeaderLongest(const Record& head) {
        // The merged values replace the filler: the references and guarantee numbers stay real,
        // and the two table columns get ten rows of XML instead of plain words.
        change(gdhead, head,
               longest(gdhead).merge({{gdhead.locrefnum, head[gdhead.locrefnum]},
                                      {gdhead.movrefnum, head[gdhead.movrefnum]},
                                      {gdhead.gua1.refnum, euroGrn},
                                      {gdhead.gua2.refnum, euroGrn},
                                      {gdhead.itinerary, longestRows(gdheaditinerary)},
                                      {gdhead.transitcustoff, longestRows(gdheadtrcustoff)}}));
    }
};

TEST_F(TransitForms, EachCarriesTheBarcodesOfItsReferences) {
    const Record accepted = sample("UZ-2");
    for (const QString& form : allForms) {
        SCOPED_TRACE(form.toStdString());
        EXPECT_THAT(pdfBarcodes(pdfOf(form, accepted)),
                    UnorderedElementsAre(accepted[gdhead.locrefnum], accepted[gdhead.movrefnum]));
        // The access code of the guarantee must not appear on paper. This reads the file that
        // pdfOf() has just written.
        EXPECT_THAT(pdfText(form + ".pdf"), Not(Holds(accepted[gdhead.gua1.acccode])));
    }
    // Without a movement reference only the local one is drawn, and no empty barcode takes the
    // other's place.
    const Record unsent = sample("UZ-5");
    EXPECT_THAT(pdfBarcodes(pdfOf("INTERNAPPSI", unsent)), UnorderedElementsAre(unsent[gdhead.locrefnum]));
}

TEST_F(TransitForms, ASingleItemStandsOnTheDocumentAndSeveralOnTheList) {
    EXPECT_THAT(textOf("INTERNAPPI", sample("UZ-3")),
                AllOf(Holds("Marmara Tekstil"), Holds("212 MARMARA 1-212"), Holds("Pamučne tkanine, bojene"),
                      Holds("TIR XB83017745"), Holds("- PL-77310"), Holds("5.890,000"), Holds(regularGrn),
                      Not(Holds("Vidi popis stavaka")), Not(Holds("Zastupan po"))));
    // With several items the document only refers to the list. "Drven" is cut short so that any
    // ending of the word would be caught.
    EXPECT_THAT(textOf("INTERNAPPI", sample("UZ-4")),
                AllOf(Holds("Vidi popis stavaka"), Holds("13.550,000"), Holds("Zastupan po:"), Not(Holds("Drven"))));
    EXPECT_THAT(textOf("POPISSTAVAKA", sample("UZ-4")), AllOf(Holds("Drvene palete"), Holds("10 BD 1-10")));
    EXPECT_THAT(textOf("PPSIPOPISSTAVAKA", sample("UZ-2")),
                AllOf(Holds("Aare Technik AG"), Holds("DRVU4401873"), Holds("DRVU4402061")));
}

TEST_F(TransitForms, TheDocumentStaysOnOneSheetWithTheLongestValues) {
    const Record head = sample("UZ-3");
    const Record item = itemsOf(head).first();
    makeHeaderLongest(head);
    // Eleven lines, the last of them a marker: finding KRAJ OPISA in the output shows that the
    // description was not cut off.
    const QString boxFull = QString("REDAK OPISA ROBE\r").repeated(10) + "KRAJ OPISA";
    change(gditem, item,
           {{gditem.goodsdesc, boxFull},
            {gditem.proddoccert, longestRows(gditemproddoccert, 7)},
            {gditem.prevadmref, longestRows(gditemprevadmref, 4)}});
    // The extracted text has one form feed for each page, so a count of 1 means a single sheet.
    for (const char* form : {"INTERNAPPI", "INTERNAPPSI"})
        EXPECT_EQ(textOf(form, head).count('\f'), 1) << form;
    EXPECT_THAT(pdfText("INTERNAPPI.pdf"), AllOf(Holds("KRAJ OPISA"), Holds("Ne vrijedi za: IS, TR")));

    // An item that outgrows the boxes goes on the list.
    change(gditem, item, {{gditem.packages, longestRows(gditempackages)}});
    const QString referring = textOf("INTERNAPPI", head);
    EXPECT_EQ(referring.count('\f'), 1);
    EXPECT_THAT(referring, AllOf(Holds("Vidi popis stavaka"), Not(Holds("KRAJ OPISA"))));

    // Every text and number of the item is now at its longest, and three of its table columns hold
    // ten rows each. The figure 9999999.99 is printed as 9.999.999,990.
    change(gditem, item,
           longest(gditem).merge({{gditem.proddoccert, longestRows(gditemproddoccert)},
                                  {gditem.prevadmref, longestRows(gditemprevadmref)},
                                  {gditem.specment, longestRows(gditemspecment)}}));
    EXPECT_THAT(textOf("PPSIPOPISSTAVAKA", head), Holds("9.999.999,990 9.999.999,990")); // the item's last boxes
}

TEST_F(TransitForms, AllOf999ItemsArePrinted) {
    const Record head = sample("UZ-1");
    Record item = itemsOf(head).first();
    // The copies must not carry the key of the item they are made from.
    item.remove(gditem.uq_id.name);
    Transaction adding(db());
    // The loop adds 998 items, 2 to 999, to the one that the sample has. Both set() calls change
    // the same record, which is reused for each insert.
    for (int number = 2; number <= 999; ++number) {
        insertRow(db(), gditem,
                  item.set(gditem.cguid, QString::number(number)).set(gditem.itemnum, QString::number(number)));
    }
    adding.commit();

    for (const char* form : {"PPSIPOPISSTAVAKA", "IE015OSNPOD", "DISPPROV"})
        EXPECT_EQ(textOf(form, head).count("Vijci i svornjaci"), 999) << form;
}

TEST_F(TransitForms, DutiesStandUnderTheirOwnItem) {
    const Record head = sample("UZ-5");
    // Empties the calculated amount of the second item. Its heading must then disappear, while
    // items 1 and 3 keep their own duties.
    change(gditem, itemsOf(head)[1], {{gditem.guaamtcalc, ""}});
    // 24.800 EUR at 7,5 is 186.000; its duty of 3 % is 5.580.
    EXPECT_THAT(textOf("IE015OBRDUG", head), AllOf(Holds("84501111 186.000,00 10 Carina 186.000,00 3,00 5.580,00"),
                                                   Holds("Stavka 1"), Holds("Stavka 3"), Not(Holds("Stavka 2"))));
}

TEST_F(TransitForms, ADeclarationThatIsGoneIsNotPrinted) {
    // Both expectations have to be in place before printing, since print() itself raises the
    // message and the log entry. No declaration has the key 987654.
    script().expectMessage("Deklaraciju nije moguće pročitati.");
    expectLoggedError("Deklaraciju nije moguće pročitati.");
    EXPECT_FALSE(print("INTERNAPPI", {{gdhead.uq_id, 987654}}, "gone.pdf"));
    EXPECT_FALSE(QFile::exists("gone.pdf"));
}

} // namespace
} // namespace vestar
