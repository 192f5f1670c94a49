#include "platform/values/guid.h"

#include <QUuid>

namespace vestar {

QString getGuid() {
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

} // namespace vestar
