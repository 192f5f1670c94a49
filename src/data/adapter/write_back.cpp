#include "data/adapter/write_back.h"

#include "data/adapter/row_insert.h"
#include "platform/sql/conditions.h"
#include "platform/values/format.h"

namespace vestar {
namespace {

/// A column as the database holds it, when the cursor keeps its value as stored: a date-time that it shows as a date.
ColumnSpec asKept(ColumnSpec column, const Record& stored) {
    if (stored.value(column.name).is(Value::Type::DateTime))
        column.type = ColumnType::DateTime;
    return column;
}

/// As the database holds them: memos, nulls and padded texts compare alike for every engine.
bool isSame(const Value& stored, const Value& known) {
    return stored == known || toNeutral(stored) == toNeutral(known);
}

/// Sends the statements for single rows of one table.
class RowWriter {
public:
    RowWriter(Database& database, const WriteTarget& target) : m_database(database), m_target(target) {
        if (target.keyFields.isEmpty())
            throw Error(QString("Tablica '%1' nema ključa pa se promjene ne mogu spremiti.").arg(target.table));
    }

    /// Gives the row its generated key.
    void insert(Record& row) {
        const QString keyColumn = generatedColumn(m_target);
        const Sql statement = rowInsert(m_database.dialect(), m_target, row);
        traced(RowState::New, statement, [&] {
            if (keyColumn.isEmpty())
                m_database.execute(statement);
            else
                row.set(keyColumn, checkedKey(m_database.value(statement)));
        });
    }

    /// With a version, `values` take the raised one along, and so does the row that the cursor accepts. Returns what
    /// the target's columns written apart store, but for those that `values` write.
    Record update(const Record& oldRow, Record& values) {
        std::vector<ColumnSpec> apart;
        for (const ColumnSpec& column : m_target.columns) {
            if (m_target.apartFields.contains(column.name, Qt::CaseInsensitive) && oldRow.has(column))
                apart.push_back(column);
        }
        // What a send or its answer stored, and what the save writes of the others, is compared before it goes; the
        // others are read once the update holds the row.
        const bool comparesFirst = std::ranges::any_of(apart, [&](const ColumnSpec& column) {
            return values.has(column) || m_target.sentFields.contains(column.name, Qt::CaseInsensitive);
        });
        Record stored;
        if (comparesFirst) {
            lock(oldRow, apart.front());
            stored = read(oldRow, apart);
            refuseChangedMeanwhile(oldRow, values, stored);
            refuseOverwrite(oldRow, values, stored);
        }

        Sql condition = keyCondition(oldRow);
        if (!m_target.versionField.isEmpty()) {
            const Term version = Term::named(m_target.versionField);
            const Value known = oldRow.value(m_target.versionField);
            const qint64 number = known.isNull() ? 0 : known.integer();
            // A row stored before the column was added holds null.
            condition = condition && (number == 0 ? equals(version, 0) || isNull(version) : equals(version, number));
            values.set(m_target.versionField, number + 1);
        }
        const Sql statement = updateStatement(m_target.table, values, condition);
        traced(RowState::Changed, statement, [&] {
            if (m_database.execute(statement) > 0)
                return;
            if (m_target.versionField.isEmpty() || !exists(oldRow))
                throw gone();
            throw Error(m_target.conflictMessage, Error::updateConflict, {m_target.table});
        });
        if (!apart.empty() && !comparesFirst)
            stored = read(oldRow, apart);
        for (const QString& name : values.names())
            stored.remove(name);
        return stored;
    }

    void remove(const Record& oldRow) {
        const Sql statement = deleteStatement(m_target.table, keyCondition(oldRow));
        traced(RowState::Deleted, statement, [&] { m_database.execute(statement); });
    }

