#pragma once

#include <QString>

namespace vestar {

/// A text under HKEY_LOCAL_MACHINE of the Windows registry; "" when it is missing, and on every other system.
QString machineRegistryText(const QString& key, const QString& valueName);

} // namespace vestar
