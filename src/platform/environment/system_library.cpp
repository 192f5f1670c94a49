#include "platform/environment/system_library.h"

#include "platform/diagnostics/error.h"

#include <QLibrary>

namespace vestar {

SystemLibrary::SystemLibrary(const char* name) : m_name(name), m_library(std::make_shared<QLibrary>(name)) {
    m_library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // Never unloaded: the library stays for the rest of the run, with whatever it made.
    if (!m_library->load())
        throw Error(QString("Biblioteka %1 ne može se učitati.").arg(name), Error::outsideComponent,
                    {m_library->errorString(), "load"});
}

void* SystemLibrary::address(const char* name) const {
    void* found = reinterpret_cast<void*>(m_library->resolve(name));
    if (!found)
        throw Error(QString("Biblioteka %1 nema funkciju %2.").arg(m_name, name));
    return found;
}

} // namespace vestar
