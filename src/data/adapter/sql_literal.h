#pragma once

#include "platform/sql/dialect.h"

namespace vestar {

/// The value as SQL text, for the few interfaces that are SQL text; everything else binds its values. Prefix and
/// suffix go inside the quotes of a text. An empty date is the stored empty date, and null is NULL, which no
/// comparison meets. Throws Error for a value that has no SQL form.
QString sqlEncode(Dialect dialect, const Value& value, const QString& prefix = {}, const QString& suffix = {});

} // namespace vestar
