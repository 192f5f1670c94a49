#include "guarantees/register/list.h"

#include "guarantees/register/tables.h"
#include "platform/sql/conditions.h"

namespace vestar {

void GuaranteeList::parseParam(const Record& parameters) {
    BrowserController::parseParam(parameters);
    limitToHolders(parameters);
}

bool GuaranteeList::standardTask(const Task& task) {
    return (task.name != "FINDDATA" || limitToHolders(task.parameter)) && BrowserController::standardTask(task);
}

bool GuaranteeList::limitToHolders(const Record& parameters) {
    if (!parameters.has(gua.owner.tin))
        return true;
    const QList<Value> numbers = parameters.at(gua.owner.tin.name).list();
    if (numbers.isEmpty())
        return true;
    // Only the last holder limits the list: the import declaration hands over its consignee, declarant and principal,
    // in this order, and offers the principal's guarantees.
    return addFilter(SearchParam::where(equalsOrBlank(gua.owner.tin, numbers.last().text())).named("tin")) &&
           reloadForm();
}

} // namespace vestar
