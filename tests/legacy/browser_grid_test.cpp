#include "controls/containers/container.h"
#include "legacy/data/data_files.h"
#include "legacy/grids/browser_grid.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>

namespace vestar {
namespace {

struct Invoices {
    DataSession session;
    Cursor& rows = session.create("racuni", {{"broj", ColumnType::Text, 10},
                                             {"kupac", ColumnType::Text, 30},
                                             {"iznos", ColumnType::Number, 12, 2},
                                             {"placen", ColumnType::Logical}});
    Invoices() {
        for (const auto& [number, customer, amount, paid] : {std::tuple{"R-1", "Zvijezda", 1200, true},
                                                             {"R-2", "Zvijezda", 300, false},
                                                             {"R-3", "Abeceda", 1500, true},
                                                             {"R-4", "Zvijezda", 0, false}})
            rows.append({{"broj", number}, {"kupac", customer}, {"iznos", Decimal(amount)}, {"placen", paid}});
    }
};

/// A browser's grid on a form of its own.
struct BrowserScreen : Container {
    BrowserGrid grid;
    explicit BrowserScreen(const Cursor& rows, const QString& settings = {}) : Container("racuni") {
        grid.jgridinitstring = settings;
        grid.layoutfname = QDir::current().filePath("racuni.jgrid");
        setContent(grid);
        resize(700, 400);
        show();
        grid.cursorToRecordset(rows);
    }
};

struct BrowserGrids : testing::Test {
    /// The captions of the shown columns, in the grid's order.
    static QStringList shown(BrowserGrid& grid) {
        QStringList captions;
        const QHeaderView& header = *grid.innerGrid().horizontalHeader();
        for (int visual = 0; visual < header.count(); ++visual)
            if (!header.isSectionHidden(header.logicalIndex(visual)))
                captions << grid.innerGrid().headerCaption(header.logicalIndex(visual));
        return captions;
    }

    Office office;
    Invoices invoices;
};

TEST_F(BrowserGrids, SettingsChooseTheColumnsTheirCaptionsTotalsAndFormats) {
    {
        BrowserScreen plain(invoices.rows);
        EXPECT_EQ(shown(plain.grid), (QStringList{"broj", "kupac", "iznos", "placen"}));
        plain.grid.nosavesetting = true;
    }
    // An empty caption leaves the width, total and format in their places.
    BrowserScreen screen(invoices.rows, ".T.#kupac#Kupac#160#1#Računa: #;\n"
                                        ".T.#iznos#Iznos#90#2#Ukupno #Standard;\n"
                                        ".T.#placen##40#0##Yes/No;\n"
                                        ".F.#broj#Broj#50#3##;\n"
                                        ".T.#nema#Nema#50#0##;");
    BrowserGrid& grid = screen.grid;
    EXPECT_EQ(shown(grid), (QStringList{"Kupac", "Iznos", "", "¤"}));
    // Widths are the least that the grid gives; it shares out the room that is left.
    EXPECT_GE(grid.innerGrid().columnWidth(1), 160);
    EXPECT_LT(grid.innerGrid().columnWidth(3), grid.innerGrid().columnWidth(1));
    EXPECT_EQ(grid.totals().shown("kupac"), "Računa: 4");
    EXPECT_EQ(grid.totals().shown("iznos"), "Ukupno 3.000,00");
    EXPECT_EQ(grid.totals().shown("broj"), ""); // hidden columns keep their totals out of sight
    EXPECT_EQ(grid.innerGrid().model()->index(0, 3).data().toString(), "Da");
    EXPECT_EQ(grid.getKeyOrIndex("IZNOS"), Value(3));
    EXPECT_EQ(grid.getKeyOrIndex(1), Value("broj"));
    EXPECT_TRUE(grid.getKeyOrIndex("nema").isNull());

    for (const auto& [function, total] :
         {std::pair{Aggregate::Avg, "750"}, {Aggregate::Min, "0"}, {Aggregate::Max, "1500"}, {Aggregate::VCount, "4"}})
        EXPECT_EQ(aggregate(function, {Decimal(1200), Decimal(300), Decimal(1500), Decimal(0)}).number(),
                  *Decimal::parse(QString(total)));
    EXPECT_EQ(aggregate(Aggregate::Stdev, {Decimal(2), Decimal(4), Decimal(4), Decimal(4), Decimal(5), Decimal(5),
                                           Decimal(7), Decimal(9)})
                  .number()
                  .rounded(4),
              *Decimal::parse(u"2.1381"));
    grid.nosavesetting = true;
}

TEST_F(BrowserGrids, PropertiesRewriteTheSettingsAndApplyThemAtOnce) {
    BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2#Ukupno #;");
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Svojstva");
        EXPECT_EQ(dialog.column("Polje"), (QStringList{"broj", "kupac", "iznos", "placen", "jGridSortKeyCol"}));
        dialog.select("Polje", "iznos").press("Ništa");
        dialog.fill("ccaption", "Svota").fill("cformat", "Fixed");
        dialog.select("Polje", "kupac").fillCell("Vidljivost", true);
        dialog.page("parametri").fill("chederstringc", "Računi <<1+1>>");
        dialog.press("BskcomSpremi");
    });
    withDialogs([&] { screen.grid.svojstva(); });
    EXPECT_EQ(shown(screen.grid), (QStringList{"Broj", "kupac", "Svota", "¤"}));
    EXPECT_EQ(screen.grid.totals().shown("iznos"), "");
    EXPECT_THAT(screen.grid.jgridinitstring.toStdString(),
                testing::ContainsRegex(R"(\.T\.#iznos#Svota#[0-9]+#0#Ukupno#Fixed;)"));
    EXPECT_EQ(screen.grid.chederstringc, "Računi <<1+1>>");
    EXPECT_EQ(screen.grid.innerGrid().model()->index(0, 2).data().toString(), "1200,00");

