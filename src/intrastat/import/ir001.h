#pragma once

#include "platform/values/record.h"

namespace vestar {

/// The items of an Intrastat declaration file, each under the names of `curinstitem` with what the file gives, and
/// only that: a column whose element is missing is left out. Numbers have a decimal point and may have commas between
/// thousands, and keep all their decimals, also the cents of amounts whose column holds none. The flow is that of its
/// header. Throws ParseError for a file that is no XML or has no `Envelope` and `Declaration`, and for a number that
/// is not read whole (see fileNumber()).
struct Ir001Items {
    QString flow;
    QList<Record> items;
};
Ir001Items readIr001Items(const QByteArray& bytes, const QString& source);

/// An Intrastat declaration file as an invoice: its items as lines, and in the header only what the file says
/// (partner country, delivery terms and place, transaction, transport) with the currency "HRK". The difference
/// between an item's invoiced and statistical value becomes an expense of its line, abroad or at home by the flow
/// and the delivery terms. Throws ParseError for a file that is no XML or has no `Envelope` and `Declaration`.
Record readIr001(const QByteArray& bytes, const QString& source);

} // namespace vestar
