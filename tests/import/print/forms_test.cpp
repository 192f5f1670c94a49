#include "../list/declarations.h"

#include "app/printing/print_manager.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

using testing::AllOf;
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
    EXPECT_THAT(textOf("INTERNAUCDBIS", "UV-1"),
                AllOf(Holds("Električni grijači vode"), Holds("Termostati za grijače vode"), Holds("15.500,00"),
                      Holds("3.875,00")));
    EXPECT_THAT(textOf("DV1TXT", "UV-1"),
                AllOf(Holds("HF-2026-0881, HF-2026-0881"), Holds("CIF"), Holds("107.020,00")));
    EXPECT_THAT(textOf("DV1VAL", "UV-1"),
                AllOf(Holds("91.520,00"), Holds("15.500,00"), Holds("1.500,00"), Holds("500,00"), Holds("20,00")));
    EXPECT_THAT(textOf("INTERNAUCD", "UV-2"),
                AllOf(Holds("Marmara Tekstil"), Holds("15.750,00"), Holds("(N380)(MT-78112) (U045)(ATR A 0493817)")));
}

} // namespace
} // namespace vestar
