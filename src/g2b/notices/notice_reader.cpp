/*
 * Finds one message element in a stored document and copies values from beneath it into a row. A
 * loader passes the element from findNotice() to a NoticeReader, whose chained calls all write to
 * the same `m_row` until row() hands out a copy. Calls take effect in the order of the chain, so a
 * later one on the same column replaces the earlier value when its element is present.
 */
#include "g2b/notices/notice_reader.h"

#include "platform/diagnostics/error_log.h"
#include "platform/expression/value_text.h"

namespace vestar {
namespace {

Value valueOf(QString text, ColumnType type) {
    switch (type) {
    // Commas only group thousands and must go first: "1,823.880" becomes 1823.880, where a parse
    // that stops at the comma would give 1. `text` is a copy, so the caller's stays whole.
    case ColumnType::Number: return leadingNumber(text.remove(','));
    case ColumnType::Date: return QDate::fromString(text, "yyyy-MM-dd");
    case ColumnType::Logical: return text == "1";
    default: return text;
    }
}

} // namespace

XmlElement findNotice(const QString& document, const QString& kind) {
    XmlElement message;
    // When the text cannot be parsed, the assignment never happens and `message` stays null, just
    // as for a document of another kind.
    attempt([&] { message = XmlDocument::fromText(document, kind).root().child("Content/Data/" + kind); });
    return message;
}

NoticeReader::NoticeReader(const Layout& layout, XmlElement element)
    : m_element(std::move(element)), m_row(layout.blankRow()) {}

NoticeReader& NoticeReader::take(const DeclaredColumn& column, const QString& path) {
    const QList<XmlElement> found = m_element.children(path);
    // Leaving before set() keeps what an earlier take() stored. packagesOf() relies on this to
    // fill one column from either of two elements.
    if (found.isEmpty())
        return *this;
    const QString text = found.last().text();
    const Value value = valueOf(text, column.type);
    // A date that customs garbled is no date at all, and whoever reads the notice must hear of it.
    if (column.type == ColumnType::Date && !text.isEmpty() && !value.date().isValid()) {
        logError(
            QString("Poruka %1: element %2 ne sadrži valjan datum (\"%3\").").arg(m_element.localName(), path, text));
    }
    // A date that failed to parse is stored too, as an invalid one; the log entry does not stop
    // the reading.
    m_row.set(column.name, value);
    return *this;
}

// When the whole party is missing, none of these paths finds anything and its columns stay blank.
NoticeReader& NoticeReader::take(const Trader& party, const QString& path) {
    take(party.name, path + "/Name")
        .take(party.strandnum, path + "/StreetAndNumber")
        .take(party.postcode, path + "/PostalCode")
        .take(party.city, path + "/City")
        .take(party.ctycode, path + "/CountryCode")
        .take(party.tin, path + "/Tin");
    return *this;
}

NoticeReader& NoticeReader::takeAll(const Memo& column, const QString& path) {
    QStringList texts;
    for (const XmlElement& element : m_element.children(path))
        texts << element.text();
    // Unlike take(), this writes even when nothing was found: the column then gets an empty text.
    m_row.set(column, texts.join(';'));
    return *this;
}

} // namespace vestar
