/*
 * Fills the table of libxml2 functions at the first call; threads that arrive meanwhile wait for
 * it.
 */
#include "platform/xml/xml_library.h"

namespace vestar {

const XmlFunctions& xmlFunctions() {
    static const XmlFunctions functions =
        loadFunctions<XmlFunctions>(VESTAR_XML_LIBRARY, [](const SystemLibrary& library, XmlFunctions& table) {
            VESTAR_XML_FUNCTIONS(VESTAR_RESOLVE)
        });
    return functions;
}

} // namespace vestar
