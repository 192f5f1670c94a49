#pragma once

#include <QDate>

namespace vestar {

enum class StatusScope { Blank, All };

/// Works the customs statuses of the day's declarations out anew from their stored messages. A declaration that is
/// written off keeps its status. One that fails is logged and passed over; answers how many those were.
int refreshStatuses(QDate day, StatusScope scope);

} // namespace vestar
