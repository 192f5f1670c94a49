#include "../list/declarations.h"

#include "app/printing/print_manager.h"
#include "master/partners/tables.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

using testing::AllOf;
using testing::Not;
using testing::UnorderedElementsAre;

const QStringList allForms{"IE415OSNPOD", "INTERNAUCD", "INTERNAUCDBIS", "DV1TXT", "DV1VAL"};

struct ImportForms : SampleImportDeclarations {
    static QString pdfOf(const QString& form, const Record& head) {
        const QString file = form + '-' + head[aisgdhead.comrefnum] + ".pdf";
        EXPECT_TRUE(printToFile({form, {{aisgdhead.uq_id, head[aisgdhead.uq_id]}}, {"ais", "printer"}}, file))
            << form.toStdString();
        return file;
    }
    static QString textOf(const QString& form, const QString& reference) {
        return pdfText(pdfOf(form, sample(reference)));
    }
};

TEST_F(ImportForms, EachCarriesTheBarcodesOfItsReferencesAndLeavesNoImageBehind) {
    const QStringList before = QDir::temp().entryList({"*.jpg"}, QDir::Files);
    const Record sent = sample("UV-1"), unsent = sample("UV-2");
    for (const QString& form : allForms) {
        SCOPED_TRACE(form.toStdString());
        EXPECT_THAT(pdfBarcodes(pdfOf(form, sent)),
                    UnorderedElementsAre(sent[aisgdhead.locrefnum], sent[aisgdhead.movrefnum]));
        EXPECT_THAT(pdfBarcodes(pdfOf(form, unsent)), UnorderedElementsAre(unsent[aisgdhead.locrefnum]));
    }
    EXPECT_EQ(QDir::temp().entryList({"*.jpg"}, QDir::Files), before);
}

// UV-1: 12.000 EUR and 2.000 EUR at 7,5 with transport of 1.500 and 500 kn and a further 20 kn (CV021, "transport
// after entry") on the first: customs values 91.520 and 15.500; duty 2,7 % of 91.520 = 2.471,04, VAT 25 % of
// 93.991,04 = 23.497,76 and of 15.500 = 3.875.
TEST_F(ImportForms, TheFiguresAreThoseOfTheStoredItems) {
    EXPECT_THAT(textOf("IE415OSNPOD", "UV-1"),
                AllOf(Holds("Ningbo Haifeng Trading Co."), Holds("Elektro Vid d.o.o."), Holds("14.000,00 EUR"),
                      Holds("91.520,00"), Holds("107.020,00"), Holds("25.968,80"), Holds("29.843,80"),
                      Holds("CT Kartonska kutija - 40 NH")));
    EXPECT_THAT(textOf("INTERNAUCD", "UV-1"),
                AllOf(Holds("Ningbo Haifeng Trading Co."), Holds("Električni grijači vode"), Holds("8516108000"),
                      Holds("(N380)(HF-2026-0881)"), Holds("(400,000 NAR)"), Holds("(CV010)( 1500,00)"),
                      Holds("93.991,04"), Holds("2,7"), Holds("2.471,04"), Holds("27.372,76"), Holds("29.843,80"),
                      Holds("7,500000")));
    // The first item stands on the declaration's own sheet.
    EXPECT_THAT(textOf("INTERNAUCDBIS", "UV-1"),
                AllOf(Not(Holds("Električni grijači vode")), Holds("Termostati za grijače vode"), Holds("15.500,00"),
                      Holds("3.875,00")));
    EXPECT_THAT(textOf("DV1TXT", "UV-1"),
                AllOf(Holds("HF-2026-0881, HF-2026-0881"), Holds("CIF"), Holds("107.020,00")));
    EXPECT_THAT(textOf("DV1VAL", "UV-1"),
                AllOf(Holds("91.520,00"), Holds("15.500,00"), Holds("1.500,00"), Holds("500,00"), Holds("20,00")));
    EXPECT_THAT(textOf("INTERNAUCD", "UV-2"),
                AllOf(Holds("Marmara Tekstil"), Holds("15.750,00"), Holds("(N380)(MT-78112) (U045)(ATR A 0493817)")));
}

