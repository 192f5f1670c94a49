/*
 * Defines the shared table objects and derives the file's columns from the stored table, so that
 * both stay in step.
 */
#include "master/articles/tables.h"

namespace vestar {

const Articles articles;
const ImportedArticles importedArticles;

std::vector<ColumnSpec> articleFileColumns() {
    std::vector<ColumnSpec> columns = articles.columnSpecs();
    std::erase_if(columns, [](const ColumnSpec& column) { return isRecordKey(column.name); });
    return columns;
}

} // namespace vestar
