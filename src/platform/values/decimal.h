#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace vestar {

/// An exact decimal of 34 digits: every amount, mass and rate. Halves round away from zero. It is always
/// finite: an overflow or a division by zero throws Error.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) Decimal(T whole) : Decimal(fromInteger(static_cast<qint64>(whole))) {}
    Decimal(std::floating_point auto) = delete;

    /// Reads "-1234.5" or "1.5e3": a point and no grouping. For what operators type, see format.h.
    static std::optional<Decimal> parse(QStringView text);
    /// The shortest decimal that gives this double back. Only for formats that store doubles.
    static Decimal fromDouble(double number);

    /// Negative `places` round to tens, hundreds and so on.
    Decimal rounded(int places = 0) const;
    Decimal truncated(int places = 0) const;
    Decimal ceiling() const;
    Decimal floor() const;
    Decimal abs() const;
    bool isZero() const;
    bool isWhole() const;

    /// Drops the fraction; throws when the rest does not fit.
    qint64 toInteger() const;
    double toDouble() const;
    /// With a point, without exponent and trailing zeros: "12.5", "-7", "0".
    QString toString() const;
    /// With a point and exactly `places` decimals: "12.50".
    QString toString(int places) const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend bool operator==(Decimal a, Decimal b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return a.compare(b) <=> 0; }

private:
    friend struct DecimalBits;
    static Decimal fromInteger(qint64 whole);
    int compare(Decimal other) const;

    // IEEE 754 decimal128 in the binary integer encoding; these bits are 0E0.
    std::uint64_t m_low = 0;
    std::uint64_t m_high = 0x3040000000000000;
};

/// An exact literal: `12.5_d`.
Decimal operator""_d(const char* digits);

} // namespace vestar
