#pragma once

#include "data/model/source.h"

namespace vestar {

/// One whole declaration: header, items and the seven embedded tables.
Sources declarationSources(int blankTransitOffices = 10);

/// The newest declarations, and the customs messages of the current one.
Sources declarationListSources();

/// Selects the rows of `g2bmsg` that concern a declaration.
Sql messagesOfDeclaration(const Record& head);

} // namespace vestar
