#include "data/model/document_writer.h"

#include "data/database/db.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

/// A write that sends nothing: a changed row whose columns hold what was read.
bool sendsNothing(const WriteTarget& target, const PendingChange& change) {
    return change.state == RowState::Changed && changedColumns(target, change).isEmpty();
}

/// The key and version of the stored header of `id`, held until the transaction ends, for rows that were not read
/// with it. None when there is no such header.
std::optional<Record> storedHeader(const Table& header, qint64 id) {
    const Sql row = equals(header.uq_id, id);
    if (lockRows(db(), header, row) == 0)
        return std::nullopt;
    return select(header).columns({header.uq_id, *header.version()}).where(row).first(db());
}

/// The headers outside the model whose versions a save or delete has raised, each once.
class OutsideHeaders {
public:
    /// Counts the change of a row of the source in the header that its `puq_id` names, once for each header.
    /// `asRead` is the header's key and version as they were read with the row; without it the stored version is
    /// raised, and a header that is gone is no longer there to count in, unless `mustExist`.
    void count(WriteBatch& batch, const DataSource& source, const Table& header, const Record& row,
               std::optional<Record> asRead, bool mustExist) {
        const qint64 id = row.value("puq_id").integer();
        if (id <= 0 || isCounted(header, id))
            return;
        if (!asRead) {
            asRead = storedHeader(header, id);
            if (!asRead && mustExist)
                throw Error(header.version()->goneMessage(), Error::general, {header.layoutName()});
            if (!asRead)
                return;
        }
        const Record raised = batch.raiseVersion(versionTarget(header), *asRead);
        m_raised.push_back({&source, &header, id, raised.at(header.version()->name).integer()});
    }

    /// Once committed, the rows of those headers in the cursors that read their versions hold the raised ones.
    void show() const {
        for (const Raised& raised : m_raised) {
            if (raised.source->outsideHeader() != raised.header)
                continue;
            Cursor& rows = raised.source->cursor();
            const Record version{{headerVersionColumn(*raised.header), raised.version}};
            const int position = rows.position();
            for (int at = 0; at < rows.count(); ++at) {
                if (rows.at(at).value("puq_id").integer() == raised.id && rows.moveTo(at))
                    rows.acceptValues(version);
            }
            rows.moveTo(position);
        }
    }

private:
    bool isCounted(const Table& header, qint64 id) const {
        return std::ranges::any_of(m_raised,
                                   [&](const Raised& raised) { return raised.header == &header && raised.id == id; });
    }

    struct Raised {
        const DataSource* source;
        const Table* header;
        qint64 id;
        qint64 version;
    };
    std::vector<Raised> m_raised;
};

class DocumentSave {
public:
    explicit DocumentSave(DataSource& source) : m_header(source.header()) {}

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

    void store() { m_batch.store(); }
    /// The cursors take what was stored only later (WriteBatch::acceptLater()).
    void acceptLater() { m_batch.acceptLater(); }

    /// The cursors take what was stored.
    void show() {
        m_batch.accept();
        if (m_raisedHeader)
            showRaisedHeader();
        m_outside.show();
    }

private:
    /// A row of the document is written only together with a check of its header's version, which it raises, so
    /// that a save over rows that someone else saved since they were read is refused, and so is a row whose header
    /// is gone. Before the row's own write, so that every save takes the header first.
    void countInHeader(const DataSource& source, const WriteTarget& target, const PendingChange& change) {
        if (sendsNothing(target, change))
            return;
        if (const Table* header = source.outsideHeader()) {
            // Its version as it was read with the row; a new row was read with none, and counts in the stored one.
            const bool isNew = change.state == RowState::New;
            const Record& row = isNew ? change.row : change.oldRow;
            std::optional<Record> asRead;
            if (!isNew)
                asRead = Record{{header->uq_id.name, row.value("puq_id")},
                                {header->version()->name, row.value(headerVersionColumn(*header))}};
            return m_outside.count(m_batch, source, *header, row, asRead, true);
        }
        if (!m_header || m_headerCounted)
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
        m_raisedHeader = m_batch.raiseVersion(m_header->adapter()->writeTarget(), head.oldRow());
    }

