#pragma once

#include "platform/values/record.h"

namespace vestar {

/// Runs the host program's form of that name with those parameters. False, after telling the operator, when the
/// host has registered none.
bool runHostForm(const QString& name, const Record& parameters = {});

} // namespace vestar
