#pragma once

#include "platform/values/record.h"

class QIODevice;

namespace vestar {

// The file is read as it goes, holding its items and no more of it, and refused at the item past those that an
// invoice may hold.

/// The items of an Intrastat declaration file, each under the names of `curinstitem` with what the file gives, and
/// only that: a column whose element is missing is left out. Numbers have a decimal point and may have commas between
/// thousands, and keep all their decimals, also the cents of amounts whose column holds none. The flow is that of its
/// header. Throws ParseError for a file that is no XML or has no `Envelope` and `Declaration`, and for a number that
/// is not read whole (see fileNumber()).
struct Ir001Items {
    QString flow;
    bool hasHeader = false;
    QList<Record> items;
};
Ir001Items readIr001Items(QIODevice& input, const QString& source);

/// Whether a file without `Header` is read, as one without a flow.
enum class Ir001Header { MayLack, Required };

/// An Intrastat declaration file as an invoice: its items as lines, and in the header only what the file says
/// (partner country, delivery terms and place, transaction, transport) with the currency "HRK". The difference
/// between an item's invoiced and statistical value becomes an expense of its line, abroad or at home by the flow
/// and the delivery terms. Throws ParseError for a file that is no XML or has no `Envelope` and `Declaration`, or no
/// `Header` when it is required.
Record readIr001(QIODevice& input, const QString& source, Ir001Header header = Ir001Header::MayLack);

} // namespace vestar
