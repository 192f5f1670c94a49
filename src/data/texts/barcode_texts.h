#pragma once

#include <QString>

namespace vestar {

// The texts that barcode fonts draw as symbols, and check digits. Where a digit is expected, any other character
// counts as 0. Data that a symbol cannot carry gives "".

QString strTo39(const QString& data);

// Code 128 with its start, check and stop characters. A symbol's value v is the character 32 + v below 95, and
// 100 + v from there on. Set C puts a 0 before an odd number of digits.
QString strTo128A(const QString& data);
QString strTo128B(const QString& data);
QString strTo128C(const QString& digits);

enum class EanForm { FontText, Digits };

/// From 12 digits, to which the check digit is added.
QString strToEan13(const QString& digits, EanForm form = EanForm::FontText);
/// From 7 digits, to which the check digit is added.
QString strToEan8(const QString& digits, EanForm form = EanForm::FontText);

/// At most 11 digits, filled up with zeros on the left and followed by their modulo 11 check digit.
QString model11(const QString& digits);

} // namespace vestar
