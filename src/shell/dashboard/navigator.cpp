#include "shell/dashboard/navigator.h"

#include "framework/look/icons.h"
#include "framework/look/row_look.h"
#include "framework/look/theme.h"

#include <QPainter>

namespace vestar {
namespace {

constexpr int commandRole = Qt::UserRole;
constexpr int headingHeight = 24, headingGap = 8;
constexpr int roomiestItem = 26, tightestItem = 22;

/// A folder's heading stands apart from the items of the folder above it.
RowLook rowLook(const QModelIndex& index, int itemHeight) {
    const bool heading = !index.parent().isValid();
    return {.margins = {6, heading ? headingGap : 0, 6, 0},
            .padding = {8, 0, 0, 0},
            .height = heading ? headingHeight : itemHeight,
            .radius = 4,
            .bandWhen = QStyle::State_MouseOver | QStyle::State_HasFocus};
}

} // namespace

QIcon iconOf(const DashboardEntry& entry) {
    if (entry.image.isEmpty())
        return {};
    return entry.image.contains('.') ? iconFromFile(QString(entry.image).replace('\\', '/')) : icon(entry.image);
}

Navigator::Navigator(const QList<DashboardEntry>& folders, Runner run) : m_run(std::move(run)) {
    setObjectName("navigator");
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setIconSize({18, 18});
    setSelectionMode(NoSelection);
    setExpandsOnDoubleClick(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::TabFocus);
    setFrameShape(QFrame::NoFrame);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0xe9, 0xed, 0xf2));
    setPalette(colours);
    setItemDelegate(
        new RowLookDelegate([this](const QModelIndex& index) { return rowLook(index, m_itemHeight); }, this));

    drawAhead(navigatorPictures(folders), iconSize(), devicePixelRatioF());
    for (const DashboardEntry& folder : folders)
        if (!folder.children.isEmpty())
            addFolder(folder);
    // As wide as its longest entry, so that no name is cut short, but never wider than a sensible edge.
    ensurePolished();
    constexpr int narrowest = 190, widest = 280;
    setFixedWidth(std::clamp(sizeHintForColumn(0) + 2 * frameWidth() + 1, narrowest, widest));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose(*item); });
}

void Navigator::addFolder(const DashboardEntry& folder) {
    QFont heading = tagFont();
    heading.setCapitalization(QFont::AllUppercase);

    auto* header = new QTreeWidgetItem(this, {folder.prompt});
    header->setFont(0, heading);
    header->setForeground(0, QColor(0x55, 0x63, 0x75));
    for (const DashboardEntry& entry : folder.children) {
        auto* item = new QTreeWidgetItem(header, {entry.prompt});
        item->setIcon(0, iconOf(entry));
        item->setToolTip(0, entry.message);
        item->setData(0, commandRole, entry.command);
    }
    header->setExpanded(true);
}

// A long navigator closes its items up before it scrolls, so that a screen 768 pixels high still shows every entry.
void Navigator::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    int items = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        items += topLevelItem(i)->childCount();
    if (items == 0)
        return;
    const int room = viewport()->height() - topLevelItemCount() * (headingHeight + headingGap);
    const int height = std::clamp(room / items, tightestItem, roomiestItem);
    if (height != m_itemHeight) {
        m_itemHeight = height;
        scheduleDelayedItemsLayout();
    }
}

void Navigator::choose(QTreeWidgetItem& item) {
    if (item.childCount() > 0)
        item.setExpanded(!item.isExpanded());
    else if (const QString command = item.data(0, commandRole).toString(); !command.isEmpty())
        m_run(command);
}

// The line that parts it from the screen beside it. A tree view resets its viewport's margins, so the line is drawn
// on the viewport, at its right edge.
void Navigator::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    QPainter painter(viewport());
    painter.fillRect(QRect(viewport()->width() - 1, 0, 1, viewport()->height()), palette().color(QPalette::Mid));
}

void Navigator::keyPressEvent(QKeyEvent* event) {
    const bool chooses =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (chooses && currentItem())
        choose(*currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace vestar
