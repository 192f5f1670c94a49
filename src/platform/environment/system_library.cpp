#include "platform/environment/system_library.h"

#include "platform/diagnostics/error.h"

#include <dlfcn.h>

namespace vestar {

SystemLibrary::SystemLibrary(const char* name) : m_name(name), m_handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle)
        throw Error(QString("Biblioteka %1 ne može se učitati.").arg(name), Error::outsideComponent,
                    {QString::fromLocal8Bit(dlerror()), "dlopen"});
}

void* SystemLibrary::address(const char* name) const {
    void* found = dlsym(m_handle, name);
    if (!found)
        throw Error(QString("Biblioteka %1 nema funkciju %2.").arg(m_name, name));
    return found;
}

} // namespace vestar
