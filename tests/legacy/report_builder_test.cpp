/*
 * Operates the report builder's dialog on two database engines and checks the printed text, the
 * saved PDF and the messages for faulty setups. The fixture stores customers with invoices and
 * writes a report template to the current directory; each test passes a ReportBuilderSetup to
 * reportBuilder() within withDialogs(), and a handler registered beforehand works the dialog.
 * Print jobs are collected by TestPrinters and examined after the dialog has closed.
 */
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "legacy/dialogs/report_builder.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QTreeWidget>

namespace vestar {
namespace {

struct Customers : Table {
    Customers() : Table("kupci_r") {}
    Text sifra{this, "sifra", 5};
    Text naziv{this, "naziv", 30, {.caption = "Kupac"}};
    Text grad{this, "grad", 20};
    Blob logo{this, "logo"};
};
const Customers kupci;

struct Invoices : Table {
    Invoices() : Table("racuni_r") {}
    Text sifkupca{this, "sifkupca", 5};
    Number iznos{this, "iznos", 12, 2};
    Date datum{this, "datum"};
};
const Invoices racuni;

void installInvoices(Registry& registry) {
    registry.addTables({&kupci, &racuni});
}

// The names in braces are the result's columns without their table, so the setup's fields have to
// supply naziv, grad and iznos.
const char templateText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<report title="Računi kupaca">
  <table>
    <column label="Kupac">{naziv}</column>
    <column label="Grad" width="30">{grad}</column>
    <column label="Iznos" width="30">{iznos}</column>
  </table>
</report>
)";

struct ReportBuilders : BothEngines {
    void prepare() override {
        // The office is built here and not as a plain member because it needs the location of the
        // engine under test.
        office = std::make_unique<Office>(OfficeOptions{.module = installInvoices, .location = location()});
        for (const auto& [code, name, town] :
             {std::tuple{"1", "Zvijezda", "Zagreb"}, {"2", "O'Hara d.o.o.", "Split"}, {"3", "Abeceda", "Osijek"}})
            insertRow(db(), kupci, {{kupci.sifra, code}, {kupci.naziv, name}, {kupci.grad, town}});
        // Zvijezda has two invoices, 100 and 40, and the others one each. A condition on the
        // amount can therefore drop one of its rows and keep the other.
        for (const auto& [customer, amount, day] :
             {std::tuple{"1", 100, 3}, {"2", 250, 10}, {"3", 75, 20}, {"1", 40, 25}})
            insertRow(
                db(), racuni,
                {{racuni.sifkupca, customer}, {racuni.iznos, Decimal(amount)}, {racuni.datum, QDate(2026, 12, day)}});
        // The file is closed by its destructor at the end of this function, before a test opens
        // the builder. The path must stay the same as in setup.reportFile.
        QFile file(QDir::current().filePath("racuni.xml"));
        file.open(QIODevice::WriteOnly);
        file.write(templateText);
    }

