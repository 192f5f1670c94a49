#pragma once

#include <QMap>
#include <QStringList>

namespace vestar {

/// New texts for the elements of these local names.
using Replacements = QMap<QString, QString>;

/// The document from customs that `resources/sample/messages` holds for a kind. Throws Error when a replacement names
/// no element of it.
///
///     sampleMessage("CC028A", {{"DocumentReferenceNumber", mrn}})
///
/// Only the first element of a name changes: "ReferenceNumber" is the LRN where the message has one, else an office.
QString sampleMessage(const QString& kind, const Replacements& replacements = {});
QStringList sampleMessageKinds();

} // namespace vestar
