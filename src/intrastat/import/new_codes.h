#pragma once

#include "framework/component/component.h"
#include "platform/values/record.h"

namespace vestar {

/// "Novi partneri": the supplier codes that the retailer import found, to be completed, exported and saved into
/// the suppliers' codes. "Novi artikli": the articles that it found, each opened by save in an article editor. Each
/// shows and changes the wizard's own list in the wizard's data session, so that what a later read adds shows at once
/// and what is typed stays in the one list that both hold.
Component newPartnersForm(const Controller& wizard);
Component newArticlesForm(const Controller& wizard);

} // namespace vestar
