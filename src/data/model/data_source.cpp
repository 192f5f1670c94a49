#include "data/model/data_source.h"

#include "data/model/embedded_table.h"
#include "platform/cursor/data_session.h"
#include "platform/sql/conditions.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

/// The table that DataSource::outsideHeader() gives for a source under `master`.
const Table* outsideHeaderOf(const Source& source, DataSource* master) {
    const AdapterConfig* config = source.adapter ? &*source.adapter : nullptr;
    if (!config || config->readOnly || !config->selectCmd.isEmpty() || (master && master->header()))
        return nullptr;
    const Table* header = config->table->header();
    return header && header->version() ? header : nullptr;
}

/// Each row comes with its header's version, in the same statement, so that no save of the header can be between them.
Source readingHeaderVersion(Source source, DataSource* master) {
    const Table* header = outsideHeaderOf(source, master);
    if (!header)
        return source;
    AdapterConfig& config = *source.adapter;
    if (config.columns.isEmpty()) {
        for (const DeclaredColumn* column : config.table->declaredColumns())
            config.columns.append(*column);
    }
    config.columns.append(Term(*header->version()).as(headerVersionColumn(*header)));
    config.joins.append(
        {.mode = "LEFT", .table = sqlName(header->layoutName()), .on = equals(header->uq_id, config.table->puq_id)});
    return source;
}

Cursor& openCursor(DataSession& session, const Source& source) {
    if (source.adapter && !source.adapter->columns.isEmpty())
        return session.create(source.alias, source.adapter->cursorColumns());
    if (source.alias != source.layout->cursorAlias())
        return session.create(source.alias, source.layout->columnSpecs());
    return session.create(*source.layout);
}

} // namespace

DataSource::DataSource(DataSession& session, Source description, DataSource* master)
    : m_description(readingHeaderVersion(std::move(description), master)), m_cursor(openCursor(session, m_description)),
      m_master(master) {
    m_outsideHeader = outsideHeaderOf(m_description, master);
    if (m_description.adapter)
        m_adapter = std::make_unique<Adapter>(m_cursor, *m_description.adapter);
    if (m_description.embedded)
        m_embedded = std::make_unique<EmbeddedTable>(m_cursor, master->cursor(), *m_description.embedded);
    if (master)
        master->m_slaves.push_back(this);
    session.setOwner(alias(), *this);
}

DataSource::~DataSource() = default;

bool DataSource::is(const Layout& layout) const {
    return is(layout.cursorAlias());
}

bool DataSource::is(const QString& otherAlias) const {
    return equalsIgnoringCase(alias(), otherAlias);
}

Sql DataSource::ruleCondition(const Record& masterRow) const {
    const RefIntRule& rule = m_description.rule;
    if (rule.filter)
        return rule.filter(masterRow);
    if (!m_master || !m_adapter)
        return {};
    const Table& table = m_adapter->table();
    return m_adapter->idToFilter(
        {{table.pcguid.name, masterRow.at(table.cguid.name)}, {table.puq_id.name, masterRow.at(table.uq_id.name)}});
}

DataSource* DataSource::header() {
    DataSource* header = nullptr;
    for (DataSource* source = this; source; source = source->master()) {
        const Adapter* adapter = source->adapter();
        const Version* version = adapter && !adapter->config().readOnly ? adapter->table().version() : nullptr;
        if (version && source->cursor().has(version->name))
            header = source;
    }
    return header;
}

QString headerVersionColumn(const Table& header) {
    return header.layoutName() + u'_' + header.version()->name;
}

Sql DataSource::heldRowsCondition() const {
    return isInResult(m_adapter->table().pcguid, m_master->adapter()->selectOfFiltered("cguid"));
}

void DataSource::showRowsOfMaster() {
    const QString link = m_adapter->table().pcguid.name;
    const Cursor& master = m_master->cursor();
    const Value guid = master.hasRow() ? master.value("cguid") : Value();
    m_cursor.setFilter([link, guid](const Record& row) { return !guid.isNull() && row.at(link) == guid; });
    m_cursor.first();
}

void DataSource::revertRowsOf(const Value& masterGuid) {
    const QString link = m_adapter->table().pcguid.name;
    const auto belongs = [link, masterGuid](const Record& row) { return row.at(link) == masterGuid; };
    QList<Value> guids;
    for (const PendingChange& change : m_cursor.pendingChanges()) {
        if (change.state == RowState::Deleted && belongs(change.row))
            guids.append(change.row.at("cguid"));
    }
    // A new row that was saved while its master waited goes back to what was saved, as revertRow() does. The master
    // row need not be current, so its rows are shown here; the caller shows those of the current one again.
    m_cursor.setFilter(belongs);
    QSet<Value> waiting;
    for (int position = 0; position < m_cursor.count(); ++position) {
        m_cursor.moveTo(position);
        const Value guid = m_cursor.value("cguid");
        guids.append(guid);
        const auto saved = m_waitingRows.constFind(guid);
        if (m_cursor.state() == RowState::New && saved != m_waitingRows.constEnd()) {
            waiting.insert(guid);
            m_cursor.assign(*saved);
        }
    }
    for (DataSource* slave : m_slaves) {
        if (slave->isHeldForAll()) {
            for (const Value& guid : guids)
                slave->revertRowsOf(guid);
        }
    }
    m_cursor.revertRows([&](const Record& row) { return belongs(row) && !waiting.contains(row.at("cguid")); });
}

void DataSource::offer(const Record& row) {
    if (const Value guid = row.value("cguid", ""); !isEmpty(guid))
        m_offeredRows.insert(guid, row);
}

bool DataSource::isOffered(const Record& row) const {
    const auto offered = m_offeredRows.constFind(row.value("cguid", ""));
    return offered != m_offeredRows.constEnd() && *offered == row;
}

QList<Record> DataSource::rowsThatCount() const {
    QList<Record> rows = m_cursor.rows();
    if (!m_offeredRows.isEmpty())
        rows.removeIf([this](const Record& row) { return isOffered(row); });
    return rows;
}

void DataSource::dropOffered() {
    if (m_offeredRows.isEmpty())
        return;
    m_cursor.revertRows([this](const Record& row) { return isOffered(row); });
    m_offeredRows.clear();
}

void DataSource::keepWaitingRows(const QList<Record>& rows) {
    for (const Record& row : rows) {
        if (const Value guid = row.value("cguid", ""); !isEmpty(guid))
            m_waitingRows.insert(guid, row);
    }
}

void DataSource::revertRow() {
    const auto saved = m_waitingRows.constFind(m_cursor.row().value("cguid"));
    if (m_cursor.state() == RowState::New && saved != m_waitingRows.constEnd())
        m_cursor.assign(*saved);
    else
        m_cursor.revertRow();
}

} // namespace vestar
