#pragma once

#include "shell/dashboard/dashboard_file.h"

#include <QTreeWidget>

namespace vestar {

/// Folders of items at the left edge. A click or Enter runs an item's command, and opens or closes a folder.
class Navigator : public QTreeWidget {
public:
    using Runner = std::function<void(const QString& command)>;

    Navigator(const QList<DashboardEntry>& folders, Runner run);

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void addFolder(const DashboardEntry& folder);
    void choose(QTreeWidgetItem& item);

    Runner m_run;
    int m_itemHeight = 26;
};

/// One of the program's icons by its name, or a picture file.
QIcon iconOf(const DashboardEntry& entry);

} // namespace vestar
