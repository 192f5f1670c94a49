#pragma once

#include "platform/schema/table.h"

namespace vestar {

struct Scripts : Table {
    Scripts() : Table("scripts") {}
    Text script_id{this, "script_id", 60, {.caption = "Oznaka", .indexed = true}};
    Memo scr_code{this, "scr_code", {.caption = "Skripta"}};
};
extern const Scripts scripts;

class DataSession;

/// Evaluates a stored script, which is one expression. It knows `caller`, the caller's cursors as `alias.field`, and
/// `oapp`. True when there is no such script. Throws when the script fails.
Value runScript(const QString& scriptId, const Record& caller = {}, const DataSession* cursors = nullptr);

} // namespace vestar