    /// Compares in memory, where memos, nulls and padded texts behave alike for every engine. A column that the
    /// cursor shows otherwise than it is stored is compared with what was read, as it is stored.
    void refuseIfChanged(const Cursor& cursor, const PendingChange& change) {
        const Record& oldRow = change.oldRow;
        std::vector<ColumnSpec> columns;
        for (const ColumnSpec& column : m_target.columns) {
            if (cursor.has(column.name) && !m_target.keyFields.contains(column.name, Qt::CaseInsensitive))
                columns.push_back(asKept(cursor.column(column.name), change.stored));
        }
        if (columns.empty())
            return;

        lock(oldRow, columns.front());
        const Record stored = read(oldRow, columns);
        for (const ColumnSpec& column : columns) {
            const Value& known =
                change.stored.has(column.name) ? change.stored.at(column.name) : oldRow.at(column.name);
            if (!isSame(stored.at(column.name), known))
                throw Error(m_target.conflictMessage.isEmpty()
                                ? "Zapis je u međuvremenu promijenio drugi korisnik. Učitajte ga ponovno i ponovite "
                                  "izmjenu."
                                : m_target.conflictMessage,
                            Error::updateConflict, {m_target.table + u'.' + column.name});
        }
    }

    /// What a send or its answer stored since the row was read changes what may be changed of it: the row is saved
    /// only once it has been read again, or where the save writes that very value.
    void refuseChangedMeanwhile(const Record& oldRow, const Record& values, const Record& stored) const {
        for (const QString& name : stored.names()) {
            const Value& now = stored.at(name);
            if (!m_target.sentFields.contains(name, Qt::CaseInsensitive) || isSame(now, oldRow.at(name)) ||
                (values.has(name) && isSame(now, values.at(name))))
                continue;
            throw Error(m_target.storedMeanwhile(name, now), Error::updateConflict, {m_target.table + u'.' + name});
        }
    }

    /// A value written apart from the save and stored since the row was read is written over by none of the save's.
    void refuseOverwrite(const Record& oldRow, const Record& values, const Record& stored) const {
        for (const QString& name : stored.names()) {
            if (values.has(name) && !isSame(stored.at(name), oldRow.at(name)) &&
                !isSame(stored.at(name), values.at(name)))
                throw Error(m_target.conflictMessage, Error::updateConflict, {m_target.table + u'.' + name});
        }
    }

    void readServerSideFields(const Cursor& cursor, Record& row) {
        std::vector<ColumnSpec> columns;
        for (const QString& name : m_target.serverSideFields)
            columns.push_back(cursor.column(name));
        if (!columns.empty())
            row.merge(read(row, columns));
    }

private:
    Sql keyCondition(const Record& row) const {
        Record key;
        for (const QString& name : m_target.keyFields)
            key.set(name, row.at(name));
        return matches(key);
    }

    void lock(const Record& row, const ColumnSpec& column) {
        m_database.execute(lockStatement(m_target.table, column.name, keyCondition(row)));
    }

    Record read(const Record& row, const std::vector<ColumnSpec>& columns) {
        QList<Sql> names;
        for (const ColumnSpec& column : columns)
            names.append(sqlName(column.name));
        const Sql statement =
            "SELECT " + Sql::join(names, ", ") + " FROM " + sqlName(m_target.table) + " WHERE " + keyCondition(row);
        const QList<Record> found = m_database.query(statement, columns).records();
        if (found.isEmpty())
            throw gone();
        return found.first();
    }

    bool exists(const Record& row) {
        const Sql statement = "SELECT COUNT(*) FROM " + sqlName(m_target.table) + " WHERE " + keyCondition(row);
        return m_database.value(statement).integer() > 0;
    }

    qint64 checkedKey(const Value& key) const {
        if (!key.isNumeric() || key.integer() <= 0)
            throw Error(QString("Baza nije vratila ključ novog zapisa tablice '%1'.").arg(m_target.table));
        return key.integer();
    }

    Error gone() const {
        return Error(m_target.goneMessage.isEmpty() ? "Zapis je u međuvremenu obrisao drugi korisnik."
                                                    : m_target.goneMessage,
                     Error::general, {m_target.table});
    }

