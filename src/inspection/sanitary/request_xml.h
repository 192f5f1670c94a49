#pragma once

#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"

namespace vestar {

/// The inspectorate's XML of one request and its items: each element on a line of its own, lines ending in CR LF.
/// UTF-8 without a byte order mark for the service; otherwise UTF-16LE after FF FE, for a file.
SanitaryXml sanitaryRequestXml(const SanitaryKind& kind, const Record& head, const QList<Record>& items, bool utf8);

/// Told when a request of none of the four kinds is to be written or sent.
inline const QString chooseKindFirst = "Odaberite \"Vrsta zahtjeva\" prije izvoza ili slanja zahtjeva.";

/// The lines in the window captioned "Pogreške"; nothing when there are none.
void showErrorList(const QString& lines);

/// Whether the XML, as characters whatever it declares, is well-formed and valid against the inspectorate's
/// schema. The schema is the file of setting "gsi.schema", else the one that comes with the program.
struct GsiValidation {
    int code = 0; ///< 0 when valid
    QString reason;
};
GsiValidation gsiValidate(const QString& xmlOrFileName, bool isFile = false);

/// Where the schema is looked for.
QString gsiSchemaFile();

} // namespace vestar
