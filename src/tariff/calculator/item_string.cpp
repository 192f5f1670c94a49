/*
 * Keeps coded values in the order in which they were read or first set, and writes them back as
 * "code=value:" text. Lookup and change search one list from the front, so of two items with the
 * same code the first is read and replaced. The numeric setters format their number and pass it to
 * the text setter, which turns separators inside the value into blanks.
 */
#include "tariff/calculator/item_string.h"

#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vestar {

ItemString::ItemString(const QString& stored) {
    QStringList entries = stored.split(':');
    // Splitting gives at least one entry, even for an empty text, so there is one to remove.
    entries.removeLast();
    for (const QString& entry : std::as_const(entries))
        m_items.append({entry.section('=', 0, 0), entry.section('=', 1, 1)});
}

bool ItemString::has(const QString& code) const {
    return std::ranges::find(m_items, code, &Item::code) != m_items.end();
}

QString ItemString::text(const QString& code) const {
    const auto item = std::ranges::find(m_items, code, &Item::code);
    return item == m_items.end() ? QString() : trimmedRight(item->value);
}

Decimal ItemString::number(const QString& code, Decimal fallback) const {
    // "12,8 kg" captures "12,8"; points between digits, as in "1.250,5", are captured too.
    static const QRegularExpression leadingNumber(R"(^\s*(-?\d+(\.\d+)*(,\d+)?))");
    return has(code) ? readNumber(leadingNumber.match(text(code)).captured(1)).value_or(0) : fallback;
}

void ItemString::set(const QString& code, QString value) {
    // Words of the tariff must not pass for separators.
    value.replace(':', ' ').replace('=', ' ');
    const auto item = std::ranges::find(m_items, code, &Item::code);
    if (item == m_items.end())
        m_items.append({code, value});
    else
        item->value = value;
}

void ItemString::set(const QString& code, Decimal value, int decimals) {
    set(code, displayNumber(value, decimals, Grouping::None));
}

void ItemString::setBase(const QString& code, Decimal value) {
    set(code, displayNumber(value, 3, Grouping::None).rightJustified(12));
}

void ItemString::sortByCode() {
    std::ranges::sort(m_items, {}, &Item::code);
}

QString ItemString::toString() const {
    QString stored;
    for (const Item& item : m_items)
        stored += item.code + '=' + item.value + ':';
    return stored;
}

} // namespace vestar
