/*
 * Builds a code field with its name and empties the name when the accepted code brings no list
 * row, so no earlier name remains.
 */
#include "guarantees/controls/named_code.h"

namespace vestar {

NamedCode::NamedCode(const Text& code, const Text& name, const NamedCodeOptions& options, int nameWidth)
    : CodeAndName(options.code.caption.value_or(""), code, name, options.nameInList, options.code,
                  {.width = nameWidth}) {
    fldValue.updateRuledObjects = [this](const Record& row) {
        if (row.isEmpty())
            fldName.setValue("");
    };
}

} // namespace vestar
