/*
 * Loads the C library at run time into a table of function pointers, calls one of them, and checks
 * the messages for a library and a function that do not exist.
 */
#include "platform/diagnostics/error.h"
#include "platform/environment/system_library.h"
#include "support/test_support.h"

#include <cstring>

namespace vestar {
namespace {

// The list is expanded twice, once to declare the pointers and once to resolve them, so a function
// added here gets both.
#define STRING_FUNCTIONS(F) F(strlen)
struct StringFunctions {
    STRING_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};

TEST(SystemLibrary, ResolvesItsFunctionsAndNamesWhatIsMissingAtTheUse) {
    const auto table = loadFunctions<StringFunctions>(
        "libc.so.6", [](const SystemLibrary& library, StringFunctions& table) { STRING_FUNCTIONS(VESTAR_RESOLVE) });
    EXPECT_EQ(table.strlen("carina"), 6u);

    try {
        SystemLibrary("libnepostoji.so.1");
        FAIL() << "a missing library opened";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Biblioteka libnepostoji.so.1 ne može se učitati.");
    }
    try {
        // The pointer is there only to be filled; the lookup by name fails first.
        void (*missing)() = nullptr;
        SystemLibrary("libc.so.6").resolve(missing, "nepostojeca_funkcija");
        FAIL() << "a missing function resolved";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Biblioteka libc.so.6 nema funkciju nepostojeca_funkcija.");
    }
}

} // namespace
} // namespace vestar
