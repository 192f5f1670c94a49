#include "guarantees/register/model.h"

#include "framework/context/app.h"
#include "guarantees/register/tables.h"
#include "platform/environment/prompts.h"

namespace vestar {

bool GuaranteeModel::beforeSave(DataSource& source) {
    if (!source.is(gua) || app().user.isAdmin)
        return true;
    const Cursor& row = source.cursor();
    if (row[gua.authamt] == row.oldRow()[gua.authamt])
        return true;
    tell("Samo administrator može promijeniti autorizacijski prag.", Question::Icon::Stop, "Garancije");
    return false;
}

} // namespace vestar
