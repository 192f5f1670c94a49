#include "platform/schema/table.h"

#include <QStringList>

#include <utility>

namespace vestar {

Layout::Layout(const QString& name, const QString& alias)
    : m_name(name), m_alias(alias.isEmpty() ? "ca__" + name : alias) {}

Layout::~Layout() = default;

std::vector<ColumnSpec> Layout::columnSpecs() const {
    std::vector<ColumnSpec> specs;
    specs.reserve(m_columns.size());
    for (const ColumnSpec* column : m_columns)
        specs.push_back(*column);
    return specs;
}

const DeclaredColumn* Layout::findColumn(const QString& name) const {
    const int index = blankRow().indexOf(name);
    return index < 0 ? nullptr : m_columns[index];
}

Record Layout::blankRow() const {
    for (size_t i = m_blankRow.size(); i < m_columns.size(); ++i) {
        Q_ASSERT_X(!m_blankRow.has(*m_columns[i]), qPrintable(m_columns[i]->qualifiedName()), "declared twice");
        m_blankRow.set(m_columns[i]->name, m_columns[i]->blank());
    }
    return m_blankRow;
}

Table::Table(const QString& name) : Layout(name) {}

std::vector<Table::Index> Table::tableIndexes() const {
    std::vector<Index> indexes;
    for (const DeclaredColumn* column : declaredColumns()) {
        if (column->options().indexed || column->options().uniqueIndex)
            indexes.push_back({{column}, column->options().uniqueIndex});
    }
    indexes.insert(indexes.end(), m_indexes.begin(), m_indexes.end());
    return indexes;
}

Record Table::writtenApartOf(const Record& row) const {
    Record apart;
    for (const DeclaredColumn* column : declaredColumns()) {
        if (column->options().writtenApart && row.has(*column))
            apart.set(column->name, row.at(column->name));
    }
    return apart;
}

void Table::addIndex(Index index) {
    m_indexes.push_back(std::move(index));
}

void Table::keptByTheDatabase(Kept kept) {
    m_kept.push_back(std::move(kept));
}

void Table::rowsOf(const Table& header) {
    m_header = &header;
}

Version::Version(Table* table, const char* document)
    : Integer(table, "docversion", {.caption = "Verzija"}), m_document(document) {
    Q_ASSERT_X(!table->m_version, qPrintable(table->layoutName()), "has two versions");
    table->m_version = this;
}

QString Version::conflictMessage() const {
    return QString::fromUtf8(m_document) + " je u međuvremenu promijenio drugi korisnik.";
}

QString Version::goneMessage() const {
    return QString::fromUtf8(m_document) + " je u međuvremenu obrisao drugi korisnik.";
}

bool isRecordKey(const QString& columnName) {
    static const QStringList keys{"uq_id", "cguid", "puq_id", "pcguid"};
    return keys.contains(columnName, Qt::CaseInsensitive);
}

} // namespace vestar
