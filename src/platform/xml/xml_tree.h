#pragma once

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_library.h"

namespace vestar {

/// What the handles on one document share. Only for the XML classes themselves.
struct XmlElement::Tree {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document;
    QString source;
};

/// What is parsed of a text that is already decoded: without a byte order mark, and without the blanks around it when
/// it starts with a declaration.
inline QStringView documentText(const QString& text) {
    QStringView content = text;
    if (content.startsWith(QChar::ByteOrderMark))
        content = content.mid(1);
    if (content.trimmed().startsWith(u"<?xml"))
        content = content.trimmed();
    return content;
}

inline QString fromXmlChars(const xmlChar* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

/// For a text that libxml2 allocated for the caller.
inline QString takeXmlChars(xmlChar* text) {
    const QString taken = fromXmlChars(text);
    (*xmlFunctions().xmlFree)(text);
    return taken;
}

} // namespace vestar