    // Saving without a change keeps the same columns.
    office.onDialog([](Screen dialog) { dialog.press("BskcomSpremi"); });
    withDialogs([&] { screen.grid.svojstva(); });
    EXPECT_EQ(shown(screen.grid), (QStringList{"Broj", "kupac", "Svota", "¤"}));
    screen.grid.nosavesetting = true;
}

TEST_F(BrowserGrids, TheLayoutOfEachUserComesBackAtTheNextOpeningUntilItIsReset) {
    // Each user and each grid of each application has a file of its own.
    Container form("racuni");
    BrowserGrid& named = *new BrowserGrid;
    form.setContent(named);
    named.nosavesetting = true;
    named.init();
    EXPECT_TRUE(named.layoutfname.endsWith("/VESTAR_racuni.jgrid.InnerGrid")) << named.layoutfname.toStdString();

    QString file;
    {
        BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2##;");
        file = screen.grid.layoutfname;
        QHeaderView& header = *screen.grid.innerGrid().horizontalHeader();
        header.moveSection(header.visualIndex(2), 0); // iznos first
        screen.grid.innerGrid().setColumnWidth(2, 450);
    }
    ASSERT_TRUE(QFile::exists(file));
    {
        BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2##;");
        EXPECT_EQ(shown(screen.grid), (QStringList{"Iznos", "Broj", "¤"}));
        EXPECT_GE(screen.grid.innerGrid().columnWidth(screen.grid.getKeyOrIndex("iznos").integer() - 1), 450);

        bool closed = false;
        screen.grid.onReset = [&] { closed = true; };
        script().answer("Obrisati datoteku", "Da");
        Screen(&screen).press("BskComResetGrid");
        EXPECT_TRUE(closed);
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_FALSE(QFile::exists(file)); // the form closes without writing it again
}

TEST_F(BrowserGrids, SelectedRowsGiveTheirKeysAndPrintAlone) {
    BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#2#Σ #;");
    BrowserGrid& grid = screen.grid;
    QItemSelectionModel& selection = *grid.innerGrid().selectionModel();
    const auto select = [&](std::initializer_list<int> rows) {
        selection.clearSelection();
        for (const int row : rows)
            selection.select(grid.innerGrid().model()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    const struct {
        std::initializer_list<int> rows;
        const char* key;
        const char* values;
    } cases[] = {
        {{0, 1, 3}, "kupac", R"("Zvijezda")"},                      // one after another, given once
        {{0, 2, 3}, "kupac", R"("Zvijezda";"Abeceda";"Zvijezda")"}, // apart, given each time
        {{1, 2}, "iznos", "300,00;1.500,00"},
        {{}, "kupac", ""},
    };
    for (const auto& c : cases) {
        select(c.rows);
        EXPECT_EQ(grid.selectedKey(c.key), c.values);
    }

    select({1, 2});
    grid.chederstringl = "Kupci <<UPPER(\"abc\")>>";
    office.onDialog([](Screen preview) {
        EXPECT_EQ(preview.text("lblpage"), "Stranica 1 od 1");
        script().chooseFile("odabrano.pdf");
        preview.press("Spremi PDF").key("Esc");
    });
    QMenu menu;
    grid.innerGrid().contextMenu(menu);
    QStringList entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Označi sve", "Kopiraj u Clipboard", "Traži", "Ispis", "Ispis samo označeno ...",
                                    "Svojstva"}));
    withDialogs([&] { menu.actions()[5]->trigger(); });

    // The developer's marker file adds the grid's code to the menu, which writes it to a file and opens that.
    const QString marker = userDataFolder() + "/wykgrid.txt", code = userDataFolder() + "/GSG.TXT";
    QFile(marker).open(QIODevice::WriteOnly);
    QMenu developer;
    grid.innerGrid().contextMenu(developer);
    developer.actions().back()->trigger();
    QFile::remove(marker);
    EXPECT_EQ(developer.actions().back()->text(), "Genereira kod za grid");
    ASSERT_EQ(script().openedUrls.size(), 1);
    EXPECT_EQ(script().openedUrls[0].toLocalFile(), code);
    QFile written(code);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), grid.layoutCode());
    QFile::remove(code);
    const QString text = pdfText("odabrano.pdf").simplified();
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Kupci ABC"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("R-2 Zvijezda 300,00 R-3 Abeceda 1.500,00 Ukupno Σ 3.000,00"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Str. 1 od 1"));
    EXPECT_FALSE(text.contains("R-1"));

    // "Traži" goes to the next row whose column begins with the value.
    grid.innerGrid().moveToCell(0, 1);
    office.onDialog([](Screen box) { box.type("trazeno", "abe").press("Ok"); });
    withDialogs([&] { grid.trazi(); });
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-3");
    office.onDialog([](Screen box) { box.type("trazeno", "Nitko").press("Ok"); });
    script().expectMessage(" Traženi podatak ne postoji ! ");
    withDialogs([&] { grid.trazi(); });
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-3");
    grid.nosavesetting = true;
}

} // namespace
} // namespace vestar
