#pragma once

#include "platform/values/decimal.h"

#include <QList>

namespace vestar {

/// The items of a row's rate string or base string, "NOC1R=12,8:PDV=25:". docs/tariff.md lists the codes.
class ItemString {
public:
    ItemString() = default;
    /// What follows the last ":" belongs to no item.
    explicit ItemString(const QString& stored);

    bool has(const QString& code) const;
    /// "" when the code is absent.
    QString text(const QString& code) const;
    /// The number that the value begins with, else 0. Only an absent code gives the fallback.
    Decimal number(const QString& code, Decimal fallback = 0) const;

    /// Replaces the item where it stands, or appends it.
    void set(const QString& code, QString value);
    void set(const QString& code, Decimal value, int decimals);
    /// Right-aligned in twelve characters, or as many as it needs, with three decimals.
    void setBase(const QString& code, Decimal value);
    void sortByCode();

    QString toString() const;

private:
    struct Item {
        QString code;
        QString value;
    };
    QList<Item> m_items;
};

} // namespace vestar
