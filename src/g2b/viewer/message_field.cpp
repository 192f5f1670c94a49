/*
 * Turns one element of a message into the typed value of a view's field. valueIn() follows the
 * field's path, logs a required element that is missing, takes the text or has `compose` make it,
 * and parses that by `reading`. shape() must give the column type that fits the value valueIn()
 * returns, so a new Reading needs a case in both.
 */
#include "g2b/viewer/message_field.h"

#include "platform/diagnostics/error_log.h"
#include "platform/expression/value_text.h"

namespace vestar {
namespace {

// The last element is chosen at each step, without going back: when the last GuaranteeReference
// has no number, that of an earlier one is not used. No steps give the element itself.
XmlElement lastAt(XmlElement element, const QStringList& steps) {
    for (const QString& step : steps) {
        const QList<XmlElement> found = element.children(step);
        element = found.isEmpty() ? XmlElement() : found.last();
    }
    return element;
}

// "201305271108" gives 27 May 2013. A text of any other length than 8 or 12 gives an empty date.
QDate compactDate(const QString& text) {
    return text.size() == 8 || text.size() == 12 ? QDate::fromString(text.left(8), "yyyyMMdd") : QDate();
}

QDateTime compactDateTime(const QString& text) {
    return QDateTime::fromString(text, text.size() == 12 ? "yyyyMMddHHmm" : "yyyyMMddHHmmss");
}

} // namespace

ColumnSpec MessageField::shape() const {
    switch (reading) {
    case Reading::Text: return {name, ColumnType::Text};
    case Reading::LongText: return {name, ColumnType::Memo};
    case Reading::DashedDate:
    case Reading::CompactDate: return {name, ColumnType::Date};
    case Reading::CompactDateTime: return {name, ColumnType::DateTime};
    case Reading::Amount: return {name, ColumnType::Number, 20, 2};
    case Reading::Tick: return {name, ColumnType::Logical};
    }
    Q_UNREACHABLE();
}

// An empty path yields no steps, so `compose` gets the whole message. A required field needs a
// path of at least one step, because the check for the parent drops the last one.
Value MessageField::valueIn(const XmlElement& message) const {
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    const XmlElement element = lastAt(message, steps);
    if (required && !element && lastAt(message, steps.first(steps.size() - 1)))
        logError(QString("Poruci %1 nedostaje element %2.").arg(message.localName(), path));

    const QString text = compose ? compose(element) : element.text();
    switch (reading) {
    case Reading::Text:
    case Reading::LongText: return text;
    case Reading::DashedDate: return QDate::fromString(text, "yyyy-MM-dd");
    case Reading::CompactDate: return compactDate(text);
    case Reading::CompactDateTime: return compactDateTime(text);
    case Reading::Amount: return leadingNumber(text);
    case Reading::Tick: return leadingNumber(text) == 1;
    }
    Q_UNREACHABLE();
}

} // namespace vestar
