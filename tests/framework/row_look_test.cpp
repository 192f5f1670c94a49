#include "framework/look/icons.h"
#include "framework/look/row_look.h"
#include "support/test_support.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

namespace vestar {
namespace {

// Rows of a fixed height are measured without laying their text out; they must come out as wide as the style lays
// them out, or a list sized to its widest row would cut a name short.
TEST(RowLook, FixedHeightRowIsAsWideAsTheStyleMeasuresIt) {
    QTreeWidget view;
    view.setIconSize({18, 18});
    const RowLook look{.margins = {6, 8, 6, 0}, .padding = {8, 0, 0, 0}, .height = 26};
    auto* delegate = new RowLookDelegate([&](const QModelIndex&) { return look; }, &view);
    view.setItemDelegate(delegate);

    QFont heading = view.font();
    heading.setBold(true);
    heading.setCapitalization(QFont::AllUppercase);
    struct Row {
        QString text;
        bool icon, heading;
    };
    const Row rows[] = {
        {"Pojedinačne pošiljke - otprema", true, false},
        {"AVAL Tvrtke, \"WAVE\" d.o.o. ffi", true, false},
        {"Matični podaci", false, true},
        {"Ćevapi i ŠĐŽ", false, false},
        {"", true, false},
        {"", false, false},
    };
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(&view, {row.text});
        if (row.icon)
            item->setIcon(0, icon("list"));
        if (row.heading)
            item->setFont(0, heading);
    }

    const QStyledItemDelegate style;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.decorationSize = view.iconSize();
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QModelIndex index = view.model()->index(i, 0);
        SCOPED_TRACE(index.data().toString().toStdString());
        const QSize measured = delegate->sizeHint(option, index);
        EXPECT_EQ(measured.width(), style.sizeHint(option, index).width() + 8 + 6 + 6);
        EXPECT_EQ(measured.height(), 26 + 8);
    }
}

// A row of a fixed height is painted from the glyphs that measured its text; it must look as the style paints it: its
// text elided where the row is a pixel too narrow, in its colour where the row is disabled or selected (the band marks
// a row instead), and set as high in fonts with and without a leading.
TEST(RowLook, FixedHeightRowIsPaintedAsTheStylePaintsIt) {
    QStandardItemModel rows;
    QFont heading;
    heading.setBold(true);
    heading.setCapitalization(QFont::AllUppercase);
    struct Row {
        QString text;
        bool icon = true;
        QFont font = {};
        bool enabled = true;
    };
    for (const Row& row : {Row{"Matični podaci", false, heading}, Row{"Obavijesti o dolasku i bilješke o istovaru"},
                           Row{"Pojedinačne pošiljke - otprema"}, Row{"Carinska tarifa", true, {}, false},
                           Row{"Upiti o provozu", true, QFont("Liberation Sans", 11)}}) {
        auto* item = new QStandardItem(row.text);
        if (row.icon)
            item->setIcon(icon("list"));
        else
            item->setForeground(QColor(0x55, 0x63, 0x75));
        item->setFont(row.font);
        item->setEnabled(row.enabled);
        rows.appendRow(item);
    }

    const auto look = [](const QModelIndex&) { return RowLook{.height = 26, .bandWhen = QStyle::State_MouseOver}; };
    // The style's own painting, at the same height.
    struct StyleRows : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
            return {QStyledItemDelegate::sizeHint(option, index).width(), 26};
        }
    };
    const auto painted = [&](bool tree, bool ours, int width) {
        std::unique_ptr<QAbstractItemView> view;
        if (tree) {
            auto* treeView = new QTreeView;
            treeView->setHeaderHidden(true);
            treeView->setRootIsDecorated(false);
            view.reset(treeView);
        } else {
            view = std::make_unique<QListView>();
        }
        if (ours)
            view->setItemDelegate(new RowLookDelegate(look, view.get()));
        else
            view->setItemDelegate(new StyleRows(view.get()));
        view->setModel(&rows);
        view->setIconSize({18, 18});
        view->setFrameShape(QFrame::NoFrame);
        view->setFixedSize(width, 200);
        if (ours)
            view->setCurrentIndex(rows.index(4, 0));
        return view->grab().toImage();
    };

    QStyleOptionViewItem option;
    option.decorationSize = {18, 18};
    const int fits = RowLookDelegate(look, nullptr).sizeHint(option, rows.index(1, 0)).width();
    for (const bool tree : {true, false})
        for (const int width : {fits, fits - 1}) {
            SCOPED_TRACE(testing::Message() << (tree ? "tree " : "list ") << width);
            EXPECT_TRUE(painted(tree, true, width) == painted(tree, false, width));
        }
}

} // namespace
} // namespace vestar
