/*
 * Keeps users who are not administrators from changing, renaming away or deleting an authorisation
 * threshold. beforeSave compares the edited row with its old values and stops with a message,
 * while writeFirst and deleteFirst judge the stored rows under a lock and throw. beforeDelete only
 * notes in m_deleting which rows are meant, for deleteFirst to take up.
 */
#include "guarantees/register/model.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "guarantees/register/tables.h"
#include "platform/environment/prompts.h"
#include "platform/sql/conditions.h"

namespace vestar {
namespace {

const QString onlyAdministrator = "Samo administrator može promijeniti autorizacijski prag.";
const QString onlyAdministratorRenames =
    "Samo administrator može promijeniti GRN garancije koja ima autorizacijski prag.";

} // namespace

bool GuaranteeModel::beforeSave(DataSource& source) {
    if (!source.is(gua) || app().user.isAdmin)
        return true;
    const Cursor& row = source.cursor();
    if (row[gua.authamt] == row.oldRow()[gua.authamt])
        return true;
    tell(onlyAdministrator, Question::Icon::Stop, "Garancije");
    return false;
}

// Checked on the stored row, held, so that a threshold that an administrator sets meanwhile is not renamed unseen.
void GuaranteeModel::writeFirst(DataSource& source) {
    if (!source.is(gua) || app().user.isAdmin)
        return;
    for (const PendingChange& change : source.cursor().pendingChanges()) {
        if (change.state != RowState::Changed || change.row[gua.refnum] == change.oldRow[gua.refnum])
            continue;
        // The old key still finds the stored row if the edit changed the key itself.
        const Sql thatRow = equals(gua.uq_id, change.oldRow[gua.uq_id]);
        if (lockRows(db(), gua, thatRow) == 0)
            continue;
        const std::optional<Record> stored = select(gua).where(thatRow).first(db());
        // A stored threshold of 500 refuses a new GRN, while 0 lets it through, as does a stored
        // GRN that already equals the new one.
        if (stored && !(*stored)[gua.authamt].isZero() && (*stored)[gua.refnum] != change.row[gua.refnum])
            throw Error(onlyAdministratorRenames, Error::refused);
    }
}

bool GuaranteeModel::beforeDelete(DataSource& source, const Record& key) {
    // Drops the filter of an earlier delete that never reached deleteFirst.
    m_deleting.reset();
    if (source.is(gua) && source.adapter() && !app().user.isAdmin)
        m_deleting = source.adapter()->idToFilter(key);
    return true;
}

// The stored rows are held first, so that a threshold that an administrator sets meanwhile is not deleted unseen.
void GuaranteeModel::deleteFirst(DataSource& source) {
    // Taken out before any check, so the filter serves one delete whatever its outcome.
    const std::optional<Sql> deleting = std::exchange(m_deleting, std::nullopt);
    if (!source.is(gua) || !deleting || lockRows(db(), gua, *deleting) == 0)
        return;
    if (select(gua).where(*deleting && notEquals(gua.authamt, 0)).exists(db()))
        throw Error(onlyAdministrator, Error::refused);
}

} // namespace vestar
