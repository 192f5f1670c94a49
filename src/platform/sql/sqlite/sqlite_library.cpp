#include "platform/sql/sqlite/sqlite_library.h"

namespace vestar {

const SqliteFunctions& sqliteFunctions() {
    static const SqliteFunctions functions =
        loadFunctions<SqliteFunctions>(VESTAR_SQLITE_LIBRARY, [](const SystemLibrary& library, SqliteFunctions& table) {
            VESTAR_SQLITE_FUNCTIONS(VESTAR_RESOLVE)
            // Nothing asks SQLite how much memory it holds, and keeping count took every allocation through a lock
            // of its own: a tenth of reading a work area's schema. Set before the library's first use, or refused.
            table.sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        });
    return functions;
}

} // namespace vestar
