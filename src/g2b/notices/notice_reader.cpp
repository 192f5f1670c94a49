#include "g2b/notices/notice_reader.h"

#include "platform/diagnostics/error_log.h"
#include "platform/expression/value_text.h"

namespace vestar {
namespace {

Value valueOf(QString text, ColumnType type) {
    switch (type) {
    case ColumnType::Number: return leadingNumber(text.remove(','));
    case ColumnType::Date: return QDate::fromString(text.left(10), "yyyy-MM-dd");
    case ColumnType::Logical: return text == "1";
    default: return text;
    }
}

} // namespace

XmlElement findNotice(const QString& document, const QString& kind) {
    XmlElement message;
    attempt([&] { message = XmlDocument::fromText(document, kind).root().child("Content/Data/" + kind); });
    return message;
}

NoticeReader::NoticeReader(const Layout& layout, XmlElement element)
    : m_element(std::move(element)), m_row(layout.blankRow()) {}

NoticeReader& NoticeReader::take(const DeclaredColumn& column, const QString& path) {
    if (const QList<XmlElement> found = m_element.children(path); !found.isEmpty())
        m_row.set(column.name, valueOf(found.last().text(), column.type));
    return *this;
}

NoticeReader& NoticeReader::take(const Trader& party, const QString& path) {
    return take(party.name, path + "/Name")
        .take(party.strandnum, path + "/StreetAndNumber")
        .take(party.postcode, path + "/PostalCode")
        .take(party.city, path + "/City")
        .take(party.ctycode, path + "/CountryCode")
        .take(party.tin, path + "/Tin");
}

NoticeReader& NoticeReader::takeAll(const Memo& column, const QString& path) {
    QStringList texts;
    for (const XmlElement& element : m_element.children(path))
        texts << element.text();
    m_row.set(column, texts.join(';'));
    return *this;
}

} // namespace vestar
