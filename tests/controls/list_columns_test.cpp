#include "controls/grid/grid.h"
#include "controls/metrics.h"
#include "support/office.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace vestar {
namespace {

/// The lists that the dashboard opens, each with columns of codes, numbers and dates that are never cut.
struct ListOnTheDesk {
    QString entry;
    QStringList uncut;
};

TEST(ListColumns, FitTheWindowAsTheLongTextsGiveWayAndFitItAgainWhenItIsResized) {
    Office office{{.rows = Rows::Sample}};
    QWidget& window = office.mainWindow().widget();
    const auto resize = [&](int width) {
        window.resize(width, 768);
        QApplication::processEvents();
    };
    for (const auto& [entry, uncut] :
         {ListOnTheDesk{"Računi", {"Račun br.", "Ukupno", "Datum"}}, ListOnTheDesk{"NCTS", {"LRN", "MRN", "Datum"}}}) {
        // Opened at one width, as a list may be before its window settles, and shown at others.
        resize(1000);
        const Screen list = office.open(entry).within("grid1");
        const auto& grid = dynamic_cast<const Grid&>(list.widget());
        for (const int width : {1000, 1366, 1100, 1366}) {
            resize(width);
            const QHeaderView& header = *grid.horizontalHeader();
            if (width < 1366) {
                EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0) << qUtf8Printable(entry) << " scrolls sideways";
                continue;
            }
            EXPECT_EQ(header.length(), grid.viewport()->width()) << qUtf8Printable(entry) << " at " << width;
            for (const QString& caption : uncut) {
                const int column = list.headers().indexOf(caption);
                for (const QString& text : list.column(caption))
                    EXPECT_LE(grid.fontMetrics().horizontalAdvance(text) + fieldPadding, grid.columnWidth(column))
                        << qUtf8Printable(entry + ": " + text);
            }
            // Every header reads whole, "Storniran" and "Status" over their short values too.
            EXPECT_EQ(list.unreadable(), QStringList()) << qUtf8Printable(entry) << " at " << width;
        }
        list.close();
    }
}

} // namespace
} // namespace vestar
