#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace vestar {

/// An OLE compound file that holds one stream, as a workbook is stored.
QByteArray toCompoundFile(const QString& streamName, QByteArray stream);
/// As much of a stream as the file holds; no bytes when it has no such stream or is no compound file.
QByteArray compoundStream(const QByteArray& file, const QString& streamName);

/// The numbers one after another, each in the width of its type with the lowest byte first.
template <class... Numbers>
QByteArray littleEndian(Numbers... numbers) {
    QByteArray bytes((sizeof(Numbers) + ...), '\0');
    char* at = bytes.data();
    ((qToLittleEndian(numbers, at), at += sizeof(Numbers)), ...);
    return bytes;
}

} // namespace vestar