// A partner whose country no code tells is printed without a code, but with its own country's name.
TEST_F(ImportForms, APartyWhoseCountryNoCodeTellsIsPrintedWithItsCountrysName) {
    insertRow(db(), imenik,
              {{"naziv", "Nepoznata d.o.o."},
               {"skr_naziv", "Nepoznata"},
               {"sjedadr", "Lučka 4"},
               {"sjedpb", "51800"},
               {"sjedmje", "Shenzhen"},
               {"sif_drzave", "999"},
               {"drzava", "Kina"},
               {"oib", "777"}});
    const Screen editor = listAt("UV-2").press("cmdedit");
    editor.fill("consigneetype", "Domaći").fill("consigneename", "Nepoznata d.o.o.").press("cmdsave");
    EXPECT_THAT(textOf("IE415OSNPOD", "UV-2"), Holds("Nepoznata d.o.o./Lučka 4/51800 Shenzhen/ Kina"));
}

// The declaration's sheet holds its first item, so that the chooser offers the continuation form only for a declaration
// of more items: one of a single item prints all that the chooser offers, and no sheet of headings alone.
TEST_F(ImportForms, TheContinuationFormIsOfferedOnlyWhereItemsAreLeftForIt) {
    TestPrinters printers;
    const QString continuation = "Uvozna carinska deklaracija - dodatni list";
    for (const auto& [reference, offered] : {std::pair{"UV-2", false}, {"UV-1", true}}) {
        SCOPED_TRACE(reference);
        printers.jobs.clear();
        const Screen chooser = listAt(reference).press("cmdprint");
        EXPECT_EQ(chooser.column("Naziv dokumenta").contains(continuation), offered);
        for (int form = 0; form < chooser.rows(); ++form)
            chooser.select(form).fillCell("", true);
        chooser.press("Ispis");
        ASSERT_EQ(printers.jobs.size(), chooser.rows());
        const QString printed = printers.printed().join('\n');
        EXPECT_EQ(printed.contains("DODATNI LIST"), offered);
        chooser.close();
    }
}

/// UV-2 with so many items, the new ones copies of its first under their own numbers.
Record withItems(int count) {
    const auto& i = aisgditem;
    const Record head = SampleImportDeclarations::sample("UV-2");
    const QList<Record> items = select(i).where(equals(i.puq_id, head[aisgdhead.uq_id])).orderBy(i.uq_id).rows(db());
    for (int number = int(items.size()) + 1; number <= count; ++number) {
        Record item = items.first();
        item.remove(i.uq_id.name);
        insertRow(db(), i,
                  item.merge({{i.itemnum, QString::number(number)}, {i.cguid, QUuid::createUuid().toString()}}));
    }
    SampleImportDeclarations::change("UV-2", {{aisgdhead.totalnumitems, count}});
    return head;
}

// The declaration's sheet holds the first item and each continuation sheet three more, so that five items take three
// sheets: box 3 of each tells its place in that set.
TEST_F(ImportForms, EachSheetTellsItsPlaceInTheSetOfTheDeclaration) {
    const auto sheets = [](const QString& form, const Record& head) {
        QStringList boxes;
        for (const QString& page : pdfText(pdfOf(form, head)).split('\f', Qt::SkipEmptyParts))
            boxes << QRegularExpression("Obrasci\n.*?(\\d+ ?/ ?\\d+)").match(page).captured(1).remove(' ');
        return boxes;
    };
    EXPECT_EQ(sheets("INTERNAUCD", sample("UV-2")), QStringList{"1/1"});
    struct Case {
        int items;
        QStringList declaration, continuation;
    } const cases[] = {{3, {"1/2"}, {"2/2"}}, {5, {"1/3"}, {"2/3", "3/3"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.items);
        const Record head = withItems(each.items);
        EXPECT_EQ(sheets("INTERNAUCD", head), each.declaration);
        EXPECT_EQ(sheets("INTERNAUCDBIS", head), each.continuation);
    }
}

} // namespace
} // namespace vestar
