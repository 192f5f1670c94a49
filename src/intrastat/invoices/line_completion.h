#pragma once

#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// The article that an invoice's line names by its code: within the invoice's catalogue when it has one, else of the
/// issuer of that name. None for an empty code, and none for an invoice with neither.
std::optional<Record> invoiceArticle(const QString& code, const QString& catalogueId, const QString& issuerName);

/// An imported line completed from its article: its description (unless the article has none), CN8 code, origin and
/// unit where the article knows them, its factors, and a mass or supplementary quantity that it lacks from them.
Record completedFromArticle(Record line, const Record& article);

/// An imported line completed from the code lists: the origin's name, the CN8 code's supplementary unit, the units'
/// names, and the supplementary quantity when it is counted in the invoiced unit.
class LineCodes {
public:
    /// Reads the countries, units and CN8 units once.
    LineCodes();
    Record completed(Record line) const;

private:
    QHash<QString, QString> m_countries;
    QHash<QString, QString> m_units;
    QHash<QString, QString> m_cn8Units;
};

/// What a line saved on the editor teaches its article: the line's values with the invoice's catalogue and issuer.
Record articleLesson(const Record& head, const Record& line);

} // namespace vestar
