/*
 * Drives a browser grid over four invoices: its settings string, the dialog that edits it, the
 * layout file, selection, printing, grouping and moving about. The settings string gives the first
 * layout; a layout file left by an earlier screen takes its place when the screen opens. A closing
 * screen writes that file unless nosavesetting is set, so tests set it to keep their changes from
 * the next screen. Grouped lines are a mixture of headings, rows and footers, and the helpers read
 * them from the model to compare whole pictures of the grid. Dialogs are scripted first and then
 * opened inside withDialogs.
 */
#include "controls/containers/container.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/group_band.h"
#include "legacy/data/data_files.h"
#include "legacy/grids/browser_grid.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace vestar {
namespace {

// The customers are deliberately not in order: Abeceda stands between rows of Zvijezda, so
// grouping has to gather rows that are apart. R-4 has the amount 0, which counts in averages and
// minimums.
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
    // Declared in the screen itself and therefore destroyed with it, which is the moment when the
    // layout is written.
    BrowserGrid grid;
    explicit BrowserScreen(const Cursor& rows, const QString& settings = {}) : Container("racuni") {
        grid.jgridinitstring = settings;
        // Every screen uses the same file in the current folder, so what one leaves there the next
        // one reads.
        grid.layoutfname = QDir::current().filePath("racuni.jgrid");
        setContent(grid);
        resize(700, 400);
        show();
        // Comes last, because the settings and the name of the layout file must be in place when
        // the grid builds its columns.
        grid.cursorToRecordset(rows);
    }
};

struct BrowserGrids : testing::Test {
    /// The captions of the shown columns, in the grid's order.
    static QStringList shown(BrowserGrid& grid) {
        QStringList captions;
        // Walks the visual positions and turns each into its logical column, since a column that
        // was moved keeps its logical number.
        const QHeaderView& header = *grid.innerGrid().horizontalHeader();
        for (int visual = 0; visual < header.count(); ++visual)
            if (!header.isSectionHidden(header.logicalIndex(visual)))
                captions << grid.innerGrid().headerCaption(header.logicalIndex(visual));
        return captions;
    }

    /// What each line shows: a group's heading, a row's number, or "= " and its group's footer under "Iznos".
    static QStringList lines(BrowserGrid& grid) {
        Grid& inner = grid.innerGrid();
        // Brings the lines up to date first; the model could otherwise still show the grouping
        // from before a change.
        inner.refreshNode();
        // getKeyOrIndex counts columns from 1 and the model from 0.
        const int amount = int(grid.getKeyOrIndex("iznos").integer()) - 1;
        QStringList shown;
        for (int line = 0; line < inner.model()->rowCount(); ++line) {
            const QModelIndex first = inner.model()->index(line, 0);
            switch (GroupedRows::Kind(first.data(GridModel::LineKindRole).toInt())) {
            case GroupedRows::Kind::Header: shown << first.data().toString(); break;
            case GroupedRows::Kind::Row: shown << first.siblingAtColumn(0).data().toString(); break;
            case GroupedRows::Kind::Footer: shown << "= " + first.siblingAtColumn(amount).data().toString(); break;
            }
        }
        return shown;
    }

    /// Drags a column's header into the band above the grid, after a turn sideways as a hand would make; by its
    /// right edge, or else by its middle.
    static void dragIntoBand(BrowserGrid& grid, const QString& key, bool byTheEdge = false) {
        QHeaderView& header = *grid.innerGrid().horizontalHeader();
        QWidget& viewport = *header.viewport();
        const int column = int(grid.getKeyOrIndex(key).integer()) - 1;
        const int size = header.sectionSize(column);
        // A press on the last pixel of a header takes hold of the resize handle, while one in the
        // middle takes hold of the column itself.
        const QPoint at(header.sectionViewportPosition(column) + (byTheEdge ? size - 1 : size / 2),
                        header.height() / 2);
        auto& band = *grid.findChild<GroupBand*>();
        // The mouse was pressed on the header, which therefore receives the whole drag; the band's
        // centre has to be given in the header's coordinates.
        const QPoint over = viewport.mapFromGlobal(band.mapToGlobal(band.rect().center()));
        QTest::mousePress(&viewport, Qt::LeftButton, {}, at);
        QTest::mouseMove(&viewport, at + QPoint(size, 0));
        QTest::mouseMove(&viewport, over);
        QTest::mouseRelease(&viewport, Qt::LeftButton, {}, over);
    }

    Office office;
    Invoices invoices;
};

