/*
 * Keeps one list of the SQLite entry points and turns it into a table of function pointers that
 * bear the same names. The list is a macro that takes another macro, F, so the fields of the table
 * and the code that resolves them by name both expand from it and cannot drift apart.
 * sqliteFunctions() hands out the table: the first call loads the library and fills it, and later
 * calls return the same object. Callers write sqliteFunctions().sqlite3_step(...) where a directly
 * linked program would write sqlite3_step(...), while types and constants still come from
 * sqlite3.h.
 */
#pragma once

// SQLite is loaded when it is first called, so that mapping it does not delay what the start does before it; the
// program's start loads it on a thread of its own (openLibrariesAhead()). The program and the bench's plain queries
// call it through the table below.

#include "platform/environment/system_library.h"

#include <sqlite3.h>

namespace vestar {

// A function has to stand in this list before it can be called through the table, spelt as
// sqlite3.h declares it and as the library exports it. Nothing separates the entries, so what F
// expands to must end itself. Each line but the last needs its backslash, and a // comment between
// the entries would swallow all that follow, because lines are joined before comments are removed.
// The library must also be built with what the list asks for: SQLite has sqlite3_column_table_name
// and sqlite3_column_origin_name only with SQLITE_ENABLE_COLUMN_METADATA.
#define VESTAR_SQLITE_FUNCTIONS(F)                                                                                     \
    F(sqlite3_aggregate_context)                                                                                       \
    F(sqlite3_bind_blob)                                                                                               \
    F(sqlite3_bind_double)                                                                                             \
    F(sqlite3_bind_int)                                                                                                \
    F(sqlite3_bind_int64)                                                                                              \
    F(sqlite3_bind_null)                                                                                               \
    F(sqlite3_bind_parameter_count)                                                                                    \
    F(sqlite3_bind_text)                                                                                               \
    F(sqlite3_bind_value)                                                                                              \
    F(sqlite3_busy_timeout)                                                                                            \
    F(sqlite3_changes)                                                                                                 \
    F(sqlite3_clear_bindings)                                                                                          \
    F(sqlite3_close_v2)                                                                                                \
    F(sqlite3_column_count)                                                                                            \
    F(sqlite3_column_decltype)                                                                                         \
    F(sqlite3_column_name)                                                                                             \
    F(sqlite3_column_origin_name)                                                                                      \
    F(sqlite3_column_table_name)                                                                                       \
    F(sqlite3_column_text)                                                                                             \
    F(sqlite3_column_value)                                                                                            \
    F(sqlite3_config)                                                                                                  \
    F(sqlite3_create_collation)                                                                                        \
    F(sqlite3_create_function)                                                                                         \
    F(sqlite3_create_window_function)                                                                                  \
    F(sqlite3_data_count)                                                                                              \
    F(sqlite3_db_config)                                                                                               \
    F(sqlite3_errmsg)                                                                                                  \
    F(sqlite3_exec)                                                                                                    \
    F(sqlite3_extended_errcode)                                                                                        \
    F(sqlite3_file_control)                                                                                            \
    F(sqlite3_finalize)                                                                                                \
    F(sqlite3_get_autocommit)                                                                                          \
    F(sqlite3_last_insert_rowid)                                                                                       \
    F(sqlite3_open_v2)                                                                                                 \
    F(sqlite3_prepare_v2)                                                                                              \
    F(sqlite3_prepare_v3)                                                                                              \
    F(sqlite3_reset)                                                                                                   \
    F(sqlite3_result_double)                                                                                           \
    F(sqlite3_result_error)                                                                                            \
    F(sqlite3_result_int64)                                                                                            \
    F(sqlite3_result_null)                                                                                             \
    F(sqlite3_result_text)                                                                                             \
    F(sqlite3_result_value)                                                                                            \
    F(sqlite3_set_authorizer)                                                                                          \
    F(sqlite3_step)                                                                                                    \
    F(sqlite3_table_column_metadata)                                                                                   \
    F(sqlite3_total_changes64)                                                                                         \
    F(sqlite3_value_blob)                                                                                              \
    F(sqlite3_value_bytes)                                                                                             \
    F(sqlite3_value_double)                                                                                            \
    F(sqlite3_value_dup)                                                                                               \
    F(sqlite3_value_free)                                                                                              \
    F(sqlite3_value_int)                                                                                               \
    F(sqlite3_value_int64)                                                                                             \
    F(sqlite3_value_text)                                                                                              \
    F(sqlite3_value_type)

/// SQLite's functions, loaded at the first use. Throws Error when the library is missing.
struct SqliteFunctions {
    // Expands to one pointer field for each entry of the list, named like the function it points
    // to: the entry F(sqlite3_config) becomes the field that the loader calls as
    // table.sqlite3_config(...). The order of the entries only sets the order of the fields, and
    // since callers reach them by name, a new entry may go anywhere in the list.
    VESTAR_SQLITE_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
// The table is a local static of the function, so C++ fills it once even when several threads ask
// at the same moment: the others wait until the first has finished, and callers need no lock to
// get it. If loading throws, the static counts as not yet initialised and the next call tries
// again. The memory setting is made within that same initialisation, before the reference is given
// to anyone, which keeps it ahead of other calls made through the table. The reference may be
// kept, and its pointers copied, as the deleters of connections and statements do.
const SqliteFunctions& sqliteFunctions();

} // namespace vestar
