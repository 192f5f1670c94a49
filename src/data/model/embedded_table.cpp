/*
 * Keeps the rows of a cursor and the XML in a memo of its master in step, in both directions. An
 * observer notes on which master row an edit was made; `store()` later goes back to that row to
 * write the XML, and `rebuild()` loads the rows of the current one. `settle()` stores first, as a
 * rebuild drops edits not yet written.
 */
#include "data/model/embedded_table.h"

#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

EmbeddedTable::EmbeddedTable(Cursor& cursor, Cursor& master, EmbeddedConfig config)
    : m_cursor(cursor), m_master(master), m_config(std::move(config)) {
    m_edits = cursor.observe([this](const CursorEvent& event) {
        if (event.kind != CursorEvent::Moved && m_master.hasRow())
            m_editedFor = Owner{m_master.recno(), m_master.row().value("cguid"), masterText()};
    });
}

QString EmbeddedTable::masterText() const {
    return m_master[*m_config.memo];
}

QList<Record> EmbeddedTable::allRows() const {
    if (!m_cursor.filter())
        return m_cursor.rows();
    Cursor unfiltered = m_cursor;
    unfiltered.setFilter({});
    return unfiltered.rows();
}

void EmbeddedTable::rebuild() {
    m_text = masterText();
    QList<QList<Value>> rows;
    const bool readable = attempt([&] {
        for (const Record& row : rowsFromXml(m_text, m_cursor.columns(), m_config.memo->qualifiedName()))
            rows.append(row.values());
    });
    while (rows.size() < m_config.startNumOfRec)
        rows.append(m_cursor.blankRow().values());

    m_cursor.load(std::move(rows));
    // Loading is no edit, so whatever the observer noted meanwhile is dropped; otherwise the next
    // `store()` could write the rows straight back.
    m_editedFor.reset();
    // Lets `store()` recognise blank rows that are still untouched, which must not overwrite the
    // unreadable text.
    m_placeholders = readable ? std::nullopt : std::optional(allRows());
}

void EmbeddedTable::store() {
    const std::optional<Owner> owner = std::exchange(m_editedFor, std::nullopt);
    if (!owner || (m_placeholders && *m_placeholders == allRows()))
        return;

    const int position = m_master.position();
    if (m_master.goTo(owner->recno))
        writeInto(*owner);
    m_master.moveTo(position);
}

void EmbeddedTable::writeInto(const Owner& owner) {
    // The record number alone does not prove that this is the row as it was edited. With another
    // guid, or a memo changed since the last edit, the memo stays and the edits are not written.
    if (m_master.row().value("cguid") != owner.guid || masterText() != owner.text)
        return;
    QList<Record> rows = allRows();
    if (m_config.saveFilter)
        rows.removeIf([&](const Record& row) { return !m_config.saveFilter(row); });
    m_master.set(*m_config.memo, rowsToXml(m_cursor.columns(), rows));
    m_text = masterText();
    m_placeholders.reset();
}

void EmbeddedTable::settle() {
    store();
    if (masterText() != m_text)
        rebuild();
    m_cursor.first();
}

} // namespace vestar
