#include "shell/dashboard/navigator.h"

#include "framework/look/icons.h"

namespace vestar {
namespace {

constexpr int commandRole = Qt::UserRole;

constexpr char look[] = R"(
    QTreeWidget { background: #e9edf2; border: 0; border-right: 1px solid palette(mid); outline: 0; }
    QTreeWidget::item { height: 26px; padding-left: 8px; margin: 0 6px; border: 0; border-radius: 4px; }
    QTreeWidget::item:has-children { height: 24px; margin-top: 8px; }
    QTreeWidget::item:hover, QTreeWidget::item:focus { background: #d3e4f5; color: palette(text); }
)";

} // namespace

QIcon iconOf(const DashboardEntry& entry) {
    if (entry.image.isEmpty())
        return {};
    return entry.image.contains('.') ? QIcon(QString(entry.image).replace('\\', '/')) : icon(entry.image);
}

Navigator::Navigator(const QList<DashboardEntry>& folders, Runner run) : m_run(std::move(run)) {
    setObjectName("navigator");
    setFixedWidth(190);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setIconSize({18, 18});
    setSelectionMode(NoSelection);
    setExpandsOnDoubleClick(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(look);

    for (const DashboardEntry& folder : folders)
        if (!folder.children.isEmpty())
            addFolder(folder);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose(*item); });
}

void Navigator::addFolder(const DashboardEntry& folder) {
    QFont heading = font();
    heading.setBold(true);
    heading.setCapitalization(QFont::AllUppercase);
    heading.setPointSizeF(heading.pointSizeF() * 0.85);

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

void Navigator::choose(QTreeWidgetItem& item) {
    if (item.childCount() > 0)
        item.setExpanded(!item.isExpanded());
    else if (const QString command = item.data(0, commandRole).toString(); !command.isEmpty())
        m_run(command);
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
