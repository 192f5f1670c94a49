#pragma once

#include "g2b/viewer/samples.h"

#include <QStringList>

namespace vestar {

/// Every kind that sampleMessage() has.
QStringList sampleMessageKinds();

} // namespace vestar
