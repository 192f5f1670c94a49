/*
 * Holds a table's rows in memory with a current position, a filter, an order and, when buffered,
 * the changes not yet stored. Rows live in `entries`; `visible` lists the entries that are shown,
 * by position, and two more lists lead from record numbers to entries. Edits go through touch(),
 * which saves the old row, so that pendingChanges() can report them and accept() or a revert can
 * settle them. The position lookups are built on demand and must be dropped or extended whenever
 * positions or values change. announce() tells the observers and advances the revision, except for
 * a mere move.
 */
#include "platform/cursor/cursor.h"

#include "platform/diagnostics/error.h"

#include <QHash>

#include <algorithm>

namespace vestar {
namespace {

struct Entry {
    Record row;
    Record oldRow; // set while the state is Changed or Deleted
    // Without buffering it stays Unchanged through edits. A New row has no old row.
    RowState state = RowState::Unchanged;
    // Positive for a stored row, negative for a new one.
    int recno = 0; // 0 once the row is gone for good

    bool isLive() const { return recno != 0 && state != RowState::Deleted; }
    // Still true of a deleted row until the deletion is accepted or reverted.
    bool isPending() const { return recno != 0 && state != RowState::Unchanged; }
};

} // namespace

/// Entries are only ever added, so an index into `entries` stays good until the cursor is cleared.
struct Cursor::Content {
    std::vector<ColumnSpec> columns;
    // Also the pattern for the rows: comparing the address of its names with that of another
    // record's tells whether both have the same columns in the same order.
    Record blank;
    bool buffered = false;
    RowTest filter;
    std::vector<SortKey> order;

    std::vector<Entry> entries;
    QList<int> entryByRecno;    // of record number 1, 2, ...
    QList<int> entryByNewRecno; // of record number -1, -2, ...
    QList<int> visible;         // entries by position
    // Equal to the number of visible rows when the cursor stands behind the last one.
    int position = 0;
    QHash<int, Record> stored; // by entry, see keepStored()

    // Built on demand.
    QList<int> positionByEntry;
    QHash<int, QHash<Value, int>> positionByValue; // by column

    // Works on a local record and stores it after the loop, so a duplicate name leaves the old
    // structure as it was.
    void setColumns(std::vector<ColumnSpec> specs) {
        Record row;
        for (const ColumnSpec& column : specs) {
            if (row.has(column))
                throw Error(QString("Polje '%1' navedeno je dvaput.").arg(column.name));
            row.set(column.name, column.blank());
        }
        columns = std::move(specs);
        blank = std::move(row);
    }

    bool isRow(int at) const { return at >= 0 && at < visible.size(); }
    int currentEntry() const { return visible.value(position, -1); }
    // Number 3 is looked up at index 2 of the first list, -2 at index 1 of the second, and 0 gives
    // -1. A number stays in its list after its row is gone or has been renumbered, so callers that
    // need the row itself must compare its `recno`.
    int entryOf(int recno) const {
        return recno > 0 ? entryByRecno.value(recno - 1, -1) : entryByNewRecno.value(-recno - 1, -1);
    }

    /// -1 for an entry that is not visible.
    int positionOf(int entry) {
        // A differing size marks the map as out of date; forgetPositions() empties it for that
        // purpose.
        if (positionByEntry.size() != qsizetype(entries.size())) {
            positionByEntry.fill(-1, qsizetype(entries.size()));
            for (int at = 0; at < visible.size(); ++at)
                positionByEntry[visible[at]] = at;
        }
        return positionByEntry.value(entry, -1);
    }

    void forgetPositions() {
        positionByEntry.clear();
        positionByValue.clear();
    }

    // The number is one more than those given so far, including those of removed rows, so none is
    // used twice until dropRows().
    void numberAsStored(int entry) {
        entryByRecno.append(entry);
        entries[entry].recno = int(entryByRecno.size());
    }

    int add(Record row, RowState state) {
        const int entry = int(entries.size());
        entries.push_back({std::move(row), {}, state});
        if (state == RowState::New) {
            entryByNewRecno.append(entry);
            entries[entry].recno = -int(entryByNewRecno.size());
        } else {
            numberAsStored(entry);
        }
        return entry;
    }

    void dropRows() {
        entries.clear();
        entryByRecno.clear();
        entryByNewRecno.clear();
        visible.clear();
        position = 0;
        stored.clear();
        forgetPositions();
    }

    void hideCurrent() {
        // The position itself stays, and so now means the row that followed, or the end when the
        // last row went.
        visible.removeAt(position);
        forgetPositions();
    }

