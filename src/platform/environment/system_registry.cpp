/*
 * QSettings in its native format reads the registry itself, and a value that does not exist
 * arrives as an invalid variant, which toString() turns into empty text.
 */
#include "platform/environment/system_registry.h"

#include <QSettings>

namespace vestar {

QString machineRegistryText([[maybe_unused]] const QString& key, [[maybe_unused]] const QString& valueName) {
#ifdef Q_OS_WIN
    return QSettings("HKEY_LOCAL_MACHINE\\" + key, QSettings::NativeFormat).value(valueName).toString();
#else
    return {};
#endif
}

} // namespace vestar
