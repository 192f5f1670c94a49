#include "data/texts/barcode_texts.h"

#include <QList>

namespace vestar {

namespace {

int digitOf(QChar character) {
    return character >= u'0' && character <= u'9' ? character.unicode() - u'0' : 0;
}

/// The digit as the character that many places after `zero`.
QChar inSet(char16_t zero, QChar digit) {
    return QChar(zero + digitOf(digit));
}

QString inSet(char16_t zero, QString digits) {
    for (QChar& digit : digits)
        digit = inSet(zero, digit);
    return digits;
}

QString code128(int start, const QList<int>& values) {
    constexpr int stop = 106;
    const auto symbol = [](qsizetype value) { return QChar(int(value < 95 ? value + 32 : value + 100)); };
    QString text = symbol(start);
    qsizetype sum = start;
    for (qsizetype index = 0; index < values.size(); ++index) {
        text += symbol(values[index]);
        sum += (index + 1) * values[index];
    }
    return text + symbol(sum % 103) + symbol(stop);
}

/// Sets A and B each hold 96 characters, from `first` on; in set A the control characters take the last values.
QString code128Characters(int start, int first, const QString& data) {
    QList<int> values;
    for (const QChar character : data) {
        if (character.unicode() < first || character.unicode() >= first + 96)
            return {};
        values << (character.unicode() + 64) % 96;
    }
    return code128(start, values);
}

QString withEanCheckDigit(const QString& data, int length) {
    const QString digits = data.trimmed();
    if (digits.size() != length)
        return {};
    int sum = 0;
    for (int index = 0; index < length; ++index)
        sum += digitOf(digits[index]) * ((length - index) % 2 == 1 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

} // namespace

QString strTo39(const QString& data) {
    return u'*' + data + u'*';
}

QString strTo128A(const QString& data) {
    return code128Characters(103, 0, data);
}

QString strTo128B(const QString& data) {
    return code128Characters(104, 32, data);
}

QString strTo128C(const QString& digits) {
    const QString even = QString(digits.size() % 2, u'0') + digits;
    if (even != inSet(u'0', even))
        return {};
    QList<int> values;
    for (qsizetype at = 0; at < even.size(); at += 2)
        values << even.mid(at, 2).toInt();
    return code128(105, values);
}

QString strToEan13(const QString& digits, EanForm form) {
    constexpr const char* parities[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                        "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    const QString all = withEanCheckDigit(digits, 12);
    if (all.isEmpty() || form == EanForm::Digits)
        return all;
    QString left;
    for (int index = 0; index < 6; ++index)
        left += inSet(parities[digitOf(all[0])][index] == 'A' ? u'0' : u'A', all[index + 1]);
    return inSet(u'#', all[0]) + (u'!' + left) + u'-' + inSet(u'a', all.mid(7)) + u'!';
}

QString strToEan8(const QString& digits, EanForm form) {
    const QString all = withEanCheckDigit(digits, 7);
    if (all.isEmpty() || form == EanForm::Digits)
        return all;
    return u'!' + inSet(u'0', all.left(4)) + u'-' + inSet(u'a', all.mid(4)) + u'!';
}

QString model11(const QString& digits) {
    constexpr int length = 11;
    if (digits.size() > length)
        return {};
    const QString padded = digits.trimmed().rightJustified(length, u'0');
    int sum = 0;
    for (int index = 0; index < length; ++index)
        sum += digitOf(padded[index]) * (12 - index);
    return padded + QString::number(sum % 11 < 2 ? 0 : 11 - sum % 11);
}

} // namespace vestar
