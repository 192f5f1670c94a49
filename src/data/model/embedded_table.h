#pragma once

#include "data/model/source.h"

namespace vestar {

/// Keeps a cursor and the XML text in a memo column of its master's row in step.
///
/// Edits of the cursor belong to the master row that was current when they were made, wherever the master has moved
/// since. When both the cursor and the memo itself were changed, the later change holds.
class EmbeddedTable {
public:
    EmbeddedTable(Cursor& cursor, Cursor& master, EmbeddedConfig config);
    Q_DISABLE_COPY_MOVE(EmbeddedTable)

    /// Fills the cursor from the master's current row. A text that cannot be read is logged and gives blank rows.
    void rebuild();
    /// Writes the rows into the memo, if they were edited.
    void store();
    /// Stores, and leaves the cursor on the first of the rows that belong to the master's current row.
    void settle();

private:
    /// A master row as it was when the cursor was last edited.
    struct Owner {
        int recno;
        Value guid;
        QString text;
    };

    QString masterText() const;
    QList<Record> allRows() const;
    void writeInto(const Owner& owner);

    Cursor& m_cursor;
    Cursor& m_master;
    EmbeddedConfig m_config;
    Cursor::Subscription m_edits;
    std::optional<Owner> m_editedFor;
    QString m_text;                              ///< what the cursor was last read from or stored as
    std::optional<QList<Record>> m_placeholders; ///< the blank rows that stand for an unreadable text
};

} // namespace vestar
