#pragma once

#include "platform/values/record.h"

namespace vestar {

class Registry;

/// Box 31 of a row of `gditem`: packages, containers, description and sensitive goods.
QString goodsText(const Record& item);

/// Gives all templates `DBrec2obj` and the `f_prn_` functions; docs/transit_forms.md lists them.
void addTransitFormatters(Registry& registry);

} // namespace vestar
