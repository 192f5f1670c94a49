/*
 * Checks a parsed document against an XML Schema file and returns the reasons it fails, or
 * nothing. The schema is compiled anew at each call, then a validation context made from it runs
 * over the document's own tree. Messages of both stages arrive through collectError() in one list.
 */
#include "platform/xml/xml_schema.h"

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_library.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace vestar {
namespace {

void collect(void* reasons, const xmlError* error) {
    auto& list = *static_cast<QStringList*>(reasons);
    QString text = QString::fromUtf8(error->message).trimmed();
    if (error->line > 0)
        text = QString("%1 (redak %2)").arg(text).arg(error->line);
    list << text;
}

// libxml2 2.9 and 2.10+ differ in the constness of the error handler's argument.
void collectError(void* reasons, xmlErrorPtr error) {
    collect(reasons, error);
}

} // namespace

std::optional<QString> schemaViolation(const XmlDocument& document, const QString& schemaFile) {
    if (!QFileInfo(schemaFile).isFile())
        return QString("Shema %1 nije pronađena.").arg(schemaFile);

    QStringList reasons;
    const std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parsing(
        xmlFunctions().xmlSchemaNewParserCtxt(QFile::encodeName(schemaFile).constData()),
        xmlFunctions().xmlSchemaFreeParserCtxt);
    if (!parsing)
        return QString("Shema %1 se ne može učitati.").arg(schemaFile);
    xmlFunctions().xmlSchemaSetParserStructuredErrors(parsing.get(), collectError, &reasons);
    const std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlFunctions().xmlSchemaParse(parsing.get()),
                                                                      xmlFunctions().xmlSchemaFree);
    if (!schema)
        return QString("Shema %1 se ne može učitati: %2").arg(schemaFile, reasons.join("; "));

    // Declared after the schema it points to, so it is freed before it.
    const std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validation(
        xmlFunctions().xmlSchemaNewValidCtxt(schema.get()), xmlFunctions().xmlSchemaFreeValidCtxt);
    xmlFunctions().xmlSchemaSetValidStructuredErrors(validation.get(), collectError, &reasons);
    const int outcome = xmlFunctions().xmlSchemaValidateDoc(validation.get(), document.native());
    if (outcome == 0)
        return std::nullopt;
    // Any outcome but 0 is a failure, an internal error (-1) too. There may be no message for it,
    // and then the number stands in for the reasons.
    return reasons.isEmpty() ? QString("Dokument ne odgovara shemi (%1).").arg(outcome) : reasons.join("\n");
}

} // namespace vestar
