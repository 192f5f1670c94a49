/*
 * Builds resource paths by joining text, without checking that anything exists there.
 */
#include "platform/environment/resources.h"

#include <QCoreApplication>

namespace vestar {

QString resourcePath(const QString& relativePath) {
    return QCoreApplication::applicationDirPath() + "/resources/" + relativePath;
}

} // namespace vestar
