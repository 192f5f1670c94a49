#pragma once

#include "platform/report/template/source.h"

namespace vestar::report {

/// Rewrites <box>, <field>, <check>, <table> and the other shorthands as rows, columns and texts, whose looks
/// come from the styles. Any other element comes back as it is. Children are left to the caller.
Source expandCompound(Source source);

} // namespace vestar::report
