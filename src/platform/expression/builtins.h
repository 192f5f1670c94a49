#pragma once

#include "platform/expression/scope.h"

namespace vestar::syntax {

/// The function that every expression may call under this lower-case name; null when there is none.
const Function* findBuiltIn(const QString& name);

} // namespace vestar::syntax
