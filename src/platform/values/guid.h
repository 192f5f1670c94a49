#pragma once

#include <QString>

namespace vestar {

/// A new GUID as 32 upper-case hexadecimal characters.
QString getGuid();
/// A new GUID in its 38-character form, with braces and hyphens.
QString getGuidString();

/// A new GUID's 16 bytes, in the order of its text.
QByteArray createGuid();
QString stringFromGuid(const QByteArray& bytes);

} // namespace vestar
