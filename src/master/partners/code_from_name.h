#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

/// Gives the cursor's current row a code, unless it has one: its name with "_" for each blank, or the same with "_1"
/// to "_999", the first that no other row of the table has. Throws Error, with the code left empty, when all are taken.
void giveCodeFromName(Cursor& cursor, const Table& table, const Text& code, const Text& name);

} // namespace vestar
