#pragma once

#include "platform/values/record.h"

#include <optional>
#include <vector>

namespace vestar {

// A format is "xml", "xls" or "csv", in any case.

/// A file's content; nothing for another format. `rowName` names the rows of XML, the only form with the record keys.
std::optional<QByteArray> articleFile(const QString& format, const QString& rowName, std::vector<ColumnSpec> columns,
                                      const QList<Record>& rows);

struct ArticlesRead {
    QList<Record> rows;   ///< each has the articleFileColumns()
    QStringList problems; ///< why the file, or a row of it, is missing from them; they are logged too
};

/// XML is read by column name, the other forms by position; a comma file's texts as textOfCell() gives them back.
ArticlesRead readArticleFile(const QString& path, const QString& format);

} // namespace vestar
