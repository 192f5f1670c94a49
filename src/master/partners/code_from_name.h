#pragma once

#include "data/model/model.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// Gives the cursor's current row a code, unless it has one: its name with "_" for each blank, or the same with "_1"
/// to "_999", the first that no other row of the table has. Throws Error, with the code left empty, when all are taken.
void giveCodeFromName(Cursor& cursor, const Table& table, const Text& code, const Text& name);

/// The model of a register whose form gives a row its code from its name at the first save:
/// `CodedByNameModel<imenik, &Imenik::skr_naziv, &Imenik::naziv>`.
template <const auto& table, auto code, auto name>
struct CodedByNameModel : Model {
    using Model::Model;

    bool beforeSave(DataSource& source) override {
        giveCodeFromName(source.cursor(), table, table.*code, table.*name);
        return true;
    }
};

} // namespace vestar
