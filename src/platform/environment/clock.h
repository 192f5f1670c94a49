#pragma once

#include <QDateTime>

#include <functional>

namespace vestar {

/// Local time, in whole seconds. Nothing else asks the system for the time of day.
QDateTime now();
QDate today();

/// Replaces the system's clock; an empty function brings it back.
void setClock(std::function<QDateTime()> clock);

} // namespace vestar
