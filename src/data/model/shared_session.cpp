/*
 * Saves or reverts the cursors of a session by alias and holds the one session that forms share.
 * Saving needs both the cursor and its owning source, because the source's adapter says where the
 * rows are written.
 */
#include "data/model/shared_session.h"

#include "data/database/db.h"
#include "data/model/data_source.h"

namespace vestar {
namespace {

/// The cursor and the source that writes it, when both are there and the cursor keeps its changes.
std::pair<Cursor*, const DataSource*> buffered(const DataSession& session, const QString& alias) {
    Cursor* rows = session.find(alias);
    const auto* source = dynamic_cast<const DataSource*>(session.owner(alias));
    // The cast also gives null for an owner of another type, so such a cursor is skipped.
    if (!rows || !rows->isBuffered() || !source || !source->adapter())
        return {};
    return {rows, source};
}

} // namespace

DataSession& sharedSession() {
    static DataSession shared;
    return shared;
}

void saveCursors(const DataSession& session, const QStringList& aliases) {
    // One batch spans all the cursors; an exception in the loop leaves before commit().
    WriteBatch batch(db());
    for (const QString& alias : aliases) {
        if (const auto [rows, source] = buffered(session, alias); rows)
            batch.writeAll(*rows, source->adapter()->writeTarget());
    }
    batch.commit();
}

// Needs no source or adapter, so it also reverts buffered cursors that saveCursors() skips.
void revertCursors(const DataSession& session, const QStringList& aliases) {
    for (const QString& alias : aliases) {
        if (Cursor* rows = session.find(alias); rows && rows->isBuffered())
            rows->revertAll();
    }
}

} // namespace vestar
