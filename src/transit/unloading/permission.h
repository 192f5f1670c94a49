#pragma once

#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// Values for a row of `gdunlhead` and for rows of `gdunlitem`, in which all is found as it was declared.
struct PermittedUnloading {
    Record head;
    QList<Record> items;
};

/// Nothing when the received B2G document holds no unloading permission.
std::optional<PermittedUnloading> unloadingPermittedBy(const QString& received);

} // namespace vestar
