#pragma once

#include "platform/schema/column.h"

#include <optional>

namespace vestar {

/// How the values of one column are shown and typed.
///
/// Mask of a text: "X" any character, "9" a digit, "#" a digit, sign or blank, "A" a letter, "N" a letter or digit,
/// "U" a letter and "!" any character in upper case; anything else stands for itself and is put in while typing. Mask
/// of a number: "99,999.99" gives the digits on each side of the decimal sign. Format codes: "!" upper case, "T"
/// trimmed, "Z" blank when zero, "D" a date whatever the column's type.
class EntryFormat {
public:
    explicit EntryFormat(ColumnSpec shape, const QString& mask = {}, const QString& format = {}, int maxLength = 0);

    QString show(const Value& value, const QString& nullText = "---") const;
    /// What stays of a text while it is being typed; nothing when it holds a character that does not belong.
    std::optional<QString> admit(const QString& typed) const;
    /// Nothing when the text is no value of the column, or too large for it.
    std::optional<Value> read(const QString& typed) const;

    bool isNumeric() const;
    /// 0 sets no limit.
    int maxLength() const;
    /// The room that the longest value takes; 0 when there is no limit.
    int characters() const;

private:
    std::optional<QString> admitText(QString typed) const;
    std::optional<Value> readNumeric(const QString& typed) const;

    ColumnSpec m_shape;
    QString m_mask;
    int m_maxLength;
    int m_wholeDigits = 0;
    int m_decimals = 0;
    bool m_grouped = false;
    bool m_upperCase;
    bool m_trimmed;
    bool m_blankZero;
};

} // namespace vestar
