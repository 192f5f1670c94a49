#pragma once

#include <QModelIndexList>
#include <QWidget>

#include <optional>

class QAbstractButton;

class QAbstractItemModel;
class QTableView;
class QTabWidget;

// What the driver knows about Qt's widgets.
namespace vestar::driver {

/// Without the access key's "&", the blanks around it and a closing ":".
QString plainCaption(QString caption);
bool sameCaption(const QString& a, const QString& b);
/// The key that presses a push button from its window: the one it was given, else its access key.
std::optional<QKeyCombination> buttonKey(const QAbstractButton& button);

/// Not hidden, though perhaps on a page that is not in front.
bool isReachable(const QWidget& control, const QWidget& root);
/// The page frame whose page this is; null for any other widget.
QTabWidget* frameOf(const QWidget& page);

/// See ControlName. Prefers a control in sight to one on another page, and that to a hidden one. Null for none.
QWidget* findControl(QWidget& root, const QString& name);
/// The widget that takes a control's input: itself, or the field inside a labelled or composite control.
QWidget& inputOf(QWidget& control);
/// The table with the focus, else the first in sight. Null for none.
QTableView* findTable(QWidget& root);

QString textOf(const QWidget& input);
bool isEditable(const QWidget& input);
/// Of a list or tree, depth first.
QModelIndexList entriesOf(const QAbstractItemModel& model, int column = 0, const QModelIndex& parent = {});
/// The logical indexes of the columns shown, from left to right.
QList<int> shownColumns(const QTableView& table);
QString headerOf(const QTableView& table, int column);
QString cellText(const QTableView& table, int row, int column);

QString describe(QWidget& root);

} // namespace vestar::driver