    /// The header takes its raised version, and what is stored in its columns written apart, but for those that the
    /// operator changed: their save still compares them with what was read.
    void showRaisedHeader() {
        Cursor& head = m_header->cursor();
        const QString& version = m_header->adapter()->table().version()->name;
        Record taken{{version, m_raisedHeader->at(version)}};
        for (const QString& name : m_raisedHeader->names()) {
            if (name != version && head.row().at(name) == head.oldRow().at(name))
                taken.set(name, m_raisedHeader->at(name));
        }
        head.acceptValues(taken);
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
    std::optional<Record> m_raisedHeader; ///< its raised version, and what its columns written apart store
    OutsideHeaders m_outside;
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

/// `headers` counts each row in its document's header, which a delete of the rows of a document does, and not one
/// of the document itself, which takes them along.
void deleteRows(WriteBatch& batch, const DataSource& source, const Sql& condition, OutsideHeaders* headers) {
    if (condition.isEmpty())
        throw Error(QString("Nije zadano koje zapise treba obrisati iz '%1'.").arg(source.alias()));
    const WriteTarget target = source.adapter()->writeTarget();
    const Table* header = source.adapter()->table().header();
    for (const Record& row : source.adapter()->storedRows(condition)) {
        // Before the row, so that a delete takes the header first, as a save does.
        if (headers && header && header->version())
            headers->count(batch, source, *header, row, std::nullopt, false);
        for (const DataSource* slave : source.slaves()) {
            if (slave->adapter() && slave->follows().remove)
                deleteRows(batch, *slave, slave->ruleCondition(row), nullptr);
        }
        batch.remove(target, row);
    }
}

} // namespace

void saveDocument(DataSource& source, RowScope rows, const WriteSteps& steps, const QSet<int>& alsoDeleted) {
    const bool wasNew = source.cursor().state() == RowState::New;
    std::vector<PendingChange> changes;
    if (rows == RowScope::All)
        changes = changesInWriteOrder(source.cursor());
    else {
        if (!alsoDeleted.isEmpty()) {
            for (const PendingChange& change : source.cursor().pendingChanges()) {
                if (change.state == RowState::Deleted && alsoDeleted.contains(change.recno))
                    changes.push_back(change);
            }
        }
        if (const auto change = currentChange(source.cursor()))
            changes.push_back(*change);
    }

    // Kept by what the save takes once it is found stored, where its commit's answer was lost.
    const auto save = std::make_shared<DocumentSave>(source);
    if (steps.first)
        steps.first();
    if (steps.prepare) {
        for (PendingChange& change : changes) {
            if (change.state != RowState::Deleted)
                steps.prepare(change.row);
        }
    }
    save->write(source, changes);
    if (steps.alongWith)
        steps.alongWith();
    const auto takeStored = [save, &source, wasNew] {
        save->show();
        dropOffered(source);
        if (wasNew)
            refilterDependents(source);
    };
    try {
        save->store();
    } catch (const DatabaseError& error) {
        if (error.lostAnswer() == LostAnswer::Unknown && !error.mark().isEmpty() && steps.unsure) {
            save->acceptLater();
            steps.unsure({error, takeStored});
        }
        throw;
    }
    takeStored();
}

void deleteDocuments(DataSource& source, const Sql& condition, const WriteSteps& steps) {
    WriteBatch batch(db());
    OutsideHeaders headers;
    if (steps.first)
        steps.first();
    deleteRows(batch, source, condition, &headers);
    if (steps.alongWith)
        steps.alongWith();
    batch.commit();
    headers.show();
}

} // namespace vestar
