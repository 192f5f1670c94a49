#pragma once

#include "legacy/forms/record_operations.h"

#include <QDialog>

#include <memory>

class QToolBar;
class QVBoxLayout;

namespace vestar {

class MirrorBar;
class Cursor;
class DataToolbar;

/// A form that the data toolbar serves: the toolbar above what the form shows, and "Filter" over the rows that the
/// toolbar's operations work on. The table-bound forms and the data browsers are such forms. While the program has a
/// main form, the form shows a command bar of the main form's manager in place of the toolbar, which offers the
/// toolbar's buttons while the form has the focus; the toolbar itself is never shown then. It is left by its own
/// buttons and keys, and its controls take their base look when it is first shown.
class RecordForm : public QDialog, public RecordOperations {
public:
    ~RecordForm() override;

    /// Null without the toolbar.
    DataToolbar* datatoolbar() const { return m_toolbar.get(); }
    /// Null without the toolbar or without a main form.
    MirrorBar* commandbar() const { return m_commandBar.get(); }
    /// The bar that the form shows: the command bar or else the data toolbar; null for none.
    QToolBar* shownBar() const;

    // The moves over records(), each followed by refresh().
    void prvi() override;
    void predhodni() override;
    /// Past the last row no row is current.
    void sljedeci() override;
    void zadnji() override;
    /// "Filter" on records(), then refresh().
    void filter() override;

protected:
    explicit RecordForm(bool withToolbar);

    /// The rows that the toolbar's operations work on; null while there are none.
    virtual Cursor* records() const = 0;
    /// The form's column of widgets, the toolbar first.
    QVBoxLayout& column() const;
    /// Takes the data toolbar away, for a form that has toolbars of its own.
    void dropToolbar();
    bool event(QEvent* event) override;

private:
    void move(void (*step)(Cursor& rows));

    std::unique_ptr<DataToolbar> m_toolbar;
    std::unique_ptr<MirrorBar> m_commandBar;
    bool m_looked = false;
};

} // namespace vestar
