#pragma once

#include "controls/grid/grid.h"
#include "data/texts/memo_table.h"

namespace vestar {

/// A grid over a small cursor that is stored as text in a memo column. Unlike a model's embedded table, it is read and
/// written only when its form says so:
///
///     MemoGrid route{stops, voyage.stops};
///     for (MemoGrid* grid : memoGrids(form))   // before saving
///         grid->writeMemoData();
///
/// Reading and writing throw Error when a cursor is not open or the rows do not fit the form of the text, and then
/// change nothing.
class MemoGrid : public Grid {
public:
    MemoGrid(const Layout& recordSource, const DeclaredColumn& dataSource, GridOptions options = {});
    ~MemoGrid() override;

    MemoForm dataFormat = MemoForm::Delimited;
    QString fldDelimiter = ";";
    /// Which rows the delimited form keeps; all of them unless it is set.
    RowTest memoDataRule;

    /// Replaces the rows by those of the memo, or of this text, and stands on the first.
    void readMemoData();
    void readMemoData(const QString& text);
    /// Writes the rows into the memo, or into another column, of its current row. The grid stays where it is.
    void writeMemoData() { writeMemoData(m_dataSource); }
    void writeMemoData(const DeclaredColumn& target);

private:
    Cursor& openCursor(const QString& alias) const;
    void focusMoved(const QWidget* from, const QWidget* to);

    const DeclaredColumn& m_dataSource;
    QMetaObject::Connection m_focusWatch;
};

/// Those of a form, in the order in which they were placed.
std::vector<MemoGrid*> memoGrids(const QWidget& form);

} // namespace vestar