TEST_F(BrowserGrids, SettingsChooseTheColumnsTheirCaptionsTotalsAndFormats) {
    {
        // Without settings the columns appear in the cursor's order under their field names, and
        // the key column "¤" is not among them.
        BrowserScreen plain(invoices.rows);
        EXPECT_EQ(shown(plain.grid), (QStringList{"broj", "kupac", "iznos", "placen"}));
        // Otherwise this screen would leave a layout file, and the next one would read that in
        // place of its settings.
        plain.grid.nosavesetting = true;
    }
    // An empty caption leaves the width, total and format in their places.
    BrowserScreen screen(invoices.rows, ".T.#kupac#Kupac#160#1#Računa: #;\n"
                                        ".T.#iznos#Iznos#90#2#Ukupno #Standard;\n"
                                        ".T.#placen##40#0##Yes/No;\n"
                                        ".F.#broj#Broj#50#3##;\n"
                                        ".T.#nema#Nema#50#0##;");
    BrowserGrid& grid = screen.grid;
    // The settings decide order and visibility. The hidden broj and the unknown nema are missing,
    // placen keeps its place with an empty caption, and the key column comes at the end.
    EXPECT_EQ(shown(grid), (QStringList{"Kupac", "Iznos", "", "¤"}));
    // The widths are kept as given, at 96 dots per inch.
    EXPECT_EQ(grid.innerGrid().columnWidth(1), qRound(160 * grid.logicalDpiX() / 96.0));
    EXPECT_EQ(grid.innerGrid().columnWidth(3), qRound(40 * grid.logicalDpiX() / 96.0));
    // Function 1 counts the rows, and the text before it is the total's label: "Računa: " and 4.
    EXPECT_EQ(grid.totals().shown("kupac"), "Računa: 4");
    EXPECT_EQ(grid.totals().shown("iznos"), "Ukupno 3.000,00");
    EXPECT_EQ(grid.totals().shown("broj"), ""); // hidden columns keep their totals out of sight
    EXPECT_EQ(grid.innerGrid().model()->index(0, 3).data().toString(), "Da");
    // Names are found in either case and give the number in the cursor's order, where iznos is
    // third, though the grid shows it second. A number gives the name back, and an unknown name
    // gives null.
    EXPECT_EQ(grid.getKeyOrIndex("IZNOS"), Value(3));
    EXPECT_EQ(grid.getKeyOrIndex(1), Value("broj"));
    EXPECT_TRUE(grid.getKeyOrIndex("nema").isNull());

    for (const auto& [function, total] :
         {std::pair{Aggregate::Avg, "750"}, {Aggregate::Min, "0"}, {Aggregate::Max, "1500"}, {Aggregate::VCount, "4"}})
        EXPECT_EQ(aggregate(function, {Decimal(1200), Decimal(300), Decimal(1500), Decimal(0)}).number(),
                  *Decimal::parse(QString(total)));
    // The mean is 5 and the squared distances add up to 32; divided by 7, one less than the count,
    // that is 4.571…, whose root is 2.1381.
    EXPECT_EQ(aggregate(Aggregate::Stdev, {Decimal(2), Decimal(4), Decimal(4), Decimal(4), Decimal(5), Decimal(5),
                                           Decimal(7), Decimal(9)})
                  .number()
                  .rounded(4),
              *Decimal::parse(u"2.1381"));
    grid.nosavesetting = true;
}

