#include "platform/crypto/openssl_library.h"

#include "platform/diagnostics/error.h"

#include <dlfcn.h>

namespace vestar {
namespace {

void* openLibrary(const char* name) {
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw Error(QString("Biblioteka %1 ne može se učitati.").arg(name), Error::outsideComponent,
                    {QString::fromLocal8Bit(dlerror()), "dlopen"});
    return library;
}

void* symbol(void* library, const char* libraryName, const char* name) {
    void* found = dlsym(library, name);
    if (!found)
        throw Error(QString("Biblioteka %1 nema funkciju %2.").arg(libraryName, name));
    return found;
}

} // namespace

#define VESTAR_RESOLVE(name) table.name = reinterpret_cast<decltype(table.name)>(symbol(library, file, #name));

const OpensslFunctions& openssl() {
    static const OpensslFunctions functions = [] {
        const char* file = VESTAR_CRYPTO_LIBRARY;
        void* library = openLibrary(file);
        OpensslFunctions table;
        VESTAR_OPENSSL_FUNCTIONS(VESTAR_RESOLVE)
        return table;
    }();
    return functions;
}

const CardFunctions& cardFunctions() {
    static const CardFunctions functions = [] {
        openssl();
        const char* file = VESTAR_CARD_LIBRARY;
        void* library = openLibrary(file);
        CardFunctions table;
        VESTAR_CARD_FUNCTIONS(VESTAR_RESOLVE)
        return table;
    }();
    return functions;
}

#undef VESTAR_RESOLVE

} // namespace vestar
