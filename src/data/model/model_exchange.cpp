/*
 * Hands out the contents of a model's sources as records, XML, a workbook or CP1250 delimited
 * text, and takes whole rows back in. Requests are told apart by format first and then by mode; a
 * combination that is not handled gives an empty record or changes nothing. Rows come from the
 * cursor as it stands, pending edits included, and incoming values go no further than the cursor,
 * so storing them needs a separate save. The three generators share one column filter.
 */
#include "data/model/model.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/files/delimited.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

enum class RecordKeys { Kept, LeftOut };

/// Without the version of a header outside the model, which the source reads only to check its saves.
std::vector<ColumnSpec> exportedColumns(const DataSource& source, RecordKeys keys) {
    std::vector<ColumnSpec> columns = source.cursor().columns();
    const Table* header = source.outsideHeader();
    std::erase_if(columns, [&](const ColumnSpec& column) {
        // The layout may not declare a cursor column; such a column is kept unless one of the
        // other two tests drops it.
        const DeclaredColumn* declared = source.description().layout->findColumn(column.name);
        return (declared && declared->options().secret) || (keys == RecordKeys::LeftOut && isRecordKey(column.name)) ||
               (header && column.name == headerVersionColumn(*header));
    });
    return columns;
}

// Keys are record numbers as text, not positions: a row at position 0 with record number 7 is
// found under "7".
Record rowsByRecno(const Cursor& cursor) {
    Record rows;
    for (int position = 0; position < cursor.count(); ++position)
        rows.set(QString::number(cursor.recnoAt(position)), cursor.at(position));
    return rows;
}

} // namespace

Record Model::getData(const DataRequest& request) {
    if (request.format == "XML")
        return {{"data", genXml(request.source)}};
    if (request.format != "OBJECT")
        return {};
    switch (request.mode) {
    case DataRequest::Mode::Field: return {{request.fieldName, cursor(request.source).value(request.fieldName)}};
    case DataRequest::Mode::Row: return cursor(request.source).row();
    case DataRequest::Mode::RowSet: return rowsByRecno(cursor(request.source));
    case DataRequest::Mode::Object: return toObject();
    default: return {};
    }
}

void Model::putData(const DataRequest& request, const Record& data) {
    const bool wholeRow = request.mode == DataRequest::Mode::Row || request.mode == DataRequest::Mode::Object;
    if (request.format != "OBJECT" || !wholeRow)
        return;
    Record values = data;
    // Taken out so that assigning the caller's values leaves the row's own `uq_id` as it was.
    values.remove("uq_id");
    cursor(request.source).assign(values);
}

Record Model::toObject() {
    Record document = cursor().row();
    for (const auto& source : m_sources) {
        // Sources without a collection name add nothing to the document.
        if (const QString& name = source->description().collectionName; !name.isEmpty())
            document.set(name, source->cursor().rows());
    }
    return document;
}

QString Model::genXml(const SourceRef& source) const {
    const DataSource& exported = dataSource(source);
    return rowsToXml(exportedColumns(exported, RecordKeys::Kept), exported.cursor().rows(), XmlForm::ElementsWithSchema,
                     exported.alias().toLower());
}

QByteArray Model::genXls(const SourceRef& source) const {
    const DataSource& exported = dataSource(source);
    // Record keys are left out here and in the delimited text, while the XML keeps them.
    return toWorkbook(sheetFromRows(exported.description().layout->layoutName(),
                                    exportedColumns(exported, RecordKeys::LeftOut), exported.cursor().rows()));
}

QByteArray Model::genCsv(const SourceRef& source) const {
    const DataSource& exported = dataSource(source);
    return toCp1250(rowsToDelimited(exportedColumns(exported, RecordKeys::LeftOut), exported.cursor().rows()));
}

} // namespace vestar
