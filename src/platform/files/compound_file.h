#pragma once

#include <QByteArray>
#include <QString>

namespace vestar {

/// An OLE compound file that holds one stream, as a workbook is stored.
QByteArray toCompoundFile(const QString& streamName, QByteArray stream);
/// Whether the bytes begin as a compound file does.
bool isCompoundFile(const QByteArray& file);
/// As much of a stream as the file holds; no bytes when it has no such stream or is no compound file.
QByteArray compoundStream(const QByteArray& file, const QString& streamName);

} // namespace vestar
