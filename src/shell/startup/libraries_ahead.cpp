#include "shell/startup/libraries_ahead.h"

#include "framework/look/icons.h"
#include "platform/environment/work_ahead.h"
#include "platform/sql/sqlite/sqlite_library.h"
#include "platform/xml/xml_library.h"

#include <exception>

namespace vestar {

void openLibrariesAhead() {
    // Kept, so that the program's end waits for the thread.
    static const std::future<void> opening = runAhead([] {
        try {
            xmlFunctions();
            sqliteFunctions();
        } catch (const std::exception&) {
            // Their first user opens them again, and tells why.
        }
        // Its first picture tells when it is missing.
        openPictureLibrary();
    });
}

} // namespace vestar
