#include "platform/environment/plugins.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/system_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <mutex>

namespace vestar {
namespace {

/// The executable's folder, also before the application is made, as the start's first thread needs it.
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
}

struct Plugin {
    QByteArray path;
    std::unique_ptr<SystemLibrary> library;
};

} // namespace

void (*pluginAddress(const QString& plugin, const char* function, const QString& feature))() {
    // Opened as a system library, through the loader itself rather than a QLibrary, which is an object of Qt's: the
    // start opens one on a thread begun before the application is made, and the first thread to make an object of
    // Qt's becomes its main one. Kept for the whole run: what a plugin made may live as long as the program.
    static std::mutex loading;
    static std::map<QString, Plugin> loaded;
    const std::lock_guard lock(loading);
    Plugin& opened = loaded[plugin];
    try {
        if (!opened.library) {
            opened.path = QFile::encodeName(programFolder() + '/' + plugin + ".so");
            opened.library =
                std::make_unique<SystemLibrary>(opened.path.constData(), SystemLibrary::Binding::atFirstCall);
        }
        void (*address)() = nullptr;
        opened.library->resolve(address, function);
        return address;
    } catch (const Error& failure) {
        throw Error(QString("Dio programa za %1 nije moguće učitati. Instalirajte program ponovo.").arg(feature),
                    Error::outsideComponent, {failure.details().value(0, failure.message()), plugin});
    }
}

} // namespace vestar
