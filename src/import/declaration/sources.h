#pragma once

#include "data/model/source.h"

namespace vestar {

/// The components that read a whole declaration; each offers its own number of blank rows in the embedded tables.
enum class DeclarationReader { Editor, Data, Printer };

/// One whole import declaration: header, items and invoice lines in the order of their storing, and the twelve
/// embedded tables, which store only the rows that have a code.
Sources importDeclarationSources(DeclarationReader reader);

/// Header, items and invoice lines without their embedded tables, for what an import of files hands to an editor.
Sources importedDeclarationSources();

/// The newest 500 declarations, and the customs messages of the current one.
Sources importDeclarationListSources();

} // namespace vestar
