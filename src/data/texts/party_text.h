#pragma once

#include "platform/values/record.h"

namespace vestar {

// Party text (NAD) keeps a whole record, usually a partner, in a memo: lines of `NAME=text`, joined by carriage
// returns, with the line breaks inside a value written as "&CR" and "&LF".

/// Every member, in alphabetical order.
QString objectToNad(const Record& values);
/// The entries in their order. With `names` ("NAZIV;ADRESA"), only those that one of these equals or begins with.
QString arrayToNad(const QList<Record::Member>& entries, const QString& names = {});

/// Lays values out for print: "NAZIV;SJEDPB+SJEDISTE" gives two lines, the second of two values. Names are in upper
/// case; one that the text lacks adds nothing.
QString nadToText(const QString& partyText, const QString& layout);

/// Turns columns into rows, such as a row of names and a row of values into pairs.
QList<QList<Value>> rotateArray(const QList<QList<Value>>& rows);

QString encodeCrLf(QString text);
QString decodeCrLf(QString text);

} // namespace vestar
