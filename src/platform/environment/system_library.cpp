#include "platform/environment/system_library.h"

#include "platform/diagnostics/error.h"

#include <dlfcn.h>

namespace vestar {

// Opened through the loader itself rather than a QLibrary, which is an object of Qt's: the start opens some of these
// on threads begun before the application is made.
SystemLibrary::SystemLibrary(const char* name, Binding binding)
    : m_name(name), m_handle(dlopen(name, (binding == Binding::atOnce ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL)) {
    // Never closed: the library stays for the rest of the run, with whatever it made.
    if (!m_handle)
        throw Error(QString("Biblioteka %1 ne može se učitati.").arg(name), Error::outsideComponent,
                    {QString::fromLocal8Bit(dlerror()), "load"});
}

void* SystemLibrary::address(const char* name) const {
    void* found = dlsym(m_handle, name);
    if (!found)
        throw Error(QString("Biblioteka %1 nema funkciju %2.").arg(m_name, name));
    return found;
}

} // namespace vestar
