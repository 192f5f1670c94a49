#pragma once

#include <QStringList>

#include <optional>

namespace vestar {

/// The trimmed lines of a text whose lines end with CR, LF or both. A last line break starts no further line.
QStringList trimmedLines(const QString& text);

QString removeCrLf(QString text);
/// One blank for each line break.
QString crLfToSpace(QString text);

/// The `number`-th item of a list, from 1, trimmed. Nothing when it is missing or empty.
std::optional<QString> getItem(const QString& list, int number = 1, const QString& separator = ",");

/// Whether the text holds one of the letters A to Z, in either case.
bool containsAlpha(const QString& text);

} // namespace vestar
