#pragma once

#include "platform/report/template/element.h"

namespace vestar::report {

/// Throws Error for an attribute that the element does not have, and for a bad value.
void setAttribute(Element& element, const QString& name, const QString& value);

/// One, two or four measures, clockwise from the top. Throws Error.
QMarginsF readMargins(const QString& value);

} // namespace vestar::report
