/*
 * Opens whole tables as local cursors, counts how often each was opened, and offers small helpers
 * for moving in and copying cursors. dbOpenAlias() and countOpen() raise the count and
 * dbCloseAlias() lowers it, closing the cursor at zero. The counts live in one table for all
 * sessions, keyed by the cursor's address.
 */
#include "data/dictionary/aliases.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

struct OpenAlias {
    std::weak_ptr<void> lifetime;
    int count = 0;
};

/// The opens of each counted cursor. An entry ends with its cursor, however that was closed.
QHash<const Cursor*, OpenAlias>& openAliases() {
    static QHash<const Cursor*, OpenAlias> aliases;
    // Expired entries go before every access. A new cursor may get the address of a destroyed one
    // and would otherwise inherit its count.
    aliases.removeIf([](const auto& entry) { return entry.value().lifetime.expired(); });
    return aliases;
}

QueryResult wholeTable(const QString& name) {
    const Table* table = db().schema().find(name);
    // A table in the schema is read in `uq_id` order; any other is read by name, with no order
    // asked for.
    return table ? select(*table).orderBy(table->uq_id).run(db()) : Select(name).run(db());
}

} // namespace

bool dbOpenAlias(DataSession& session, const QString& table, const QString& alias) {
    return attempt([&] {
        QueryResult content = wholeTable(table.section(u'!', -1).trimmed());
        Cursor& cursor = session.create(alias, std::move(content.columns));
        cursor.load(std::move(content.rows));
        countOpen(cursor);
    });
}

void countOpen(const Cursor& cursor) {
    OpenAlias& open = openAliases()[&cursor];
    // A first open finds a fresh entry with count 0 and sets it to 1.
    open = {cursor.lifetime(), open.count + 1};
}

bool dbCloseAlias(DataSession& session, const QString& alias) {
    const Cursor* cursor = session.find(alias);
    auto& aliases = openAliases();
    // After two opens the first close lowers the count to 1 and keeps the cursor; the second
    // reaches 0 and closes it. A cursor that was not counted has no entry and stays open.
    if (const auto open = aliases.find(cursor); open != aliases.end() && --open->count == 0)
        session.close(alias);
    // The pointer is only compared here, as the cursor may be gone by now.
    return cursor != nullptr;
}

void dbGoRecord(int recno, Cursor& cursor) {
    if (!cursor.goTo(recno))
        cursor.first();
}

bool goSafe(int recno, Cursor& cursor, bool showError) {
    const bool moved = cursor.goTo(recno);
    if (!moved && showError)
        tell(QString("Zapis broj %1 ne postoji.").arg(recno), Question::Icon::Stop, "Command Failed");
    return moved;
}

bool dbCopy2Cursor(DataSession& session, const QString& newAlias, const QString& sourceAlias, bool copyRows) {
    const Cursor* source = session.find(sourceAlias);
    if (!source || newAlias.trimmed().isEmpty() || session.find(newAlias))
        return false;
    QList<QList<Value>> rows;
    // The flag is part of the loop condition, so without it the new cursor gets columns and no
    // rows.
    for (int position = 0; copyRows && position < source->count(); ++position)
        rows.append(source->at(position).values());
    session.create(newAlias, source->columns()).load(std::move(rows));
    return true;
}

bool isTag(const QString& column, const Table& table) {
    if (column.trimmed().isEmpty())
        throw Error("9000: Must Pass a Tag Name when calling ISTAG()", 9000);
    return std::ranges::any_of(table.tableIndexes(), [&](const Table::Index& index) {
        // Only the leading column counts: an index on (a, b) answers for a, not for b.
        return equalsIgnoringCase(index.columns.front().column->name, column.trimmed());
    });
}

} // namespace vestar
