#include "platform/environment/plugins.h"

#include "platform/diagnostics/error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace vestar {
namespace {

/// The executable's folder, also before the application is made, as the start's first thread needs it.
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath();
}

} // namespace

void (*pluginAddress(const QString& plugin, const char* function, const QString& feature))() {
    // Opened through the loader itself rather than a QLibrary, which is an object of Qt's: the start opens one on a
    // thread begun before the application is made, and the first thread to make an object of Qt's becomes its main
    // one. Never closed: what a plugin made may live as long as the program.
    static std::mutex loading;
    static std::map<QString, void*> loaded;
    const std::lock_guard lock(loading);
    void*& handle = loaded[plugin];
    if (!handle)
        handle = dlopen(QFile::encodeName(programFolder() + "/" + plugin + ".so").constData(), RTLD_LAZY | RTLD_LOCAL);
    const QString problem = handle ? QString() : QString::fromLocal8Bit(dlerror());
    if (void* address = handle ? dlsym(handle, function) : nullptr)
        return reinterpret_cast<void (*)()>(address);
    throw Error(QString("Dio programa za %1 nije moguće učitati. Instalirajte program ponovo.").arg(feature),
                Error::outsideComponent,
                {handle ? QString("%1 nema funkciju %2").arg(plugin, function) : problem, plugin});
}

} // namespace vestar