    // Copies into `row` the values whose columns the cursor has, converted to fit, and ignores
    // other names. `row` must have the cursor's own columns, as it is indexed by their places.
    Record fitted(Record row, const Record& values) const {
        const bool sameShape = &values.names() == &blank.names();
        for (int i = 0; i < values.size(); ++i) {
            const int index = sameShape ? i : blank.indexOf(values.names()[i]);
            if (index >= 0 && values.values()[i] != row.values()[index])
                row.setAt(index, columns[index].fit(values.values()[i]));
        }
        return row;
    }

    /// The same for a whole row, whose values it shares instead of copying them where it can.
    Record fittedWhole(const Record& known, Record row) const {
        if (&row.names() != &blank.names())
            return fitted(known, row);
        for (int i = 0; i < row.size(); ++i) {
            const Value& value = row.values()[i];
            // A value equal to the known one in type and content has been fitted before. The type
            // is compared as well, so that an equal value of another type still goes through
            // fit().
            if (value.type() == known.values()[i].type() && value == known.values()[i])
                continue;
            if (Value fit = columns[i].fit(value); fit.type() != value.type() || fit != value)
                row.setAt(i, std::move(fit));
        }
        return row;
    }

    /// The entry at a position, about to be changed.
    Entry& touch(int at) {
        Entry& entry = entries[visible.at(at)];
        // Saved at the first change alone: after 1 becomes 2 and then 3, the old row still says 1.
        // A New row stays New, whatever is edited in it.
        if (buffered && entry.state == RowState::Unchanged) {
            entry.oldRow = entry.row;
            entry.state = RowState::Changed;
        }
        return entry;
    }

    // Leaves `visible` alone, so callers that bring back deleted rows or drop new ones must call
    // arrange() afterwards.
    void revert(Entry& entry) {
        // Number 0 makes the entry dead while its slot stays, so that the indexes of the others
        // hold.
        if (entry.state == RowState::New)
            entry.recno = 0;
        else if (entry.isPending())
            entry.row = std::exchange(entry.oldRow, {});
        entry.state = RowState::Unchanged;
        positionByValue.clear();
    }

    void sort(QList<int>& indexes) const {
        std::vector<std::pair<int, bool>> keys;
        for (const SortKey& key : order)
            keys.emplace_back(blank.indexOf(key.column), key.descending);
        // Stable, so rows with equal keys keep the order in which they were added.
        std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) {
            for (const auto& [column, descending] : keys) {
                if (const auto is = compare(entries[a].row.values()[column], entries[b].row.values()[column]); is != 0)
                    return descending ? is > 0 : is < 0;
            }
            return false;
        });
    }

    /// Applies filter and order.
    void arrange() {
        QList<int> passing;
        for (int entry = 0; entry < int(entries.size()); ++entry) {
            if (entries[entry].isLive() && (!filter || filter(entries[entry].row)))
                passing.append(entry);
        }
        if (!order.empty())
            sort(passing);

        // Read before `visible` is replaced, as the position has no meaning in the new list.
        const int current = currentEntry();
        visible = std::move(passing);
        forgetPositions();
        // Follows the current row to its new place. When the row is no longer visible, or there
        // was none, the index is -1 and the cursor goes to the first position.
        position = int(std::max<qsizetype>(visible.indexOf(current), 0));
    }
};

Cursor::Cursor(const Layout& layout) : m_alias(layout.cursorAlias()), m_content(std::make_unique<Content>()) {
    m_content->columns = layout.columnSpecs();
    m_content->blank = layout.blankRow();
}

Cursor::Cursor(QString alias, std::vector<ColumnSpec> columns)
    : m_alias(std::move(alias)), m_content(std::make_unique<Content>()) {
    m_content->setColumns(std::move(columns));
}

Cursor::Cursor(const Cursor& other) : m_alias(other.m_alias), m_content(std::make_unique<Content>(*other.m_content)) {}
Cursor::Cursor(Cursor&& other) noexcept = default;
Cursor::~Cursor() = default;

Cursor& Cursor::operator=(const Cursor& other) {
    // Takes over the rows, structure, filter and order of the other, while the alias and the
    // observers stay. The copy is complete before the old content goes, so assigning a cursor to
    // itself works.
    m_content = std::make_unique<Content>(*other.m_content);
    announce({CursorEvent::Reset});
    return *this;
}

const QString& Cursor::alias() const {
    return m_alias;
}

const std::vector<ColumnSpec>& Cursor::columns() const {
    return m_content->columns;
}

int Cursor::columnIndex(const QString& name) const {
    return m_content->blank.indexOf(name);
}