    static void drop(Screen dialog, const QString& list, const QString& field) {
        auto& target = dialog.control<QListWidget>(list);
        QMimeData data;
        data.setData("application/x-vestar-field", field.toUtf8());
        const QPoint at = target.viewport()->rect().center();
        // Item views receive drags on their viewport, so both events go there, and the enter event
        // comes first as in a real drag. The data lives on the stack, which is enough because
        // sendEvent returns only after the event is handled.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.viewport(), &dropped);
    }
    static QStringList items(Screen dialog, const QString& list) {
        QStringList texts;
        auto& widget = dialog.control<QListWidget>(list);
        for (int i = 0; i < widget.count(); ++i)
            texts << widget.item(i)->text();
        return texts;
    }
    static QStringList fields(Screen dialog) {
        QStringList texts;
        auto& widget = dialog.control<QTreeWidget>("lstField");
        for (int i = 0; i < widget.topLevelItemCount(); ++i)
            texts << widget.topLevelItem(i)->text(0);
        return texts;
    }
    static void add(Screen dialog, const QString& field, const QString& op, const QString& value) {
        // Adding a condition with an empty value removes the one the field had, which the first
        // test uses to drop the limit on the amount.
        dialog.choose("lstField", field).choose("cmbOperator", op).type("txtValue", value).press("cmdAdd");
    }
    /// The lines of the printed rows, one a customer's invoice.
    QStringList printed(int job) const {
        QStringList lines = printers.jobs.at(job).text().split(u'\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return !line.contains(u','); });
        return lines;
    }

    std::unique_ptr<Office> office;
    TestPrinters printers;
    ReportBuilderSetup setup{.from = "kupci_r,racuni_r",
                             .fields = "kupci_r.naziv,kupci_r.grad,racuni_r.iznos",
                             .join = "kupci_r.sifra = racuni_r.sifkupca",
                             .reportFile = QDir::current().filePath("racuni.xml")};
};
ON_BOTH_ENGINES(ReportBuilders);

TEST_P(ReportBuilders, PrintsTheRowsOfTheConditionsInTheDraggedOrder) {
    office->onDialog([&](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Report Builder");
        EXPECT_EQ(fields(dialog), (QStringList{"kupci_r.Kupac", "grad", "iznos"}));
        // A name with an apostrophe is sought as typed, joined by "Or" to the other condition.
        add(dialog, "kupci_r.Kupac", "=", "O'Hara");
        // Together with Or the conditions keep Zvijezda's 100 and O'Hara's 250. Zvijezda's 40 and
        // Abeceda's 75 meet neither, so Zvijezda is printed once.
        add(dialog, "iznos", ">=", "100");
        dialog.press("optOr");
        drop(dialog, "lstOrder", "RACUNI_R.IZNOS");
        drop(dialog, "lstOrder", "KUPCI_R.NAZIV");
        // Dropping a field that is already listed adds nothing and keeps its place.
        drop(dialog, "lstOrder", "RACUNI_R.IZNOS");
        EXPECT_EQ(items(dialog, "lstOrder"), (QStringList{"RACUNI_R.IZNOS", "KUPCI_R.NAZIV"}));
        dialog.press("cmdPrint");
        EXPECT_TRUE(script().noticed("Print job sent"));

        // Clearing the order leaves the conditions alone, so the remaining one on the name still
        // holds for the second print and for the preview.
        dialog.press("cmdOrderClearAll");
        drop(dialog, "lstOrder", "KUPCI_R.NAZIV");
        add(dialog, "iznos", ">=", ""); // the amount's condition goes
        dialog.press("cmdPrint");

        // The preview opens from within the builder, so its handler is registered inside this one
        // and before cmdPreview is pressed. The file name is likewise scripted before the button
        // that asks for it.
        office->onDialog([](Screen preview) {
            EXPECT_EQ(preview.text("lblpage"), "Stranica 1 od 1");
            script().chooseFile("pregled.pdf");
            preview.press("Spremi PDF").key("Esc");
        });
        dialog.press("cmdPreview");
        dialog.press("cmdClose");
    });
    withDialogs([&] { reportBuilder(setup); });
    // Only the two prints reach the printer; the preview leaves its result in the PDF alone.
    ASSERT_EQ(printers.jobs.size(), 2);
    EXPECT_EQ(printers.jobs[0].text().count("Zvijezda"), 1);
    // By amount 100 comes before 250, so Zvijezda precedes O'Hara; by name it would be the other
    // way round.
    EXPECT_LT(printers.jobs[0].text().indexOf("Zvijezda"), printers.jobs[0].text().indexOf("O'Hara"));
    EXPECT_FALSE(printers.jobs[0].text().contains("Abeceda"));
    EXPECT_TRUE(printers.jobs[1].text().contains("O'Hara d.o.o. Split 250,00"));
    EXPECT_FALSE(printers.jobs[1].text().contains("Zvijezda"));
    EXPECT_EQ(pdfText("pregled.pdf").simplified(), "Kupac Grad Iznos O'Hara d.o.o. Split 250,00");
}

TEST_P(ReportBuilders, TakesTheScreensFixedClausesAndRefusesAnIncompleteSetup) {
    setup.fields = "kupci_r.*, racuni_r.iznos";
    setup.where = "grad <> 'Split'";
    // A fixed order takes the choice away from the user, so the order list and its button are
    // disabled. The setup has no fixed grouping, and that list stays in use.
    setup.orderBy = "naziv DESC";
    office->onDialog([&](Screen dialog) {
        // The blank after the comma names no field; the logo is no field to set conditions on.
        EXPECT_EQ(fields(dialog),
                  (QStringList{"uq_id", "cguid", "puq_id", "pcguid", "sifra", "kupci_r.Kupac", "grad"}));
        EXPECT_FALSE(dialog.enabled("lstOrder"));
        EXPECT_FALSE(dialog.enabled("cmdOrderClear"));
        EXPECT_TRUE(dialog.enabled("lstGroup"));
        dialog.press("cmdGroupClear");
        EXPECT_TRUE(script().noticed("Please select the item first"));
        dialog.press("cmdPrint");
        dialog.press("cmdClose");
    });
    withDialogs([&] { reportBuilder(setup); });
    ASSERT_EQ(printers.jobs.size(), 1);
    const QString text = printers.jobs[0].text();
    // Both invoices of Zvijezda are printed, as no amount is asked for. In falling order of name
    // even its last row comes before Abeceda, and the where clause leaves out Split and with it
    // O'Hara.
    EXPECT_EQ(text.count("Zvijezda"), 2);
    EXPECT_LT(text.lastIndexOf("Zvijezda"), text.indexOf("Abeceda Osijek 75,00"));
    EXPECT_FALSE(text.contains("O'Hara"));

    const struct {
        ReportBuilderSetup setup;
        const char* message;
    } faults[] = {
        {{.from = "kupci_r", .fields = "kupci_r.naziv"}, "No Report Specification, can not proceed"},
        {{.from = "kupci_r", .reportFile = "x.xml"}, "No Fields Specification, can not proceed"},
        {{.from = "kupci_r", .fields = "kupci_r.nema", .reportFile = setup.reportFile},
         "Invalid SQL statement, can not execute"},
        {{.from = "kupci_r", .fields = "kupci_r.naziv", .orderBy = "naziv; DROP", .reportFile = setup.reportFile},
         "Invalid SQL statement, can not execute"},
        {{.from = "kupci_r", .fields = "kupci_r.naziv", .reportFile = "nema.xml"},
         "Invalid file name, can not execute"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.message);
        office->onDialog([&](Screen dialog) {
            script().expectMessage(fault.message);
            dialog.press("cmdPrint");
            // A fault may have closed the builder already, so it is closed here only if it is
            // still open.
            if (dialog.isOpen())
                dialog.press("cmdClose");
        });
        withDialogs([&] { reportBuilder(fault.setup); });
    }
    // The one job is the print made before the loop, so none of the faulty setups printed
    // anything.
    EXPECT_EQ(printers.jobs.size(), 1);

    // A table that the database lacks closes the builder before it shows.
    withDialogs([&] { reportBuilder({.from = "nema_r", .fields = "nema_r.*"}); });
    EXPECT_TRUE(script().noticed("Table doesn't exit"));
}

} // namespace
} // namespace vestar
