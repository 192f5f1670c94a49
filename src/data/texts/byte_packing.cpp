#include "data/texts/byte_packing.h"

#include <QtEndian>

namespace vestar {

quint64 stringToInteger(const QByteArray& bytes, int count) {
    const QByteArray wanted = count < 0 ? bytes : bytes.left(count);
    return qFromLittleEndian<quint64>(wanted.leftJustified(sizeof(quint64), '\0').constData());
}

QByteArray integerToString(quint64 number, int count) {
    QByteArray bytes(sizeof number, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes.leftJustified(std::max(count, 0), '\0', true);
}

} // namespace vestar
