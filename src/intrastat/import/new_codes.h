#pragma once

#include "framework/component/component.h"
#include "platform/values/record.h"

namespace vestar {

/// "Novi partneri": the supplier codes that the retailer import found, to be completed, exported and saved into
/// the suppliers' codes. "Novi artikli": the articles that it found, each opened by save in an article editor. Each
/// works on `rows` and gives them back through `keep` after every change, so that the wizard keeps them.
Component newPartnersForm(const QList<Record>& rows, std::function<void(const QList<Record>&)> keep);
Component newArticlesForm(const QList<Record>& rows, std::function<void(const QList<Record>&)> keep);

} // namespace vestar
