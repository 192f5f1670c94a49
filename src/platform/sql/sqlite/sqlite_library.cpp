#include "platform/sql/sqlite/sqlite_library.h"

namespace vestar {

const SqliteFunctions& sqliteFunctions() {
    static const SqliteFunctions functions =
        loadFunctions<SqliteFunctions>(VESTAR_SQLITE_LIBRARY, [](const SystemLibrary& library, SqliteFunctions& table) {
            VESTAR_SQLITE_FUNCTIONS(VESTAR_RESOLVE)
        });
    return functions;
}

} // namespace vestar
