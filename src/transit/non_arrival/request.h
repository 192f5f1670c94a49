#pragma once

#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// The values of `gdmrp` that answer a received CC140: its MRN, offices and principal, and the consignee of our
/// declaration of that movement. Nothing when the B2G document holds no such request.
std::optional<Record> answerToRequest(const QString& received);

} // namespace vestar
