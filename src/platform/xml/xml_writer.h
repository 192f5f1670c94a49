#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <vector>

namespace vestar {

/// Writes XML as one text, with the prefixes and the attribute order that the caller gives. Namespace declarations
/// are ordinary attributes. Contents and attribute values are converted by convToXmlType() and escaped.
///
///     XmlWriter xml;
///     xml.declaration().group("ct:Trader", {{"xmlns:ct", uri}}, [&] {
///         xml.addTag("ct:Name", head[gdhead.name]);
///         xml.addNotEmptyTag("ct:Tin", head[gdhead.tin]);
///     });
///     send(xml.toUtf8());
class XmlWriter {
public:
    struct Attribute {
        QString name;
        Value value;
    };
    using Attributes = std::vector<Attribute>;
    /// `Lines` puts each start tag, end tag of a parent and element of one value on a line of its own, without
    /// indentation, the lines joined by CR LF.
    enum class Style { OneLine, Indented, Lines };

    explicit XmlWriter(Style style = Style::OneLine);

    /// `<?xml version="1.0" encoding="UTF-8"?>`. Any other form goes through addRaw().
    XmlWriter& declaration(const QString& encoding = "UTF-8");

    XmlWriter& openTag(const QString& name, const Attributes& attributes = {});
    /// Closes the innermost open element.
    XmlWriter& closeTag();
    /// An element around whatever `content` writes.
    template <std::invocable Content>
    XmlWriter& group(const QString& name, const Attributes& attributes, Content&& content) {
        openTag(name, attributes);
        content();
        return closeTag();
    }
    template <std::invocable Content>
    XmlWriter& group(const QString& name, Content&& content) {
        return group(name, {}, content);
    }

    /// An element with the value, trimmed of blanks. Always a start and an end tag, also when it is empty.
    XmlWriter& addTag(const QString& name, const Value& value, const Attributes& attributes = {});
    /// Like addTag(), but nothing for an empty value (see isEmpty) or the date 1 January 1900.
    XmlWriter& addNotEmptyTag(const QString& name, const Value& value, const Attributes& attributes = {});
    /// `<name .../>`
    XmlWriter& addSelfClosingTag(const QString& name, const Attributes& attributes = {});

    /// Content of the open element that reads back exactly, blanks and carriage returns included.
    XmlWriter& addText(const QString& text);
    /// The same in CDATA sections.
    XmlWriter& addCData(const QString& text);
    /// Markup that is already well-formed, as it stands.
    XmlWriter& addRaw(const QString& markup);

    // Each throws Error while an element is open.
    QString text() const;
    QByteArray toUtf8() const;
    QByteArray toCp1250() const;

private:
    void startTag(const QString& name, const Attributes& attributes);
    void breakLine();

    Style m_style;
    QString m_text;
    QStringList m_open;
    bool m_afterElement = false;
};

/// "1250.5", "2014-03-07", "2014-03-07T09:05:00", "1" or "0", base 64 for bytes. Null and empty dates give "".
QString convToXmlType(const Value& value);

/// Escapes & < > " and '. A control character that XML cannot carry is left out.
QString xmlSupst(const QString& text);

/// The bytes of an XML text that declares Windows-1250. What that page lacks is written as character references.
QByteArray encodeXmlCp1250(const QString& xml);

} // namespace vestar
