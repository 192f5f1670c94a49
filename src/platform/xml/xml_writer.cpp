/*
 * Builds XML as one growing string, tag by tag, with escaping and a choice of line breaks.
 * openTag() puts a name on a stack that closeTag() takes off, and text() throws while a name is
 * left on it; toUtf8() and toCp1250() go through text() too. Values become text in convToXmlType()
 * and are escaped by xmlSupst(), while addRaw() adds its markup as given. Characters outside
 * Windows-1250 turn into numeric references when the text is encoded for it.
 */
#include "platform/xml/xml_writer.h"

#include "platform/diagnostics/error.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

bool isWritable(char32_t code) {
    if (code < U' ')
        return code == U'\t' || code == U'\n' || code == U'\r';
    return code != 0xFFFE && code != 0xFFFF;
}

bool fitsCodePage(char32_t code) {
    // A code beyond 0xFFFF does not fit a QChar, so it is ruled out before the conversion could
    // cut it down.
    return code < 0x80 || (code <= 0xFFFF && fitsCp1250(QChar(code)));
}

QString reference(char32_t code) {
    return QString("&#%1;").arg(uint(code));
}

/// A reader turns literal line breaks and tabs in an attribute into blanks.
QString attributeText(const Value& value) {
    // Escaping comes first, since it would otherwise escape the ampersands of these references.
    return xmlSupst(convToXmlType(value)).replace(u'\r', "&#13;").replace(u'\n', "&#10;").replace(u'\t', "&#9;");
}

QString withoutOuterBlanks(const QString& text) {
    return trimmedRight(text.mid(std::ranges::find_if(text, [](QChar c) { return c != u' '; }) - text.begin()));
}

} // namespace

XmlWriter::XmlWriter(Style style) : m_style(style) {}

XmlWriter& XmlWriter::declaration(const QString& encoding) {
    return addRaw(QString(R"(<?xml version="1.0" encoding="%1"?>)").arg(encoding));
}

void XmlWriter::breakLine() {
    if (m_text.isEmpty())
        return;
    if (m_style == Style::Indented)
        m_text += u'\n' + QString(m_open.size(), u'\t');
    else if (m_style == Style::Lines)
        m_text += "\r\n";
}

void XmlWriter::startTag(const QString& name, const Attributes& attributes) {
    breakLine();
    m_text += u'<' + name.trimmed();
    for (const Attribute& attribute : attributes)
        m_text += u' ' + attribute.name.trimmed() + "=\"" + attributeText(attribute.value) + u'"';
}

XmlWriter& XmlWriter::openTag(const QString& name, const Attributes& attributes) {
    startTag(name, attributes);
    m_text += u'>';
    m_open << name.trimmed();
    m_afterElement = false;
    return *this;
}

XmlWriter& XmlWriter::closeTag() {
    if (m_open.isEmpty())
        throw Error("Nema otvorenog XML elementa.");
    const QString name = m_open.takeLast();
    // The name is already off the stack, so a closing tag on its own line is indented like its
    // opening one. It gets that line after a child element, while an element with just text closes
    // where the text ends.
    if (std::exchange(m_afterElement, true))
        breakLine();
    m_text += "</" + name + u'>';
    return *this;
}

XmlWriter& XmlWriter::addTag(const QString& name, const Value& value, const Attributes& attributes) {
    return openTag(name, attributes).addRaw(xmlSupst(withoutOuterBlanks(convToXmlType(value)))).closeTag();
}

XmlWriter& XmlWriter::addNotEmptyTag(const QString& name, const Value& value, const Attributes& attributes) {
    // 1 January 1900 counts as an empty date here, so the tag is left out for it.
    const bool standsForNoDate = value.is(Value::Type::Date) && value.date() == QDate(1900, 1, 1);
    return isEmpty(value) || standsForNoDate ? *this : addTag(name, value, attributes);
}

XmlWriter& XmlWriter::addSelfClosingTag(const QString& name, const Attributes& attributes) {
    startTag(name, attributes);
    m_afterElement = true;
    return addRaw("/>");
}

XmlWriter& XmlWriter::addText(const QString& text) {
    // Parsers read a bare carriage return as a line feed; as a reference it survives.
    return addRaw(xmlSupst(text).replace(u'\r', "&#13;"));
}

XmlWriter& XmlWriter::addCData(const QString& text) {
    // A section can hold neither its own end, nor a carriage return, nor what may have to become a reference.
    m_text += "<![CDATA[";
    for (const char32_t code : text.toUcs4()) {
        if (!isWritable(code))
            continue;
        // References are not read inside a section, so the section is closed around them. For
        // "a]]>b" the > is reached with ]] already written: it goes out as reference 62 between
        // two sections, and b stands in the second.
        if (code == U'\r' || !fitsCodePage(code) || (code == U'>' && m_text.endsWith("]]")))
            m_text += "]]>" + reference(code) + "<![CDATA[";
        else
            m_text += QChar(code);
    }
    return addRaw("]]>");
}

XmlWriter& XmlWriter::addRaw(const QString& markup) {
    m_text += markup;
    return *this;
}

QString XmlWriter::text() const {
    if (!m_open.isEmpty())
        throw Error(QString("XML element \"%1\" nije zatvoren.").arg(m_open.last()));
    return m_text;
}

QByteArray XmlWriter::toUtf8() const {
    return text().toUtf8();
}

QByteArray XmlWriter::toCp1250() const {
    return encodeXmlCp1250(text());
}

QString convToXmlType(const Value& value) {
    switch (value.type()) {
    case Value::Type::Logical: return value.logical() ? "1" : "0";
    case Value::Type::Record:
    case Value::Type::List: return {};
    default: return toNeutral(value);
    }
}

QString xmlSupst(const QString& text) {
    // Most texts, ids and codes above all, hold nothing to escape or leave out: those are given back as they are.
    const auto asItIs = [](QChar character) {
        const char16_t code = character.unicode();
        return code != u'&' && code != u'<' && code != u'>' && code != u'"' && code != u'\'' && isWritable(code);
    };
    if (std::ranges::all_of(text, asItIs))
        return text;
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the source, so the ampersands that the replacements bring in are not escaped
    // again. The halves of a surrogate pair go through one by one and stay together.
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'&': escaped += "&amp;"; break;
        case u'<': escaped += "&lt;"; break;
        case u'>': escaped += "&gt;"; break;
        case u'"': escaped += "&quot;"; break;
        case u'\'': escaped += "&apos;"; break;
        default:
            if (isWritable(character.unicode()))
                escaped += character;
        }
    }
    return escaped;
}

QByteArray encodeXmlCp1250(const QString& xml) {
    QString fitting;
    fitting.reserve(xml.size());
    // The Greek omega (U+03C9) becomes reference 969, for example. References are read in text and
    // attribute values but not in names, so tag names must fit the code page.
    for (const char32_t code : xml.toUcs4()) {
        if (fitsCodePage(code))
            fitting += QChar(code);
        else
            fitting += reference(code);
    }
    return toCp1250(fitting);
}

} // namespace vestar