TEST_F(BrowserGrids, PropertiesRewriteTheSettingsAndApplyThemAtOnce) {
    // kupac and placen are not mentioned, so they start hidden, yet the dialog lists them and can
    // show them.
    BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2#Ukupno #;");
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Svojstva");
        EXPECT_EQ(dialog.column("Polje"), (QStringList{"broj", "kupac", "iznos", "placen", "jGridSortKeyCol"}));
        // "Ništa" takes the total away from the selected column, iznos.
        dialog.select("Polje", "iznos").press("Ništa");
        dialog.fill("ccaption", "Svota").fill("cformat", "Fixed");
        dialog.select("Polje", "kupac").fillCell("Vidljivost", true);
        dialog.page("parametri").fill("chederstringc", "Računi <<1+1>>");
        dialog.press("BskcomSpremi");
    });
    withDialogs([&] { screen.grid.svojstva(); });
    EXPECT_EQ(shown(screen.grid), (QStringList{"Broj", "kupac", "Svota", "¤"}));
    EXPECT_EQ(screen.grid.totals().shown("iznos"), "");
    // The function is now 0, but the label "Ukupno" is kept without its closing blank. The width
    // is left open, as it follows the screen.
    EXPECT_THAT(screen.grid.jgridinitstring.toStdString(),
                testing::ContainsRegex(R"(\.T\.#iznos#Svota#[0-9]+#0#Ukupno#Fixed;)"));
    // The expression between << and >> is stored as typed; it is worked out only when a print is
    // made.
    EXPECT_EQ(screen.grid.chederstringc, "Računi <<1+1>>");
    // "Fixed" shows two decimals without parting the thousands, unlike "Standard", which would
    // give 1.200,00.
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
    // init makes up the file's name when none was given; the form's name, racuni, is part of it.
    named.init();
    EXPECT_TRUE(named.layoutfname.endsWith("/VESTAR_racuni.jgrid.InnerGrid")) << named.layoutfname.toStdString();

    QString file;
    {
        // Both screens are given the same settings, so what differs in the second one can come
        // only from the file.
        BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2##;");
        file = screen.grid.layoutfname;
        QHeaderView& header = *screen.grid.innerGrid().horizontalHeader();
        // The argument is a visual position, so the logical column 2 is translated before it is
        // moved.
        header.moveSection(header.visualIndex(2), 0); // iznos first
        screen.grid.innerGrid().setColumnWidth(2, 450);
    }
    ASSERT_TRUE(QFile::exists(file));
    {
        BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#iznos#Iznos#90#2##;");
        EXPECT_EQ(shown(screen.grid), (QStringList{"Iznos", "Broj", "¤"}));
        // The width goes through units of 96 dots per inch on its way to the file and back, so
        // rounding may cost a pixel.
        EXPECT_NEAR(screen.grid.innerGrid().columnWidth(screen.grid.getKeyOrIndex("iznos").integer() - 1), 450, 1);

        bool closed = false;
        screen.grid.onReset = [&] { closed = true; };
        // Scripted before the button is pressed, because the reset asks before it deletes the
        // file.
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
    // Clears first and then adds row by row, so rows that do not touch can be selected together.
    const auto select = [&](std::initializer_list<int> rows) {
        selection.clearSelection();
        for (const int row : rows)
            selection.select(grid.innerGrid().model()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // A value is dropped only when it equals the one before it among the selected rows. Rows 0, 1
    // and 3 are Zvijezda three times running and give it once; with Abeceda between them it comes
    // twice. Texts are quoted, while numbers are given as the grid shows them.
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
        // The file is chosen in advance, since pressing the button asks for it at once.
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
                                    "Svojstva", "Grupiraj po : Broj"}));
    // This index counts separators as well, unlike the list above; it is "Ispis samo označeno
    // ...", the fifth named entry.
    withDialogs([&] { menu.actions()[5]->trigger(); });

    // The developer's marker file adds the grid's code to the menu, which writes it to a file and opens that.
    const QString marker = userDataFolder() + "/wykgrid.txt", code = userDataFolder() + "/GSG.TXT";
    QFile(marker).open(QIODevice::WriteOnly);
    // A new menu is needed, because the marker is looked for while a menu is being filled.
    QMenu developer;
    grid.innerGrid().contextMenu(developer);
    developer.actions().back()->trigger();
    // Removed at once, so that it cannot add the entry to menus that are filled later.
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
    // Only the two selected rows are printed, but the total is that of the whole cursor: 3.000,00
    // and not the 1.800,00 of R-2 and R-3.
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
    // A search that finds nothing gives its message and leaves the current row where it was.
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-3");
    grid.nosavesetting = true;
}

