#pragma once

#include "platform/schema/table.h"
#include "platform/values/record.h"

#include <functional>
#include <memory>
#include <vector>

namespace vestar {

using RowTest = std::function<bool(const Record&)>;

enum class RowState { Unchanged, Changed, New, Deleted };

struct SortKey {
    QString column;
    bool descending = false;
};

/// One row's unwritten change.
struct PendingChange {
    int recno;
    RowState state;
    Record row;
    Record oldRow; ///< as it was read; blank for a new row
    Record stored; ///< see Cursor::keepStored()
};

struct CursorEvent {
    enum Kind {
        Moved,    ///< another row, or none, is current
        Edited,   ///< values of the row at `position` changed; `column` is -1 for several
        Appended, ///< a row was added at the end and is current
        Reset     ///< anything else: rows, columns, order or filter
    };
    Kind kind;
    int position = -1;
    int column = -1;
};

/// Typed rows in memory with a current row.
///
/// A row has a *position* among the visible rows, from 0, and a *record number* that stays with it under any filter
/// and order: from 1, and negative while a new row of a buffered cursor is unwritten. Deleted rows are invisible.
/// Past the end there is no current row, and every field reads blank.
class Cursor {
public:
    explicit Cursor(const Layout& layout);
    Cursor(QString alias, std::vector<ColumnSpec> columns);
    /// A copy has the rows, position and pending changes, but no observers.
    Cursor(const Cursor& other);
    Cursor(Cursor&& other) noexcept;
    /// Takes the other's content and keeps its own alias and observers. Assigning an earlier copy back is how
    /// pending changes survive a rollback.
    Cursor& operator=(const Cursor& other);
    ~Cursor();

    const QString& alias() const;
    const std::vector<ColumnSpec>& columns() const;
    /// -1 when there is none. Ignores case.
    int columnIndex(const QString& name) const;
    bool has(const QString& name) const { return columnIndex(name) >= 0; }
    /// Throws Error when there is none.
    const ColumnSpec& column(const QString& name) const;
    const Record& blankRow() const;

    // Reading

    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// The current row. Like at(), the reference lasts until the cursor is next changed.
    const Record& row() const;
    const Record& at(int position) const;
    /// The visible rows in order: `for (const Record& item : items.rows())`. Does not move.
    QList<Record> rows() const;
    template <class T>
    T operator[](const TypedColumn<T>& column) const {
        return row()[column];
    }
    Value value(const QString& name) const { return row().at(name); }
    Decimal sum(const TypedColumn<Decimal>& column) const;

    // Moving. Each answers whether a row is current afterwards.

    /// count() when past the end.
    int position() const;
    bool hasRow() const { return position() < count(); }
    /// 0 past the end.
    int recno() const { return recnoAt(position()); }
    int recnoAt(int position) const;
    /// A position outside the rows moves past the end.
    bool moveTo(int position);
    bool first() { return moveTo(0); }
    bool last() { return moveTo(count() - 1); }
    bool next() { return moveTo(position() + 1); }
    /// Stays on the first row, and then answers false.
    bool previous();
    /// Stays where it is when no visible row has that number.
    bool goTo(int recno);
    /// The first row from `from` on that passes; past the end when none does.
    bool locate(const RowTest& test, int from = 0);
    /// The first row with this value, through an index that is kept until the cursor changes.
    bool seek(const QString& name, const Value& value);
    template <class T>
    bool seek(const TypedColumn<T>& column, std::type_identity_t<T> value) {
        return seek(column.name, Value(std::move(value)));
    }

    // Changing. Values are fitted to their column (ColumnSpec::fit). Writing past the end throws Error.

    template <class T>
    void set(const TypedColumn<T>& column, std::type_identity_t<T> value) {
        set(column.name, Value(std::move(value)));
    }
    void set(const QString& name, const Value& value);
    /// Writes the members that name a column and ignores the others; all of them, or none when one does not fit.
    void assign(const Record& values) { assignAt(position(), values); }
    void assignAt(int position, const Record& values);
    /// Lets `edit` change each visible row. Does not move.
    void updateAll(const std::function<void(Record& row)>& edit);
    /// Adds a row at the end, blank but for `values`, and makes it current.
    void append(const Record& values = {});
    /// Deletes the current row. The next one becomes current, or none.
    void remove();
    /// Drops all rows and pending changes.
    void clear();
    /// Replaces the content by unchanged rows whose values, in column order, already fit. The first becomes current.
    /// `stored`, when given, holds for each row what keepStored() keeps for it.
    void load(QList<QList<Value>> rows, QList<Record> stored = {});
    /// Takes other columns and drops rows, filter and order. Observers stay.
    void restructure(std::vector<ColumnSpec> columns);

    // Filter and order apply when they are set and when rows are loaded. Editing or appending never hides a row or
    // moves it away from under the operator. The current row stays current if it is still visible, else the first.

    void setFilter(RowTest test);
    const RowTest& filter() const;
    void setOrder(std::vector<SortKey> keys);

    // Buffering. A buffered cursor keeps each row as it was read until its change is accepted or reverted.

    void setBuffered(bool buffered);
    bool isBuffered() const;
    RowState state() const;
    const Record& oldRow() const;
    bool hasPendingChanges() const;
    /// In the order in which the rows came into the cursor, filtered and deleted ones included.
    std::vector<PendingChange> pendingChanges() const;
    /// Marks a row as written, with the values that the database gave it. A new row gets a positive record number,
    /// which is returned; a deleted row is gone for good.
    int accept(int recno, const Record& fromDatabase = {});
    /// Takes values that the program has just written into the database into the current row as if they had been read
    /// with it: they are no unsaved change, and replace what the row held in their columns, changed or not. The row's
    /// unsaved changes of other columns stay.
    void acceptValues(const Record& fromDatabase);
    /// Keeps beside a row the values that the database holds where the row's columns show them otherwise, such as the
    /// time of a date-time that a column shows as a date, so that a write compares them as they are stored. They stay
    /// through the row's changes and reverts, and go with the row or when the rows are replaced. Throws Error when no
    /// row has the number.
    void keepStored(int recno, Record values);
    /// Empty for a row that has none.
    Record storedValues(int recno) const;
    /// Discards the current row's change. A new row is removed, as by remove().
    void revertRow();
    void revertAll();
    /// The same for the rows that pass, deleted and filtered ones included.
    void revertRows(const RowTest& test);

    // Observing

    /// Grows with every change of content, not with moves.
    quint64 revision() const;
    /// The observer is called after each change for as long as the returned token is kept.
    using Subscription = std::shared_ptr<void>;
    [[nodiscard]] Subscription observe(std::function<void(const CursorEvent&)> observer);
    /// Expires when the cursor is destroyed.
    std::weak_ptr<void> lifetime() const { return m_alive; }

private:
    struct Content;
    void requireRow(int position) const;
    void announce(const CursorEvent& event);

    QString m_alias;
    std::unique_ptr<Content> m_content;
    quint64 m_revision = 0;
    std::shared_ptr<void> m_alive = std::make_shared<char>();
    QList<std::weak_ptr<std::function<void(const CursorEvent&)>>> m_observers;
};

} // namespace vestar
