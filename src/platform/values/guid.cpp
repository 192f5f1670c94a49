#include "platform/values/guid.h"

#include <QUuid>

namespace vestar {

QString getGuid() {
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString getGuidString() {
    return stringFromGuid(createGuid());
}

QByteArray createGuid() {
    return QUuid::createUuid().toRfc4122();
}

QString stringFromGuid(const QByteArray& bytes) {
    return QUuid::fromRfc4122(bytes).toString().toUpper();
}

} // namespace vestar
