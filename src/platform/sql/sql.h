#pragma once

#include "platform/values/value.h"

namespace vestar {

/// A statement or a piece of one: text with a `?` for each bound value. Pieces join with `+`, conditions with
/// `&&`, `||` and `!`. Nothing that an operator typed belongs in the text.
///
///     Sql{"SELECT naziv FROM imenik WHERE oib = ?", {oib}}
class Sql {
public:
    Sql() = default;
    Sql(const char* text, QList<Value> values = {});
    explicit Sql(QString text, QList<Value> values = {});

    /// A lone `?` with its value.
    static Sql bound(Value value);
    /// Empty pieces are left out.
    static Sql join(const QList<Sql>& pieces, const QString& separator);

    const QString& text() const { return m_text; }
    const QList<Value>& values() const { return m_values; }
    /// As a condition, an empty piece asks for nothing.
    bool isEmpty() const { return m_text.isEmpty(); }

    Sql& operator+=(const Sql& other);
    friend Sql operator+(Sql a, const Sql& b) { return a += b; }
    bool operator==(const Sql&) const = default;

private:
    QString m_text;
    QList<Value> m_values;
};

// Each side is bracketed, and an empty side is left out.
Sql operator&&(const Sql& a, const Sql& b);
Sql operator||(const Sql& a, const Sql& b);
Sql operator!(const Sql& condition);
Sql allOf(const QList<Sql>& conditions);
Sql anyOf(const QList<Sql>& conditions);
/// The condition that no row meets.
Sql noRows();

/// "naziv" or "imenik.naziv", quoted in the one way that every engine reads. Throws Error for anything but
/// letters, digits and "_".
Sql sqlName(const QString& name);

} // namespace vestar
