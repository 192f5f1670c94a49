#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace vestar {

/// An OLE compound file that holds one stream, as a workbook is stored.
QByteArray toCompoundFile(const QString& streamName, QByteArray stream);

/// The numbers one after another, each in the width of its type with the lowest byte first.
template <class... Numbers>
QByteArray littleEndian(Numbers... numbers) {
    QByteArray bytes((sizeof(Numbers) + ...), '\0');
    char* at = bytes.data();
    ((qToLittleEndian(numbers, at), at += sizeof(Numbers)), ...);
    return bytes;
}

} // namespace vestar
