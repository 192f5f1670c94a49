/*
 * Builds a screen with a four-row receipt grid and a totals footer beneath it, then checks what
 * the footer shows and how it moves with the grid. The screen's constructor fills the cursor,
 * binds the grid to it, sets the columns and makes the footer last, on the finished grid. One test
 * changes the cursor's filter and has the totals calculated again; the other resizes a column and
 * scrolls, comparing the two widgets' headers and scroll bars.
 */
#include "controls/controls.h"
#include "legacy/grids/totals_footer.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vestar {
namespace {

/// Items of a receipt under their grid, with the totals line below.
struct ReceiptScreen : Container {
    DataSession session;
    // Refers to a cursor made by `session`, so `session` must stay declared above it.
    Cursor& items = session.create("stavke", {{"naziv", ColumnType::Text, 30},
                                              {"kolicina", ColumnType::Number, 12, 3},
                                              {"iznos", ColumnType::Number, 14, 2},
                                              {"napomena", ColumnType::Text, 120}});
    Grid grid{{.name = "stavke"}};
    // Held by pointer so that it is made in the constructor body, after the grid has its cursor
    // and columns. Declared after `grid`, it is also destroyed before it.
    std::unique_ptr<TotalsFooter> footer;

    ReceiptScreen() : Container("host") {
        for (const auto& [name, quantity, amount] : {std::tuple{"Ananas", "2.500", "10.25"},
                                                     {"Banane", "1", "100.10"},
                                                     {"Avokado", "0.125", "3.00"},
                                                     {"Dinje", "4", "2.50"}})
            items.append({{"naziv", name},
                          {"kolicina", *Decimal::parse(QString(quantity))},
                          {"iznos", *Decimal::parse(QString(amount))},
                          {"napomena", "-"}});
        grid.bind(items);
        grid.setColumns({GridColumn("naziv").titled("Naziv"), GridColumn("kolicina").titled("Količina"),
                         GridColumn("iznos").titled("Iznos"), GridColumn("napomena").titled("Napomena")});
        // "iznos" is given with spaces around it and must still be totalled. The label is an
        // expression, hence the quotes inside the string.
        footer = std::make_unique<TotalsFooter>(grid, FooterOptions{.sumColumns = {"kolicina", " iznos "},
                                                                    .labelColumn = "naziv",
                                                                    .labelExpression = "\"UKUPNO\""});
        setContent(Column{grid, *footer});
        resize(300, 300);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

TEST(TotalsFooter, TotalsTheRowsThatTheFilterLeaves) {
    Office office;
    ReceiptScreen host;
    host.show();
    TotalsFooter& footer = *host.footer;
    EXPECT_EQ(footer.shown("naziv"), "UKUPNO");
    // 2.500 + 1 + 0.125 + 4 = 7.625, shown with the column's three decimals and a decimal comma.
    EXPECT_EQ(footer.shown("kolicina"), "7,625");
    EXPECT_EQ(footer.shown("iznos"), "115,85");
    EXPECT_EQ(footer.shown("napomena"), "");

    // Two conditions joined by "or" still total only the rows that the grid shows.
    host.items.setFilter([](const Record& row) {
        // Ananas and Avokado pass by name and Banane by its amount, 100.10; Dinje drops out. That
        // leaves 2.500 + 0.125 + 1 = 3.625 and 10.25 + 3.00 + 100.10 = 113.35.
        return row.at("naziv").text().startsWith('A') || row.at("iznos").number() > Decimal(100);
    });
    footer.calcTotal();
    EXPECT_EQ(footer.shown("kolicina"), "3,625");
    EXPECT_EQ(footer.shown("iznos"), "113,35");

    host.items.setFilter([](const Record&) { return false; });
    footer.calcTotal();
    // With no row left the sum is a formatted zero, not an empty cell, and the label stays.
    EXPECT_EQ(footer.shown("kolicina"), "0,000");
    EXPECT_EQ(footer.shown("naziv"), "UKUPNO");
}

TEST(TotalsFooter, FollowsTheGridsColumnsAndScrollingAndIsPassedByWhenTabbing) {
    Office office;
    ReceiptScreen host;
    host.show();
    TotalsFooter& footer = *host.footer;
    QHeaderView& header = *host.grid.horizontalHeader();

    // Wider than the 300 pixel screen, so there is something to scroll.
    header.resizeSection(1, 333);
    EXPECT_EQ(footer.horizontalHeader()->sectionSize(1), 333);
    EXPECT_EQ(host.grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Lets pending layout events run, since the scroll range checked next depends on them.
    QCoreApplication::processEvents();
    ASSERT_GT(footer.horizontalScrollBar()->maximum(), 0) << host.grid.horizontalScrollBar()->maximum();
    footer.horizontalScrollBar()->setValue(footer.horizontalScrollBar()->maximum());
    EXPECT_GT(host.grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(host.grid.horizontalScrollBar()->value(), footer.horizontalScrollBar()->value());

    // Attaching again keeps the grid's scroll bar where it went.
    footer.attach();
    EXPECT_EQ(host.grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(footer.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(footer.focusPolicy() & Qt::TabFocus);
}

} // namespace
} // namespace vestar