const ColumnSpec& Cursor::column(const QString& name) const {
    const int index = columnIndex(name);
    if (index < 0)
        throw Error(QString("Polje '%1' ne postoji u '%2'.").arg(name, m_alias));
    return columns()[index];
}

const Record& Cursor::blankRow() const {
    return m_content->blank;
}

int Cursor::count() const {
    return int(m_content->visible.size());
}

const Record& Cursor::row() const {
    return at(position());
}

const Record& Cursor::at(int position) const {
    const Content& content = *m_content;
    // Outside the rows this is the blank row, so reading without a current row is allowed, unlike
    // writing, which requireRow() refuses.
    return content.isRow(position) ? content.entries[content.visible[position]].row : content.blank;
}

QList<Record> Cursor::rows() const {
    QList<Record> rows;
    rows.reserve(count());
    for (int position = 0; position < count(); ++position)
        rows.append(at(position));
    return rows;
}

Decimal Cursor::sum(const TypedColumn<Decimal>& column) const {
    Decimal total;
    for (int position = 0; position < count(); ++position)
        total += at(position)[column];
    return total;
}

int Cursor::position() const {
    return m_content->position;
}

int Cursor::recnoAt(int position) const {
    const Content& content = *m_content;
    return content.isRow(position) ? content.entries[content.visible[position]].recno : 0;
}

bool Cursor::moveTo(int position) {
    const bool isRow = m_content->isRow(position);
    // Any place that is no row becomes the end: with 3 rows, moveTo(7) and moveTo(-1) both go to 3
    // and return false.
    const int target = isRow ? position : count();
    if (std::exchange(m_content->position, target) != target)
        announce({CursorEvent::Moved, target});
    return isRow;
}

bool Cursor::previous() {
    return position() > 0 && moveTo(position() - 1);
}

bool Cursor::goTo(int recno) {
    if (hasRow() && recno == this->recno())
        return true;
    // A record that is unknown or hidden by the filter gives -1, and the cursor stays where it is,
    // whereas a failed locate() or seek() leaves it at the end.
    const int position = m_content->positionOf(m_content->entryOf(recno));
    return position >= 0 && moveTo(position);
}

bool Cursor::locate(const RowTest& test, int from) {
    int position = std::max(from, 0);
    while (position < count() && !test(at(position)))
        ++position;
    return moveTo(position);
}

bool Cursor::seek(const QString& name, const Value& value) {
    const int index = columnIndex(column(name).name);
    QHash<Value, int>& positions = m_content->positionByValue[index];
    if (positions.isEmpty()) {
        // Runs backwards so that the first of several equal values wins: for 5, 7, 5 the value 5
        // is entered with position 2 and then overwritten with 0.
        for (int position = count() - 1; position >= 0; --position)
            positions.insert(at(position).values()[index], position);
    }
    return moveTo(positions.value(value, -1));
}

void Cursor::set(const QString& name, const Value& value) {
    Value fitted = column(name).fit(value);
    requireRow(position());
    const int index = columnIndex(name);
    // Compared after fitting, so writing a value that amounts to the same makes no pending change
    // and no event.
    if (fitted == row().values()[index])
        return;

    // The row is neither filtered nor sorted anew, so it keeps its place until the next arrange(),
    // even if the new value no longer suits it.
    m_content->touch(position()).row.setAt(index, std::move(fitted));
    m_content->positionByValue.remove(index);
    announce({CursorEvent::Edited, position(), index});
}

void Cursor::assignAt(int position, const Record& values) {
    requireRow(position);
    Record changed = m_content->fitted(at(position), values);
    // An assignment that changes nothing does not mark the row as changed either.
    if (changed == at(position))
        return;
    m_content->touch(position).row = std::move(changed);
    m_content->positionByValue.clear();
    announce({CursorEvent::Edited, position});
}

void Cursor::updateAll(const std::function<void(Record&)>& edit) {
    for (int position = 0; position < count(); ++position) {
        // The callback edits a copy, which assignAt() then fits and compares, so rows it leaves
        // alone raise no event. The current position does not move.
        Record row = at(position);
        edit(row);
        assignAt(position, row);
    }
}

