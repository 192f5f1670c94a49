#pragma once

#include <QString>

#include <optional>

namespace vestar {

/// Asks the operator why a declaration is to be cancelled. None when the dialog was closed without "Snimi".
std::optional<QString> askCancellationReason();

} // namespace vestar
