/*
 * Keeps a single list of libxml2 functions and builds a table of pointers from it. The list is
 * expanded twice: once below, into the members of XmlFunctions, and once in xmlFunctions(), which
 * looks the names up in the loaded library. The libxml2 headers give the types and constants, and
 * their function names serve in decltype, while the calls themselves go through the table, as in
 * xmlFunctions().xmlFreeDoc(document). The first call of xmlFunctions() fills the table and later
 * ones return the same one.
 */
#pragma once

// libxml2 is loaded when the first XML document is read or checked, so that mapping it does not delay what the start
// does before it; the program's start loads it on a thread of its own (openLibrariesAhead()). The XML classes and the
// XML signature call it through the table below.

#include "platform/environment/system_library.h"

#include <libxml/SAX2.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

namespace vestar {

// To call another libxml2 function, add its name here: that gives it a member and a lookup at
// once, while a name left out fails to compile where it is called, as the table has no such
// member. F stands for a macro that takes one name. Nothing separates the entries, so what F
// expands to must bring its own punctuation. The order has no effect on callers, since they go by
// name. Each line but the last needs its backslash at the end, or the list is cut short there.
#define VESTAR_XML_FUNCTIONS(F)                                                                                        \
    F(xmlAllocOutputBuffer)                                                                                            \
    F(xmlBufferContent)                                                                                                \
    F(xmlBufferCreate)                                                                                                 \
    F(xmlBufferFree)                                                                                                   \
    F(xmlC14NExecute)                                                                                                  \
    F(xmlCtxtReadIO)                                                                                                   \
    F(xmlCtxtReadMemory)                                                                                               \
    F(xmlDocCopyNode)                                                                                                  \
    F(xmlDocDumpFormatMemoryEnc)                                                                                       \
    F(xmlDocGetRootElement)                                                                                            \
    F(xmlDocSetRootElement)                                                                                            \
    F(xmlFirstElementChild)                                                                                            \
    F(xmlFree)                                                                                                         \
    F(xmlFreeDoc)                                                                                                      \
    F(xmlFreeNode)                                                                                                     \
    F(xmlFreeParserCtxt)                                                                                               \
    F(xmlGetLineNo)                                                                                                    \
    F(xmlNewDoc)                                                                                                       \
    F(xmlNewParserCtxt)                                                                                                \
    F(xmlNextElementSibling)                                                                                           \
    F(xmlNodeGetContent)                                                                                               \
    F(xmlNodeListGetString)                                                                                            \
    F(xmlOutputBufferClose)                                                                                            \
    F(xmlOutputBufferGetContent)                                                                                       \
    F(xmlOutputBufferGetSize)                                                                                          \
    F(xmlSAX2EndElementNs)                                                                                             \
    F(xmlSAX2GetLineNumber)                                                                                            \
    F(xmlSAX2StartElementNs)                                                                                           \
    F(xmlSaveClose)                                                                                                    \
    F(xmlSaveDoc)                                                                                                      \
    F(xmlSaveToBuffer)                                                                                                 \
    F(xmlSchemaFree)                                                                                                   \
    F(xmlSchemaFreeParserCtxt)                                                                                         \
    F(xmlSchemaFreeValidCtxt)                                                                                          \
    F(xmlSchemaNewParserCtxt)                                                                                          \
    F(xmlSchemaNewValidCtxt)                                                                                           \
    F(xmlSchemaParse)                                                                                                  \
    F(xmlSchemaSetParserStructuredErrors)                                                                              \
    F(xmlSchemaSetValidStructuredErrors)                                                                               \
    F(xmlSchemaValidateDoc)                                                                                            \
    F(xmlSearchNs)                                                                                                     \
    F(xmlSetStructuredErrorFunc)                                                                                       \
    F(xmlStopParser)                                                                                                   \
    F(xmlStrEqual)                                                                                                     \
    F(xmlStrchr)                                                                                                       \
    F(xmlUnlinkNode)

/// libxml2's functions, loaded at the first use. Throws Error when the library is missing. `xmlFree` is the address
/// of the library's variable that holds its free function.
struct XmlFunctions {
    // Each member bears the name of its function, so a call reads as it would against libxml2
    // itself. The exception is xmlFree, which is called through one more dereference,
    // (*xmlFunctions().xmlFree)(text); strings that libxml2 allocates for the caller are released
    // with it, as in takeXmlChars(). Trees, buffers and schemas have free functions of their own.
    // Those pointers are also stored as deleters in smart pointers, so the library must stay
    // loaded while such an object lives.
    VESTAR_XML_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
// The reference stays good until the program ends, so the table need not be copied. It is filled
// once even when several threads ask together: the others wait for the first. When loading throws,
// the table counts as not made and the next call tries again, so a caller must expect the Error at
// whichever XML call comes first.
const XmlFunctions& xmlFunctions();

} // namespace vestar