void Cursor::append(const Record& values) {
    Content& content = *m_content;
    Record row = content.fitted(content.blank, values);
    // Set before the row joins `visible`, so the count is the position it is about to get. It goes
    // last whatever the filter and the order say.
    content.position = count();
    content.visible.append(content.add(std::move(row), content.buffered ? RowState::New : RowState::Unchanged));
    // A map that was up to date is extended instead of being built again: with 4 entries before,
    // it has size 4 and there are now 5. One that was out of date stays so.
    if (content.positionByEntry.size() + 1 == qsizetype(content.entries.size()))
        content.positionByEntry.append(content.position);
    // A value already present keeps its earlier position, as seek() finds the first match.
    for (auto&& [index, positions] : content.positionByValue.asKeyValueRange()) {
        if (const Value& value = this->row().values()[index]; !positions.contains(value))
            positions.insert(value, content.position);
    }
    announce({CursorEvent::Appended, content.position});
}

void Cursor::remove() {
    requireRow(position());
    const int index = m_content->currentEntry();
    // When buffered, touch() has made a stored row Changed, and it stays as Deleted for
    // pendingChanges(). A new row, or any row without buffering, has nothing to report and leaves
    // an empty slot.
    if (Entry& entry = m_content->touch(position()); entry.state == RowState::Changed) {
        entry.state = RowState::Deleted;
    } else {
        entry = {};
        m_content->stored.remove(index);
    }
    m_content->hideCurrent();
    announce({CursorEvent::Reset});
}

void Cursor::clear() {
    load({});
}

void Cursor::load(QList<QList<Value>> rows, QList<Record> stored) {
    // Made before the old rows are dropped, so an exception here leaves the cursor as it was.
    std::vector<Record> records;
    records.reserve(rows.size());
    for (QList<Value>& values : rows)
        records.push_back(blankRow().withValues(std::move(values)));

    // Pending changes go with the rows, while the filter and the order stay and are applied to the
    // new ones.
    m_content->dropRows();
    m_content->entries.reserve(records.size());
    for (Record& record : records)
        m_content->add(std::move(record), RowState::Unchanged);
    // `stored` may be shorter than `rows`, or hold empty records; such rows get no stored values.
    for (int entry = 0; entry < int(std::min<qsizetype>(stored.size(), records.size())); ++entry) {
        if (!stored[entry].isEmpty())
            m_content->stored.insert(entry, std::move(stored[entry]));
    }
    m_content->arrange();
    announce({CursorEvent::Reset});
}

void Cursor::restructure(std::vector<ColumnSpec> columns) {
    if (columns != m_content->columns)
        m_content->setColumns(std::move(columns));
    // Both may refer to columns that are gone, so they are dropped before clear() arranges the
    // rows again.
    m_content->filter = {};
    m_content->order.clear();
    clear();
}

void Cursor::setFilter(RowTest test) {
    m_content->filter = std::move(test);
    m_content->arrange();
    announce({CursorEvent::Reset});
}

const RowTest& Cursor::filter() const {
    return m_content->filter;
}

void Cursor::setOrder(std::vector<SortKey> keys) {
    // Names are resolved before the order is replaced, so an unknown column throws and leaves the
    // old one in force.
    for (SortKey& key : keys)
        key.column = column(key.column).name;
    m_content->order = std::move(keys);
    m_content->arrange();
    announce({CursorEvent::Reset});
}

void Cursor::setBuffered(bool buffered) {
    // Edits made without buffering keep no old row, so the pending ones have to be settled first.
    if (!buffered && hasPendingChanges())
        throw Error(QString("'%1' ima nespremljenih promjena.").arg(m_alias));
    m_content->buffered = buffered;
}

bool Cursor::isBuffered() const {
    return m_content->buffered;
}

RowState Cursor::state() const {
    return hasRow() ? m_content->entries[m_content->currentEntry()].state : RowState::Unchanged;
}

const Record& Cursor::oldRow() const {
    switch (state()) {
    case RowState::Unchanged: return row();
    case RowState::New: return blankRow();
    default: return m_content->entries[m_content->currentEntry()].oldRow;
    }
}

bool Cursor::hasPendingChanges() const {
    return std::ranges::any_of(m_content->entries, &Entry::isPending);
}

std::vector<PendingChange> Cursor::pendingChanges() const {
    std::vector<PendingChange> changes;
    // Goes through the entries and not the visible rows, so deleted rows and those hidden by the
    // filter are reported too, in the order they were added.
    for (int index = 0; index < int(m_content->entries.size()); ++index) {
        if (const Entry& entry = m_content->entries[index]; entry.isPending())
            changes.push_back({entry.recno, entry.state, entry.row,
                               entry.state == RowState::New ? blankRow() : entry.oldRow,
                               m_content->stored.value(index)});
    }
    return changes;
}

