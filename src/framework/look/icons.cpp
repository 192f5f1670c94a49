#include "framework/look/icons.h"

#include "platform/environment/resources.h"

#include <QFileInfo>
#include <QHash>

namespace vestar {

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend())
        return *found;

    const QString stem = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    const QString path = resourcePath("icons/" + stem + ".svg");
    return loaded[name] = QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

} // namespace vestar
