#pragma once

#include <QString>

#include <optional>

namespace vestar {

class XmlDocument;

/// Why the document breaks the XML Schema in the file; nothing when it is valid. A schema that cannot be read or
/// compiled is a reason too, so a check never passes without its schema. Nothing is fetched from the network.
std::optional<QString> schemaViolation(const XmlDocument& document, const QString& schemaFile);

} // namespace vestar
