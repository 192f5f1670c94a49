#pragma once

#include <QDate>

namespace vestar {

/// Registers each guarantee of the day's accepted declarations, unless the register has that MRN and GRN on that day.
/// A row that cannot be written is logged and passed over; answers how many those were.
int fillRegister(QDate day);

} // namespace vestar
