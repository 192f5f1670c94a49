#pragma once

#include <QMap>
#include <QString>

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
/// Stores it as if customs had sent it.
void receiveSampleMessage(const QString& kind, const Replacements& replacements = {});

/// The `cguid` under which the sample transit conversation is filed. No declaration has it.
inline constexpr char sampleConversationGuid[] = "5A3C1E0B7D9F4E62A8B1C4D7E0F39016";

/// Stores every document of `resources/sample/messages` in the sample office, as replies to the messages that they
/// name. They concern none of the sample declarations, whose statuses stay as they are.
void addSampleMessages();

} // namespace vestar