    void traced(RowState kind, const Sql& statement, const std::function<void()>& run) const {
        if (!m_target.trace)
            return run();
        m_target.trace(kind, statement, std::nullopt);
        try {
            run();
        } catch (...) {
            m_target.trace(kind, statement, false);
            throw;
        }
        m_target.trace(kind, statement, true);
    }

    Database& m_database;
    const WriteTarget& m_target;
};

struct Sent {
    Record row;
    Record stored; ///< for Cursor::keepStored()
};

/// What the cursor keeps of a written row as it is stored (Cursor::keepStored()): what it kept before, and the
/// written values of the date-times that it shows as dates, which the database now holds at midnight.
Record storedAfter(const Cursor& cursor, const WriteTarget& target, const PendingChange& change,
                   const Record& written) {
    Record stored = change.stored;
    for (const ColumnSpec& column : target.columns) {
        const bool kept = stored.has(column);
        if ((!kept && column.type != ColumnType::DateTime) || !written.has(column))
            continue;
        if (kept || (cursor.has(column.name) && cursor.column(column.name).type == ColumnType::Date))
            stored.set(column.name, written.at(column.name).dateTime());
    }
    return stored;
}

Sent send(RowWriter writer, const Cursor& cursor, const WriteTarget& target, const PendingChange& change) {
    Record row = change.row;
    if (change.state == RowState::New) {
        writer.insert(row);
        writer.readServerSideFields(cursor, row);
        return {row, storedAfter(cursor, target, change, row)};
    }

    const bool deleted = change.state == RowState::Deleted;
    Record values = deleted ? Record() : changedColumns(target, change);
    if (!deleted && values.isEmpty())
        return {row, change.stored};
    const bool versioned = !deleted && !target.versionField.isEmpty();
    if (!target.keyOnly && !versioned)
        writer.refuseIfChanged(cursor, change);
    if (deleted) {
        writer.remove(change.oldRow);
    } else {
        row.merge(writer.update(change.oldRow, values));
        if (versioned && row.has(target.versionField))
            row.set(target.versionField, values.at(target.versionField));
        writer.readServerSideFields(cursor, row);
    }
    return {row, storedAfter(cursor, target, change, values)};
}

} // namespace

WriteBatch::WriteBatch(Database& database) : m_database(database), m_transaction(database) {}

Record WriteBatch::write(Cursor& cursor, const WriteTarget& target, const PendingChange& change) {
    Sent sent = send(RowWriter(m_database, target), cursor, target, change);
    m_written.append({&cursor, change.recno, sent.row, std::move(sent.stored)});
    return sent.row;
}

void WriteBatch::writeAll(Cursor& cursor, const WriteTarget& target) {
    for (const PendingChange& change : changesInWriteOrder(cursor))
        write(cursor, target, change);
}

void WriteBatch::remove(const WriteTarget& target, const Record& row) {
    RowWriter(m_database, target).remove(row);
}

Record WriteBatch::raiseVersion(const WriteTarget& target, const Record& row) {
    if (target.versionField.isEmpty())
        throw Error(QString("Tablica '%1' nema verziju zapisa.").arg(target.table));
    Record values;
    Record stored = RowWriter(m_database, target).update(row, values);
    return stored.set(target.versionField, values.at(target.versionField));
}

void WriteBatch::commit() {
    store();
    accept();
}

void WriteBatch::store() {
    m_transaction.commit();
}

void WriteBatch::accept() {
    // Where the cursors take what was written only now, what changed in its rows since is noted before.
    QHash<const Cursor*, QHash<int, PendingChange>> now;
    for (const Written& written : m_written) {
        if (m_left.contains(written.cursor) && !now.contains(written.cursor)) {
            QHash<int, PendingChange>& rows = now[written.cursor];
            for (PendingChange& change : written.cursor->pendingChanges())
                rows.insert(change.recno, std::move(change));
        }
    }
    for (const Written& written : std::exchange(m_written, {})) {
        const PendingChange* change = nullptr;
        if (const auto rows = now.constFind(written.cursor); rows != now.cend()) {
            if (const auto found = rows->constFind(written.recno); found != rows->cend())
                change = &found.value();
        }
        if (!change && m_left.contains(written.cursor)) {
            // A new row that the operator has since removed is stored all the same: its removal goes with the next
            // save. A stored row reverted since has nothing to take.
            if (wasNewThen(written))
                keepRemoved(written);
            continue;
        }
        const ChangedSince since = changedSince(written, change);
        Cursor& cursor = *written.cursor;
        // A row deleted since is first taken back, so that its accept stores the write and not the delete.
        const Value guid = written.row.value("cguid");
        if (since.deleted && !isEmpty(guid))
            cursor.revertRows([&](const Record& row) { return row.value("cguid") == guid; });
        const int recno = cursor.accept(written.recno, written.row);
        if (recno == 0)
            continue;
        cursor.keepStored(recno, written.stored);
        if (!since.deleted && since.values.isEmpty())
            continue;
        // Accepted, the row holds what was written; the operator's later change or delete goes with the next save.
        const int current = cursor.recno();
        if (!cursor.goTo(recno))
            continue;
        if (since.deleted)
            cursor.remove();
        else
            cursor.assign(since.values);
        cursor.goTo(current == written.recno ? recno : current);
    }
    m_left.clear();
}

void WriteBatch::acceptLater() {
    m_left.clear();
    for (const Written& written : m_written) {
        if (m_left.contains(written.cursor))
            continue;
        QHash<int, Left>& rows = m_left[written.cursor];
        for (PendingChange& change : written.cursor->pendingChanges())
            rows.insert(change.recno, {change.state, std::move(change.row)});
    }
}

bool WriteBatch::wasNewThen(const Written& written) const {
    const auto rows = m_left.constFind(written.cursor);
    if (rows == m_left.cend())
        return false;
    const auto left = rows->constFind(written.recno);
    return left != rows->cend() && left->state == RowState::New;
}

void WriteBatch::keepRemoved(const Written& written) {
    Cursor& cursor = *written.cursor;
    const int current = cursor.recno();
    const int position = cursor.position();
    cursor.append(written.row);
    const int recno = cursor.accept(cursor.recno(), written.row);
    if (recno == 0 || !cursor.goTo(recno))
        return;
    cursor.keepStored(recno, written.stored);
    cursor.remove();
    if (!cursor.goTo(current))
        cursor.moveTo(position);
}

WriteBatch::ChangedSince WriteBatch::changedSince(const Written& written, const PendingChange* now) const {
    const auto rows = m_left.constFind(written.cursor);
    if (rows == m_left.cend() || !now)
        return {};
    const auto left = rows->constFind(written.recno);
    if (left == rows->cend() || left->state == RowState::Deleted)
        return {};
    if (now->state == RowState::Deleted)
        return {.deleted = true};
    ChangedSince since;
    for (const QString& name : left->row.names()) {
        if (now->row.has(name) && now->row.at(name) != left->row.at(name))
            since.values.set(name, now->row.at(name));
    }
    return since;
}

std::optional<PendingChange> currentChange(const Cursor& cursor) {
    if (cursor.state() == RowState::Unchanged)
        return std::nullopt;
    return PendingChange{cursor.recno(), cursor.state(), cursor.row(), cursor.oldRow(),
                         cursor.storedValues(cursor.recno())};
}

std::vector<PendingChange> changesInWriteOrder(const Cursor& cursor) {
    std::vector<PendingChange> changes = cursor.pendingChanges();
    std::ranges::stable_partition(changes,
                                  [](const PendingChange& change) { return change.state == RowState::Deleted; });
    return changes;
}

Record changedColumns(const WriteTarget& target, const PendingChange& change) {
    Record changed;
    for (const ColumnSpec& column : target.columns) {
        if (change.row.has(column) && !isGenerated(target, column) &&
            change.row.at(column.name) != change.oldRow.at(column.name))
            changed.set(column.name, change.row.at(column.name));
    }
    return changed;
}

} // namespace vestar
