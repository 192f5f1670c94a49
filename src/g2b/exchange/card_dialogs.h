#pragma once

#include <QStringList>

#include <optional>

namespace vestar {

/// Without the blanks around it; "" when cancelled.
QString askForPin();
/// The index of the chosen line; nothing when cancelled.
std::optional<int> chooseReader(const QStringList& lines);

} // namespace vestar
