#pragma once

#include <QByteArray>
#include <QtEndian>

namespace vestar {

/// The numbers one after another, each in the width of its type with the lowest byte first.
template <class... Numbers>
QByteArray littleEndian(Numbers... numbers) {
    QByteArray bytes((sizeof(Numbers) + ...), '\0');
    char* at = bytes.data();
    ((qToLittleEndian(numbers, at), at += sizeof(Numbers)), ...);
    return bytes;
}

} // namespace vestar
