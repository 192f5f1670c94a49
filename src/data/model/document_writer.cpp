#include "data/model/document_writer.h"

#include "data/database/db.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

/// The source of the document's header: the topmost of the source's masters, itself included, whose table has a
/// version that its cursor reads and writes. Null when none has.
DataSource* headerOf(DataSource& source) {
    DataSource* header = nullptr;
    for (DataSource* master = &source; master; master = master->master()) {
        const Adapter* adapter = master->adapter();
        const Version* version = adapter && !adapter->config().readOnly ? adapter->table().version() : nullptr;
        if (version && master->cursor().has(version->name))
            header = master;
    }
    return header;
}

/// A write that sends nothing: a changed row whose columns hold what was read.
bool sendsNothing(const WriteTarget& target, const PendingChange& change) {
    return change.state == RowState::Changed && changedColumns(target, change).isEmpty();
}

class DocumentSave {
public:
    explicit DocumentSave(DataSource& source) : m_header(headerOf(source)) {}

    void write(DataSource& source, const std::vector<PendingChange>& changes) {
        if (source.master())
            rememberKeys(source.master()->cursor().row());
        if (!changes.empty()) {
            const WriteTarget target = source.adapter()->writeTarget();
            for (PendingChange change : changes) {
                // A row offered for entry and left as it was is no part of the document.
                if (change.state == RowState::New && source.isOffered(change.row))
                    continue;
                if (change.state != RowState::Deleted)
                    completeKeys(source, change);
                countInHeader(source, target, change);
                rememberKeys(m_batch.write(source.cursor(), target, change));
            }
        }
        for (DataSource* slave : source.slaves()) {
            if (slave->adapter() && slave->follows().update)
                write(*slave, changesInWriteOrder(slave->cursor()));
        }
    }

    void commit() {
        m_batch.commit();
        if (m_raisedVersion)
            m_header->cursor().acceptValues({{m_header->adapter()->table().version()->name, *m_raisedVersion}});
    }

private:
    /// A row of the document is written only together with a check of its header's version, which it raises, so
    /// that a save over rows that someone else saved since they were read is refused, and so is a row whose header
    /// is gone. Before the row's own write, so that every save takes the header first.
    void countInHeader(const DataSource& source, const WriteTarget& target, const PendingChange& change) {
        if (!m_header || m_headerCounted || sendsNothing(target, change))
            return;
        const Cursor& head = m_header->cursor();
        if (&source == m_header) {
            // Its own update checks and raises the version, and a new header has nothing to check.
            m_headerCounted = change.recno == head.recno();
            return;
        }
        m_headerCounted = true;
        if (!head.hasRow() || head.state() == RowState::New)
            return;
        m_raisedVersion = m_batch.raiseVersion(m_header->adapter()->writeTarget(), head.oldRow());
    }

    void rememberKeys(const Record& row) {
        const QString guid = row.value("cguid").text();
        if (const qint64 id = row.value("uq_id").integer(); id > 0 && !guid.isEmpty())
            m_idByGuid.insert(guid, id);
    }

    void completeKeys(const DataSource& source, PendingChange& change) const {
        Record& row = change.row;
        if (change.state == RowState::New && row.has("cguid") && isEmpty(row.at("cguid")))
            row.set("cguid", getGuid());

        const Table& table = source.adapter()->table();
        const auto masterId = m_idByGuid.find(row.value(table.pcguid.name).text());
        if (source.master() && masterId != m_idByGuid.end() && row.has(table.puq_id))
            row.set(table.puq_id.name, *masterId);
    }

    DataSource* m_header;
    bool m_headerCounted = false;
    std::optional<qint64> m_raisedVersion;
    WriteBatch m_batch{db()};
    QHash<QString, qint64> m_idByGuid;
};

/// The dependents of a new row were filtered by a key that it did not have yet.
void refilterDependents(const DataSource& source) {
    for (const DataSource* slave : source.slaves()) {
        if (!slave->adapter() || !source.cursor().hasRow())
            continue;
        slave->adapter()->setFilter(slave->isHeldForAll() ? slave->heldRowsCondition()
                                                          : slave->ruleCondition(source.cursor().row()));
        refilterDependents(*slave);
    }
}

/// A row offered for entry and left as it was went nowhere, and the cursors show the document as it is stored.
void dropOffered(DataSource& source) {
    source.dropOffered();
    for (DataSource* slave : source.slaves())
        dropOffered(*slave);
}

void deleteRows(WriteBatch& batch, const DataSource& source, const Sql& condition) {
    if (condition.isEmpty())
        throw Error(QString("Nije zadano koje zapise treba obrisati iz '%1'.").arg(source.alias()));
    const WriteTarget target = source.adapter()->writeTarget();
    for (const Record& row : source.adapter()->storedRows(condition)) {
        for (const DataSource* slave : source.slaves()) {
            if (slave->adapter() && slave->follows().remove)
                deleteRows(batch, *slave, slave->ruleCondition(row));
        }
        batch.remove(target, row);
    }
}

} // namespace

void saveDocument(DataSource& source, RowScope rows, const WriteSteps& steps) {
    const bool wasNew = source.cursor().state() == RowState::New;
    std::vector<PendingChange> changes;
    if (rows == RowScope::All)
        changes = changesInWriteOrder(source.cursor());
    else if (const auto change = currentChange(source.cursor()))
        changes.push_back(*change);

    DocumentSave save(source);
    if (steps.first)
        steps.first();
    if (steps.prepare) {
        for (PendingChange& change : changes) {
            if (change.state != RowState::Deleted)
                steps.prepare(change.row);
        }
    }
    save.write(source, changes);
    if (steps.alongWith)
        steps.alongWith();
    save.commit();
    dropOffered(source);
    if (wasNew)
        refilterDependents(source);
}

void deleteDocuments(DataSource& source, const Sql& condition, const WriteSteps& steps) {
    WriteBatch batch(db());
    if (steps.first)
        steps.first();
    deleteRows(batch, source, condition);
    if (steps.alongWith)
        steps.alongWith();
    batch.commit();
}

} // namespace vestar
