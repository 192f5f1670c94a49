#pragma once

#include "platform/xml/xml_document.h"

#include <optional>

namespace vestar {

/// An element under the root of a flat text: the line of its tag and its attributes, in the order written.
struct FlatRow {
    int line = 0;
    QList<XmlAttribute> fields;
};

/// The rows of a text that holds no more than an XML declaration and a root whose elements are empty but for their
/// attributes, each tag on one line, as embedded tables are kept. It is read without building a tree, as
/// XmlDocument::fromText() would read it. Any other text, sound or not, gives nothing, and is for XmlDocument to read.
std::optional<QList<FlatRow>> readFlatRows(const QString& text);

} // namespace vestar
