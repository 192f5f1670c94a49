#pragma once

// The financial status that a saved invoice or receipt puts on the declaration that it charges for.

#include <QString>

#include <functional>
#include <optional>

namespace vestar {

/// Runs `mark`, which finds the declaration and writes its status through the declaration's module, in a step of its
/// own after the document's save, done again where the server ends it, also where the module caught that and went on
/// (inTransaction()). Gives why the declaration was not marked when the step never went through, for the operator,
/// who has the document stored.
std::optional<QString> markDeclaration(const std::function<void()>& mark);

} // namespace vestar
