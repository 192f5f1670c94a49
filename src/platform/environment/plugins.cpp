#include "platform/environment/plugins.h"

#include "platform/diagnostics/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vestar {

void (*pluginAddress(const QString& plugin, const char* function, const QString& feature))() {
    // Kept for the whole run: what a plugin made may live as long as the program.
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    std::unique_ptr<QLibrary>& library = loaded[plugin];
    if (!library)
        library = std::make_unique<QLibrary>(QDir(QCoreApplication::applicationDirPath()).filePath(plugin));
    if (const QFunctionPointer address = library->resolve(function))
        return address;
    throw Error(QString("Dio programa za %1 nije moguće učitati. Instalirajte program ponovo.").arg(feature),
                Error::outsideComponent, {library->errorString(), plugin});
}

} // namespace vestar
