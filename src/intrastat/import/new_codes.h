#pragma once

#include "framework/component/component.h"
#include "platform/values/record.h"

namespace vestar {

/// "Novi partneri": the supplier codes that the retailer import found, to be completed, exported and saved into
/// the suppliers' codes. "Novi artikli": the articles that it found, each opened by save in an article editor. Each
/// time it is shown it shows the rows that `rows` then gives, so that what a later read found is listed too, and it
/// gives them back through `keep` after every change, so that the wizard keeps them.
using NewCodes = std::function<QList<Record>()>;
using KeepNewCodes = std::function<void(const QList<Record>&)>;
Component newPartnersForm(NewCodes rows, KeepNewCodes keep);
Component newArticlesForm(NewCodes rows, KeepNewCodes keep);

} // namespace vestar
