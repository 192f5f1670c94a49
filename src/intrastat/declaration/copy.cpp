#include "intrastat/declaration/copy.h"

#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"

namespace vestar {
namespace {

/// The values of `source` that `row` has columns for, but those that the condition leaves out.
Record copiedValues(const Record& source, const Record& row, const std::function<bool(const QString&)>& leftOut) {
    Record values;
    for (const QString& name : source.names()) {
        if (row.has(name) && !isRecordKey(name) && !leftOut(name))
            values.set(name, source.value(name));
    }
    return values;
}

} // namespace

bool copyDeclaration(IntrastatModel& model, const Record& handOver) {
    Cursor& head = model.cursor(insthead);
    if (handOver.value("type", "").text() != "SELF" || !head.hasRow())
        return false;
    const Record source = handOver.value("data").record();
    // What customs gave the declaration copied is not the copy's, and its version is the new row's. The creator
    // stamps go with the copy, which the save then leaves as they are.
    head.assign(copiedValues(source, head.row(), [&](const QString& name) {
        // The number, date and place stay those of the new declaration.
        const DeclaredColumn* column = insthead.findColumn(name);
        return name.startsWith("decl", Qt::CaseInsensitive) ||
               name.compare(insthead.docversion.name, Qt::CaseInsensitive) == 0 ||
               (column && column->options().writtenApart.leftBehindByACopy());
    }));

    Cursor& items = model.cursor(institem);
    while (items.count() > 0) {
        items.moveTo(items.count() - 1);
        items.remove();
    }
    for (const Record& item : source.value("items").records()) {
        model.dataAdd(institem);
        items.assign(copiedValues(item, items.row(), [](const QString&) { return false; }));
    }
    items.first();
    model.sumItems();
    model.setUpdatedStatus(true);
    return true;
}

} // namespace vestar