TEST_F(BrowserGrids, AColumnDraggedIntoTheBandGroupsTheRowsAndEachGroupEndsInItsTotal) {
    BrowserScreen screen(invoices.rows,
                         ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#2#Σ#Standard;");
    BrowserGrid& grid = screen.grid;
    grid.nosavesetting = true;
    dragIntoBand(grid, "broj", true); // that widens the column
    EXPECT_TRUE(grid.grouping().isEmpty());
    dragIntoBand(grid, "kupac");
    EXPECT_EQ(grid.grouping(), QStringList{"kupac"});
    // The header's own drag neither moved the column nor ordered by it, and a click on a header orders again.
    EXPECT_EQ(shown(grid), (QStringList{"Broj", "Kupac", "Iznos", "¤"}));
    QHeaderView& header = *grid.innerGrid().horizontalHeader();
    EXPECT_FALSE(header.isSortIndicatorShown());
    // Five pixels from the left edge lies inside the first header and clear of the handles that
    // change widths.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(0) + 5, 5));
    // The order does not have to be there as soon as the click returns, so the check waits for it.
    office.waitUntil([&] { return header.isSortIndicatorShown(); });
    // The band keeps a label for each grouped column, named by its key and showing its caption.
    EXPECT_EQ(grid.findChild<GroupBand*>()->findChild<QLabel*>("kupac")->text(), "Kupac");

    // Abeceda has R-3 (1500); Zvijezda R-1, R-2 and R-4 (1200, 300, 0), in the cursor's order.
    const struct {
        int function;
        const char* abeceda;
        const char* zvijezda;
    } cases[] = {
        {1, "Σ 1,00", "Σ 3,00"},         {2, "Σ 1.500,00", "Σ 1.500,00"},
        {3, "Σ 1.500,00", "Σ 500,00"},   {4, "Σ 1.500,00", "Σ 0,00"},
        {5, "Σ 1.500,00", "Σ 1.200,00"}, {6, "Σ", "Σ 624,50"}, // the square root of (700² + 200² + 500²) / 2
        {7, "Σ 1,00", "Σ 3,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        grid.jgridinitstring =
            QString(".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#%1#Σ#Standard;").arg(c.function);
        // Has the grid read the changed settings; the grouping by kupac outlasts it.
        grid.init();
        EXPECT_EQ(lines(grid), (QStringList{"Kupac: Abeceda (1)", "R-3", QString("= ") + c.abeceda,
                                            "Kupac: Zvijezda (3)", "R-1", "R-2", "R-4", QString("= ") + c.zvijezda}));
    }
    // The totals row stays the total of all rows.
    EXPECT_EQ(grid.totals().shown("iznos"), "Σ 4,00");

    // The print gives the groups as the grid shows them, each under its heading and over its footer.
    grid.jgridinitstring = ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#2#Σ#Standard;";
    grid.init();
    office.onDialog([](Screen preview) {
        script().chooseFile("grupe.pdf");
        preview.press("Spremi PDF").key("Esc");
    });
    withDialogs([&] { grid.print(); });
    EXPECT_THAT(pdfText("grupe.pdf").simplified(),
                Holds("Kupac: Abeceda (1) R-3 Abeceda 1.500,00 Σ 1.500,00 Kupac: Zvijezda (3) R-1 Zvijezda 1.200,00 "
                      "R-2 Zvijezda 300,00 R-4 Zvijezda 0,00 Σ 1.500,00 Ukupno Σ 3.000,00"));

    // Dragged out of the band, the column groups the rows no more.
    QLabel& chip = *grid.findChild<GroupBand*>()->findChild<QLabel*>("kupac");
    QTest::mousePress(&chip, Qt::LeftButton, {}, chip.rect().center());
    // The press was on the chip, so the point over the rows is given in the chip's coordinates, as
    // with the header's drag.
    const QPoint below = chip.mapFromGlobal(grid.innerGrid().viewport()->mapToGlobal(QPoint(40, 40)));
    QTest::mouseMove(&chip, below);
    QTest::mouseRelease(&chip, Qt::LeftButton, {}, below);
    EXPECT_TRUE(grid.grouping().isEmpty());
    // With the grouping gone the footers go too, and the rows are back in the cursor's order.
    EXPECT_EQ(lines(grid), (QStringList{"R-1", "R-2", "R-3", "R-4"}));
}

TEST_F(BrowserGrids, NestedGroupsOpenAndCloseByButtonMouseAndKeys) {
    BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#2##;"
                                        ".T.#placen#Plaćen#50#0##Yes/No;");
    BrowserGrid& grid = screen.grid;
    Grid& inner = grid.innerGrid();
    grid.nosavesetting = true;
    // By the header's menu, as the grid's own menu does it for the active column.
    const auto groupBy = [&](const QString& key) {
        // The grouping entry is the last one in the menu and switches: it groups by the active
        // column, or stops grouping if that column already does. The row given to moveToCell does
        // not matter, only the column.
        QMenu menu;
        inner.moveToCell(0, int(grid.getKeyOrIndex(key).integer()) - 1);
        grid.gridMenu(menu);
        const QList<QAction*> actions = menu.actions();
        actions.back()->trigger();
        return actions.back()->text();
    };
    EXPECT_EQ(groupBy("kupac"), "Grupiraj po : Kupac");
    // A second column dropped into the band groups within the first and does not replace it.
    dragIntoBand(grid, "placen");
    // Each level closes with its own footer, the inner one first, so Abeceda's 1.500,00 appears
    // twice. "Ne" comes before "Da", and R-2 with R-4 makes 300 + 0.
    const QStringList open{"Kupac: Abeceda (1)",
                           "Plaćen: Da (1)",
                           "R-3",
                           "= 1.500,00",
                           "= 1.500,00",
                           "Kupac: Zvijezda (3)",
                           "Plaćen: Ne (2)",
                           "R-2",
                           "R-4",
                           "= 300,00",
                           "Plaćen: Da (1)",
                           "R-1",
                           "= 1.200,00",
                           "= 1.500,00"};
    EXPECT_EQ(lines(grid), open);

    Screen(&screen).press("BskcomNoexpand");
    // A closed group hides its footer along with its rows.
    EXPECT_EQ(lines(grid), (QStringList{"Kupac: Abeceda (1)", "Kupac: Zvijezda (3)"}));
    EXPECT_EQ(inner.currentIndex().row(), 1); // R-1, the current row, is under its group
    inner.setFocus();
    Screen keys(&screen);
    keys.key("Right");
    // Opening the outer group leaves the inner ones closed, as they were.
    EXPECT_EQ(lines(grid), (QStringList{"Kupac: Abeceda (1)", "Kupac: Zvijezda (3)", "Plaćen: Ne (2)", "Plaćen: Da (1)",
                                        "= 1.500,00"}));
    // On a group that is open, Right steps in to its first line, "Plaćen: Ne"; Down goes on to
    // "Plaćen: Da" and + opens that.
    keys.key("Right, Down, +");
    EXPECT_EQ(lines(grid).mid(2), (QStringList{"Plaćen: Ne (2)", "Plaćen: Da (1)", "R-1", "= 1.200,00", "= 1.500,00"}));
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-1"); // a group's header stands on its first row
    keys.key("Down, -");
    EXPECT_EQ(lines(grid).mid(2), (QStringList{"Plaćen: Ne (2)", "Plaćen: Da (1)", "= 1.500,00"}));
    EXPECT_EQ(inner.currentIndex().row(), 3);
    keys.key("Left");
    EXPECT_EQ(inner.currentIndex().row(), 1);
    keys.key("Left");
    EXPECT_EQ(lines(grid), (QStringList{"Kupac: Abeceda (1)", "Kupac: Zvijezda (3)"}));

    // A click on a header's arrow opens it, and so does a double click on it anywhere.
    const QRect arrow = inner.groupArrowRect(0);
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, arrow.center());
    EXPECT_EQ(lines(grid).mid(0, 3), (QStringList{"Kupac: Abeceda (1)", "Plaćen: Da (1)", "= 1.500,00"}));
    // The double click falls on the third column, well away from the arrow, and closes the group
    // that the arrow opened.
    QTest::mouseDClick(inner.viewport(), Qt::LeftButton, {}, inner.visualRect(inner.model()->index(0, 2)).center());
    EXPECT_EQ(lines(grid), (QStringList{"Kupac: Abeceda (1)", "Kupac: Zvijezda (3)"}));

    Screen(&screen).press("BskcomExpand");
    EXPECT_EQ(lines(grid), open);
    // kupac is grouped already, so the same entry now offers to stop, and only placen remains.
    EXPECT_EQ(groupBy("kupac"), "Ne grupiraj po : Kupac");
    EXPECT_EQ(grid.grouping(), QStringList{"placen"});
    for (const auto& [button, tip] :
         {std::pair{"BskcomExpand", "Raširi sve grupe (Alt++)"}, {"BskcomNoexpand", "Skupi sve grupe (Alt+-)"}})
        EXPECT_EQ(Screen(&screen).control(button).toolTip(), tip);
}

