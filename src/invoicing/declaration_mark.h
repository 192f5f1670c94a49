#pragma once

// The financial status that a saved invoice or receipt puts on the declaration that it charges for.

#include "platform/values/record.h"

#include <functional>
#include <optional>

namespace vestar {

/// A declaration that a document charges for: the data component of its module ("ncts", "ais") and its key.
struct ChargedDeclaration {
    QString module;
    Record key;
};

/// Gives the declaration that `find` finds the financial status `mark` ("inv", "rcp") through its module's status
/// write (dbSetStatus()), in a step of its own after the document's save, done again where the server ends it, also
/// where the module caught that and went on (inTransaction()). A document that charges for no declaration, or for
/// one that is not found, marks nothing. Where the mark never stands, whether the server ended it each time or the
/// database or the module refused it, the operator, who has the document stored, is told `stored` (that the document
/// is stored), `notMarked` (that the declaration is not marked) and why, under `caption`. Where the answer to the
/// mark's commit was lost, found stored it is done, found not stored it is done again, and where the server cannot be
/// asked the operator is told only that, with nothing that says the declaration is not marked.
void markDeclaration(const std::function<std::optional<ChargedDeclaration>()>& find, const QString& mark,
                     const QString& stored, const QString& notMarked, const QString& caption);

} // namespace vestar
