#pragma once

#include "legacy/forms/record_operations.h"

#include <QDialog>

#include <memory>

class QVBoxLayout;

namespace vestar {

class Cursor;
class DataToolbar;

/// A form that the data toolbar serves: the toolbar above what the form shows, and "Filter" over the rows that the
/// toolbar's operations work on. The table-bound forms and the data browsers are such forms.
class RecordForm : public QDialog, public RecordOperations {
public:
    ~RecordForm() override;

    /// Null without the toolbar.
    DataToolbar* datatoolbar() const { return m_toolbar.get(); }

    // The moves over records(), each followed by refresh().
    void prvi() override;
    void predhodni() override;
    /// Past the last row no row is current, unless `nextStaysOnLast`.
    void sljedeci() override;
    void zadnji() override;
    /// "Filter" on records(), then refresh().
    void filter() override;

protected:
    explicit RecordForm(bool withToolbar);

    bool nextStaysOnLast = false;

    /// The rows that the toolbar's operations work on; null while there are none.
    virtual Cursor* records() const = 0;
    /// The form's column of widgets, the toolbar first.
    QVBoxLayout& column() const;
    /// Takes the data toolbar away, for a form that has toolbars of its own.
    void dropToolbar();

private:
    void move(void (*step)(Cursor& rows, bool staysOnLast));

    std::unique_ptr<DataToolbar> m_toolbar;
};

} // namespace vestar
