#include "framework/look/icons.h"
#include "framework/look/row_look.h"
#include "support/test_support.h"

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

} // namespace
} // namespace vestar
