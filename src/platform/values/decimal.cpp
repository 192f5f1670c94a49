#include "platform/values/decimal.h"

#include "platform/diagnostics/error.h"

#include <QLocale>

#include <bid_conf.h>
#include <bid_functions.h>

namespace vestar {

/// The bridge to the library, whose functions take a rounding mode and report through a word of flags.
struct DecimalBits {
    static BID_UINT128 of(Decimal number) { return {{number.m_low, number.m_high}}; }

    static Decimal checked(BID_UINT128 bits) {
        if (!bid128_isFinite(bits))
            throw Error("Rezultat računa nije broj u dopuštenom rasponu.");
        Decimal number;
        number.m_low = bits.w[0];
        number.m_high = bits.w[1];
        return number;
    }
};

namespace {

constexpr _IDEC_round halfAway = BID_ROUNDING_TIES_AWAY;

Decimal calculate(auto operation, Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    return DecimalBits::checked(operation(DecimalBits::of(a), DecimalBits::of(b), halfAway, &flags));
}

Decimal toPlaces(Decimal number, int places, _IDEC_round rounding) {
    _IDEC_flags flags = 0;
    const BID_UINT128 bits = DecimalBits::of(number);
    if (bid128_quantexp(bits, &flags) >= -places)
        return number;
    const BID_UINT128 unit = bid128_scalbn(bid128_from_int32(1), -places, halfAway, &flags);
    return DecimalBits::checked(bid128_quantize(bits, unit, rounding, &flags));
}

bool isDecimalNotation(QStringView text) {
    qsizetype at = 0;
    const auto skip = [&](QStringView oneOf) { return at < text.size() && oneOf.contains(text[at]) && ++at; };
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at - start;
    };

    skip(u"+-");
    qsizetype count = digits();
    if (skip(u"."))
        count += digits();
    if (count == 0 || count > 90)
        return false;
    if (skip(u"eE")) {
        skip(u"+-");
        if (const qsizetype exponent = digits(); exponent == 0 || exponent > 3)
            return false;
    }
    return at == text.size();
}

} // namespace

Decimal Decimal::fromInteger(qint64 whole) {
    return DecimalBits::checked(bid128_from_int64(whole));
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    if (!isDecimalNotation(text))
        return std::nullopt;
    _IDEC_flags flags = 0;
    return DecimalBits::checked(bid128_from_string(text.toLatin1().data(), halfAway, &flags));
}

Decimal Decimal::fromDouble(double number) {
    if (const auto exact = parse(QString::number(number, 'e', QLocale::FloatingPointShortest)))
        return *exact;
    throw Error("Vrijednost nije konačan broj.");
}

Decimal Decimal::rounded(int places) const {
    return toPlaces(*this, places, halfAway);
}

Decimal Decimal::truncated(int places) const {
    return toPlaces(*this, places, BID_ROUNDING_TO_ZERO);
}

Decimal Decimal::ceiling() const {
    return toPlaces(*this, 0, BID_ROUNDING_UP);
}

Decimal Decimal::floor() const {
    return toPlaces(*this, 0, BID_ROUNDING_DOWN);
}

Decimal Decimal::abs() const {
    return DecimalBits::checked(bid128_abs(DecimalBits::of(*this)));
}

bool Decimal::isZero() const {
    return bid128_isZero(DecimalBits::of(*this));
}

bool Decimal::isWhole() const {
    return truncated() == *this;
}

qint64 Decimal::toInteger() const {
    _IDEC_flags flags = 0;
    const qint64 whole = bid128_to_int64_int(DecimalBits::of(*this), &flags);
    if (flags & BID_INVALID_EXCEPTION)
        throw Error(QString("Broj %1 je prevelik.").arg(toString()));
    return whole;
}

double Decimal::toDouble() const {
    return toString().toDouble();
}

QString Decimal::toString() const {
    if (isZero())
        return "0";

    // The library writes a sign, the digits and an exponent: "-1250E-2".
    char buffer[64];
    _IDEC_flags flags = 0;
    bid128_to_string(buffer, DecimalBits::of(*this), &flags);
    const QString written = QString::fromLatin1(buffer);
    const qsizetype mark = written.indexOf('E');
    QString digits = written.sliced(1, mark - 1);
    int exponent = QStringView(written).sliced(mark + 1).toInt();

    for (; exponent < 0 && digits.endsWith('0'); ++exponent)
        digits.chop(1);
    if (exponent >= 0) {
        digits += QString(exponent, '0');
    } else {
        digits = digits.rightJustified(1 - exponent, '0');
        digits.insert(digits.size() + exponent, '.');
    }
    return written.startsWith('-') ? '-' + digits : digits;
}

QString Decimal::toString(int places) const {
    QString text = rounded(places).toString();
    if (places <= 0)
        return text;
    if (!text.contains('.'))
        text += '.';
    return text.leftJustified(text.indexOf('.') + 1 + places, '0');
}

Decimal Decimal::operator-() const {
    return Decimal() - *this;
}

Decimal& Decimal::operator+=(Decimal other) {
    return *this = calculate(bid128_add, *this, other);
}

Decimal& Decimal::operator-=(Decimal other) {
    return *this = calculate(bid128_sub, *this, other);
}

Decimal& Decimal::operator*=(Decimal other) {
    return *this = calculate(bid128_mul, *this, other);
}

Decimal& Decimal::operator/=(Decimal other) {
    if (other.isZero())
        throw Error("Dijeljenje s nulom.");
    return *this = calculate(bid128_div, *this, other);
}

int Decimal::compare(Decimal other) const {
    _IDEC_flags flags = 0;
    const BID_UINT128 a = DecimalBits::of(*this), b = DecimalBits::of(other);
    return bid128_quiet_less(a, b, &flags) ? -1 : bid128_quiet_less(b, a, &flags);
}

Decimal operator""_d(const char* digits) {
    return Decimal::parse(QString(digits).remove('\'')).value();
}

} // namespace vestar
