#pragma once

#include <QList>
#include <QString>

#include <future>
#include <optional>

namespace vestar {

class XmlElement;

/// A menu, a menu item, a navigator folder or a navigator item.
struct DashboardEntry {
    QString name;
    QString prompt;
    QString image;
    QString keyName;
    QString keyLabel;
    QString message;
    QString command; ///< only an entry without children has one
    QList<DashboardEntry> children;

    bool isSeparator() const { return prompt == "-" || prompt == "\\-"; }
};

/// What a dashboard file describes. The grammar is in docs/shell.md.
struct DashboardFile {
    QList<DashboardEntry> menus;
    std::optional<QList<DashboardEntry>> folders; ///< nothing without a navigator
    bool hasNavigationToolBar = false;
    QStringList problems; ///< about the entries that were left out
};

/// The pictures of the items in the navigator's folders, names of icons or paths of picture files.
QStringList navigatorPictures(const QList<DashboardEntry>& folders);

DashboardFile readDashboard(const XmlElement& root);

/// The edition's file: in the working directory, else among the resources, else where the operator finds it.
/// Throws Error when there is none or it is malformed.
DashboardFile loadDashboardFile(const QString& edition);
/// The same on a thread of its own, begun now, which then reads the sizes of the navigator's pictures
/// (measureAhead()); not valid when the file is in neither place, for the operator is then to be asked where it is.
std::future<DashboardFile> loadDashboardFileAhead(const QString& edition);

} // namespace vestar
