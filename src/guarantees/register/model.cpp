#include "guarantees/register/model.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "guarantees/register/tables.h"
#include "platform/environment/prompts.h"
#include "platform/sql/conditions.h"

namespace vestar {
namespace {

const QString onlyAdministrator = "Samo administrator može promijeniti autorizacijski prag.";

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

bool GuaranteeModel::beforeDelete(DataSource& source, const Record& key) {
    m_deleting.reset();
    if (source.is(gua) && source.adapter() && !app().user.isAdmin)
        m_deleting = source.adapter()->idToFilter(key);
    return true;
}

// The stored rows are held first, so that a threshold that an administrator sets meanwhile is not deleted unseen.
void GuaranteeModel::deleteFirst(DataSource& source) {
    const std::optional<Sql> deleting = std::exchange(m_deleting, std::nullopt);
    if (!source.is(gua) || !deleting || lockRows(db(), gua, *deleting) == 0)
        return;
    if (select(gua).where(*deleting && notEquals(gua.authamt, 0)).exists(db()))
        throw Error(onlyAdministrator, Error::refused);
}

} // namespace vestar
