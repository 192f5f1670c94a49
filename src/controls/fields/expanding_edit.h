#pragma once

#include <QPlainTextEdit>

class QTableView;

namespace vestar {

/// A plain edit box for long text that can grow over its whole parent, or over the table in whose cell it lies, and
/// shrinks back when it is left. It is no Field.
class ExpandingEdit : public QPlainTextEdit {
public:
    enum class MenuChoice { None, Expand, Shrink, ChangeFont };

    explicit ExpandingEdit(QWidget* parent = nullptr);

    bool resizable = true;     ///< a right click offers the menu
    bool cleanUpOnExit = true; ///< leaving runs cleanUp()
    bool selectOnEntry = false;
    bool positionAtEnd = false;

    void enlarge();
    void shrink();
    void choose(MenuChoice choice);
    /// Drops the leading blanks, and the blanks, line breaks and control characters at the end.
    void cleanUp();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTableView* table() const;
    void expandGridCell(QTableView& grid);
    void shrinkGridCell(QTableView& grid);

    QRect m_originalGeometry;
    QList<int> m_originalColumnWidths;
    int m_originalRowHeight = 0;
    bool m_enlarged = false;
    /// The focus went to another window or a popup, and comes back to the caret as it was left.
    bool m_away = false;
};

} // namespace vestar