int Cursor::accept(int recno, const Record& fromDatabase) {
    Content& content = *m_content;
    const int index = content.entryOf(recno);
    // The second test catches a number that is no longer valid: once new row -1 has become 11, its
    // old number still leads to the entry, whose `recno` is now 11.
    if (index < 0 || content.entries[index].recno != recno)
        throw Error(QString("Zapis %1 ne postoji u '%2'.").arg(recno).arg(m_alias));

    Entry& entry = content.entries[index];
    if (entry.state == RowState::Deleted) {
        entry = {};
        content.stored.remove(index);
        // There is no event, since remove() has already announced that the row is gone.
        return 0;
    }
    entry = {content.fittedWhole(entry.row, fromDatabase), {}, RowState::Unchanged, recno};
    if (recno < 0)
        content.numberAsStored(index);
    content.positionByValue.clear();

    // Copied before the event, as an observer may add or load rows and so invalidate the
    // reference.
    const int accepted = entry.recno;
    if (const int position = content.positionOf(index); position >= 0)
        announce({CursorEvent::Edited, position});
    return accepted;
}

void Cursor::acceptValues(const Record& fromDatabase) {
    requireRow(position());
    Content& content = *m_content;
    Entry& entry = content.entries[content.currentEntry()];
    // What the program has written stands, also over what the operator changed in the same column.
    entry.row = content.fitted(entry.row, fromDatabase);
    // The old row takes the same values, so that what remains pending is the operator's own
    // change. If the operator made 1 into 2 and the program writes 3, both rows say 3 and, with no
    // other difference, nothing is pending.
    if (entry.state == RowState::Changed) {
        entry.oldRow = content.fitted(entry.oldRow, fromDatabase);
        if (entry.oldRow == entry.row)
            entry = {std::move(entry.row), {}, RowState::Unchanged, entry.recno};
    }
    content.positionByValue.clear();
    announce({CursorEvent::Edited, position()});
}

void Cursor::keepStored(int recno, Record values) {
    const int index = m_content->entryOf(recno);
    if (index < 0 || m_content->entries[index].recno != recno)
        throw Error(QString("Zapis %1 ne postoji u '%2'.").arg(recno).arg(m_alias));
    // An empty record removes what was kept.
    if (values.isEmpty())
        m_content->stored.remove(index);
    else
        m_content->stored.insert(index, std::move(values));
}

Record Cursor::storedValues(int recno) const {
    return m_content->stored.value(m_content->entryOf(recno));
}

void Cursor::revertRow() {
    // A new row has nothing to go back to and disappears, with the cursor on the row that
    // followed. A changed row is restored where it stands, without sorting or filtering.
    if (state() == RowState::New) {
        remove();
    } else if (state() == RowState::Changed) {
        m_content->revert(m_content->entries[m_content->currentEntry()]);
        announce({CursorEvent::Edited, position()});
    }
}

void Cursor::revertAll() {
    for (Entry& entry : m_content->entries)
        m_content->revert(entry);
    // Brings deleted rows back into view and drops the new ones, whose number is now 0.
    m_content->arrange();
    announce({CursorEvent::Reset});
}

void Cursor::revertRows(const RowTest& test) {
    for (Entry& entry : m_content->entries) {
        // The test sees the row as edited, not its old values.
        if (entry.isPending() && test(entry.row))
            m_content->revert(entry);
    }
    m_content->arrange();
    announce({CursorEvent::Reset});
}

quint64 Cursor::revision() const {
    return m_revision;
}

Cursor::Subscription Cursor::observe(std::function<void(const CursorEvent&)> observer) {
    // Expired subscriptions are swept out when the list is full, just before it would have to
    // grow.
    if (m_observers.size() == m_observers.capacity())
        m_observers.removeIf([](const auto& held) { return held.expired(); });
    // The list can lose the observer at any time: the token returned to the caller owns it, and
    // letting go of that ends the subscription.
    auto token = std::make_shared<std::function<void(const CursorEvent&)>>(std::move(observer));
    m_observers.append(token);
    return token;
}

void Cursor::requireRow(int position) const {
    if (!m_content->isRow(position))
        throw Error(QString("U '%1' nema tekućeg zapisa.").arg(m_alias));
}

void Cursor::announce(const CursorEvent& event) {
    if (event.kind != CursorEvent::Moved)
        ++m_revision;
    // An observer may subscribe or unsubscribe others, so the loop runs over a copy.
    for (const auto observers = m_observers; const auto& held : observers) {
        // Locking keeps the observer alive during its call, and skips one that an earlier observer
        // has just unsubscribed.
        if (const auto observer = held.lock())
            (*observer)(event);
    }
}

} // namespace vestar
