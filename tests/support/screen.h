#pragma once

#include "platform/values/record.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QTableView;
class QTabWidget;

namespace vestar {

/// What the driver throws when it cannot do as asked. The text lists what is on the screen.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// A control's objectName (for a bound field, its column), the caption of a button, check box, page or group, or
/// the label beside a field. Case, "&" and a closing ":" do not count. "pghead/consignorname" looks inside "pghead".
struct ControlName {
    ControlName(const char* name) : text(name) {}
    ControlName(QString name) : text(std::move(name)) {}
    ControlName(const ColumnSpec& column) : text(column.name) {}

    QString text;
};

/// A panel, a dialog or a part of one, worked with real key and mouse events. Copies are cheap.
///
/// Every action first brings its window to the front and turns to the page that holds the control. It gives back
/// the window that it opened or brought forward, and otherwise this screen, so that steps chain:
/// `list.press("cmdnew").fill({{"isoa2", "HR"}}).press("cmdsave").close()`. Acting on a control that is missing,
/// hidden or disabled throws DriverError.
class Screen {
public:
    explicit Screen(QWidget* widget);

    /// Clicks a button, check box or option.
    Screen press(const ControlName& button) const;
    /// Replaces each field's value, in order, and leaves the field. Values are typed as an operator would type them;
    /// a logical sets a check box, and a text picks the entry of a drop-down list.
    Screen fill(const Record& values) const;
    Screen fill(const ControlName& field, const Value& value) const;
    /// Replaces the field's text and stays in it.
    Screen type(const ControlName& field, const QString& text) const;
    /// Types wherever the focus is.
    Screen type(const QString& text) const;
    /// "Ctrl+S", "F5", "Return", "Down, Down, Return", wherever the focus is.
    Screen key(const QString& keys) const;
    Screen focus(const ControlName& control) const;
    Screen page(const ControlName& page) const;
    /// Picks the entry with this text in a drop-down list, list or tree, or in a button's menu.
    Screen choose(const ControlName& control, const QString& entry) const;
    /// The close box. The window may refuse; see isOpen().
    Screen close() const;

    /// A group, page or grid as a screen of its own: `editor.within("ctlitempackagesgrid").rows()`.
    Screen within(const ControlName& container) const;

    bool isOpen() const;
    QString caption() const;
    /// Whether the control is there and not hidden, on whichever page.
    bool shows(const ControlName& control) const;
    /// As displayed.
    QString text(const ControlName& control) const;
    bool checked(const ControlName& control) const;
    /// False for a read-only field too.
    bool enabled(const ControlName& control) const;
    /// Of the control's text, or of a page's tab.
    QColor colour(const ControlName& control) const;
    /// Of a drop-down list, list or tree.
    QStringList entries(const ControlName& control) const;
    /// The objectName of the control that has the focus.
    QString focused() const;
    /// "name name: key" for each key that more than one shown button takes. A command and its item twin, "cmdsave" and
    /// "cmditemsave", may share one: the form tells them apart by the focus.
    QStringList sharedKeys() const;
    /// The captions of the outermost page frame, and the one in front.
    QStringList pages() const;
    QString currentPage() const;

    // The screen's grid: the one with the focus or else the first in sight. Rows count from 0.

    int rows() const;
    /// -1 for none.
    int currentRow() const;
    QStringList headers() const;
    /// As displayed, in the current row.
    QString cell(const QString& header) const;
    QString cell(int row, const QString& header) const;
    QStringList column(const QString& header) const;
    /// Clicks the row.
    Screen select(int row) const;
    Screen select(const QString& header, const QString& text) const;
    Screen doubleClick(int row) const;
    Screen clickHeader(const QString& header) const;
    /// Edits a cell of the current row.
    Screen fillCell(const QString& header, const Value& value) const;

    QImage grab() const;
    /// What of the screen in sight cannot be read whole, a line each; see driver::unreadable().
    QStringList unreadable() const;
    /// The controls in sight with their names, texts and states, a line each.
    QString describe() const;

    QWidget& widget() const;
    /// For what the driver has no word for.
    template <class T = QWidget>
    T& control(const ControlName& name) const {
        if (auto* found = dynamic_cast<T*>(&find(name)))
            return *found;
        fail(QString("\"%1\" is another kind of control").arg(name.text));
    }

private:
    QWidget& find(const ControlName& name) const;
    QWidget& reach(QWidget& control, const QString& name) const;
    QWidget& enter(const ControlName& name) const;
    void takeKeys() const;
    Screen act(const std::function<void()>& action) const;
    QTabWidget& pageFrame() const;
    QTableView& table() const;
    QTableView& enterTable() const;
    int columnOf(const QString& header) const;
    int existing(int row) const;
    [[noreturn]] void fail(const QString& problem) const;

    QPointer<QWidget> m_widget;
};

/// As Office::onDialog(), for a test that runs no Office.
void onDialog(std::function<void(Screen)> steps);
/// Runs code that may open modal windows, and throws what went wrong in them.
void withDialogs(const std::function<void()>& code);

} // namespace vestar
