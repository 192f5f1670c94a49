#pragma once

#include <QString>

namespace vestar {

/// A new GUID as 32 upper-case hexadecimal characters.
QString getGuid();

} // namespace vestar
