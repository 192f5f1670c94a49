#pragma once

#include <QByteArray>

namespace vestar {

/// The unsigned number in the first `count` bytes, lowest first; by default in all, of which eight count.
quint64 stringToInteger(const QByteArray& bytes, int count = -1);
/// The number's lowest `count` bytes, lowest first.
QByteArray integerToString(quint64 number, int count = 4);

} // namespace vestar
