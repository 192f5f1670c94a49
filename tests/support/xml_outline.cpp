/*
 * Recurses into a child that has child elements of its own; any other child is written with its
 * raw text.
 */
#include "support/xml_outline.h"

#include "platform/xml/xml_document.h"

#include <QStringList>

namespace vestar {

QString outline(const XmlElement& parent) {
    QStringList parts;
    for (const XmlElement& child : parent.children())
        parts << child.localName() + (child.child("*") ? '(' + outline(child) + ')' : '=' + child.rawText());
    return parts.join(' ');
}

} // namespace vestar