TEST_F(BrowserGrids, TheGroupingComesBackWithTheLayoutAndAnOlderLayoutStillLoads) {
    const QString settings = ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#0##;";
    {
        BrowserScreen screen(invoices.rows, settings);
        // This screen does not set nosavesetting, so the grouping and the moved column are written
        // when the block ends.
        dragIntoBand(screen.grid, "kupac");
        QHeaderView& header = *screen.grid.innerGrid().horizontalHeader();
        header.moveSection(header.visualIndex(2), 0); // iznos first
    }
    {
        BrowserScreen screen(invoices.rows, settings);
        EXPECT_EQ(screen.grid.grouping(), QStringList{"kupac"});
        EXPECT_EQ(shown(screen.grid), (QStringList{"Iznos", "Broj", "Kupac", "¤"}));
        EXPECT_EQ(lines(screen.grid).front(), "Kupac: Abeceda (1)");
        EXPECT_EQ(screen.grid.findChild<GroupBand*>()->findChild<QLabel*>("kupac")->text(), "Kupac");
        // Keeps this screen from writing when it closes; the file is about to be replaced by hand.
        screen.grid.nosavesetting = true;
    }
    // A file written before the grouping was kept gives the columns as they were, and no groups.
    QFile older(QDir::current().filePath("racuni.jgrid"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Has the form of a settings string and says nothing about groups. It hides iznos, which the
    // settings show, so the check below can tell which of the two was used.
    older.write(
        ".T.#kupac#Kupac#160#0##;\n.T.#broj#Broj#60#0##;\n.F.#iznos#Iznos#90#0##;\n.T.#jGridSortKeyCol#¤#20#0##;\n");
    // Closed before the screen is made, so that the whole text is on the disk when the grid reads
    // it.
    older.close();
    BrowserScreen screen(invoices.rows, settings);
    EXPECT_TRUE(screen.grid.grouping().isEmpty());
    EXPECT_EQ(shown(screen.grid), (QStringList{"Kupac", "Broj", "¤"}));
    screen.grid.nosavesetting = true;
}

TEST_F(BrowserGrids, FindMovesSelectionAndCopyTakeTheRowsAndNeverAGroupsLine) {
    BrowserScreen screen(invoices.rows, ".T.#broj#Broj#60#0##;.T.#kupac#Kupac#160#0##;.T.#iznos#Iznos#90#2##;");
    BrowserGrid& grid = screen.grid;
    Grid& inner = grid.innerGrid();
    grid.nosavesetting = true;
    grid.setGrouping({"kupac"});
    grid.collapseAll();

    // Every line is selected; the closed groups stand for their rows, in the grid's order.
    grid.selectAll();
    // Abeceda's group comes first in the grid, hence R-3 before R-1, although the cursor has them
    // the other way round.
    EXPECT_EQ(grid.selectedKey("broj"), R"("R-3";"R-1";"R-2";"R-4")");
    grid.copyToClip();
    // Only rows are copied, with their values as shown, and there is no line of field names.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "R-3\tAbeceda\t1.500,00\nR-1\tZvijezda\t1.200,00\nR-2\tZvijezda\t300,00\nR-4\tZvijezda\t0,00");
    inner.clearSelection();

    // From a group's header, the next row is the group's first.
    inner.moveToCell(1, 0);
    grid.sljedeci();
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-1");
    // Stepping to a row opens the group it lies in, while Abeceda's stays closed.
    EXPECT_EQ(lines(grid),
              (QStringList{"Kupac: Abeceda (1)", "Kupac: Zvijezda (3)", "R-1", "R-2", "R-4", "= 1.500,00"}));
    // Going back from the first row of one group leads to the last row of the group above, which
    // is opened for it.
    grid.predhodni();
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-3");
    EXPECT_EQ(inner.currentIndex().row(), 1);
    grid.zadnji();
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-4");
    grid.sljedeci(); // stays on the last
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-4");

    // "Traži" goes on in the grid's order and opens the group of the row that it finds.
    grid.collapseAll();
    // Starts on the heading of Abeceda. Every number begins with "R-", so the row that is found
    // shows the order of the search: R-3 comes first, as in the grid, and the second search goes
    // on to R-1.
    inner.moveToCell(0, 0);
    office.onDialog([](Screen box) {
        EXPECT_EQ(box.text("trazeno"), ""); // a group's line has no value
        box.type("trazeno", "R-").press("Ok");
    });
    withDialogs([&] { grid.trazi(); });
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-3");
    EXPECT_EQ(inner.model()->index(inner.currentIndex().row(), 0).data().toString(), "R-3");
    office.onDialog([](Screen box) { box.type("trazeno", "R-").press("Ok"); });
    withDialogs([&] { grid.trazi(); });
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-1");

    // A click on a footer leaves the current row as it was.
    const int footer = int(lines(grid).indexOf("= 1.500,00"));
    QTest::mouseClick(inner.viewport(), Qt::LeftButton, {}, inner.visualRect(inner.model()->index(footer, 1)).center());
    EXPECT_EQ(grid.rows()->value("broj").text(), "R-1");
}

} // namespace
} // namespace vestar
