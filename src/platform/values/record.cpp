/*
 * Keeps a record as two parallel lists: names, in a block that records may share, and values of
 * its own. A name's position in the block is its value's position in the other list. Lookups by
 * name go through indexOf(); set() and remove() work on a block that no other record uses when
 * names change, while replacing a value leaves the names alone.
 */
#include "platform/values/record.h"

#include "platform/diagnostics/error.h"

#include <QHash>

namespace vestar {

// `indexByLowerCase` holds each name's position in `written`, so both grow together in append(). A
// name already present in another letter case must not be appended; set() looks it up first.
struct Record::Names {
    QStringList written;
    QHash<QString, int> indexByLowerCase;

    void append(const QString& name) {
        indexByLowerCase.insert(name.toLower(), int(written.size()));
        written.append(name);
    }
};

Record::Member::Member(QString name, Value value) : name(std::move(name)), value(std::move(value)) {}

Record::Record() = default;
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record::Record(std::initializer_list<Member> members) {
    for (const Member& member : members)
        set(member.name, member.value);
}

// The name block is shared by pointer, so many rows of one shape hold one list of names. Position
// alone ties a value to its name, hence the check of the count.
Record Record::withValues(QList<Value> values) const {
    if (values.size() != size())
        throw Error(QString("Redak ima %1 vrijednosti umjesto %2.").arg(values.size()).arg(size()));
    Record record;
    record.m_names = m_names;
    record.m_values = std::move(values);
    return record;
}

const QStringList& Record::names() const {
    static const QStringList none;
    return m_names ? m_names->written : none;
}

int Record::indexOf(const QString& name) const {
    if (!m_names)
        return -1;
    // Column names are lower case already, so the usual read converts nothing.
    const int index = m_names->indexByLowerCase.value(name, -1);
    return index >= 0 ? index : m_names->indexByLowerCase.value(name.toLower(), -1);
}

// The reference points into the record's own values, so it holds only until the record is changed.
const Value& Record::at(const QString& name) const {
    const int index = indexOf(name);
    if (index < 0)
        throw Error(QString("Polje '%1' ne postoji.").arg(name));
    return m_values[index];
}

Value Record::value(const QString& name, const Value& fallback) const {
    const int index = indexOf(name);
    return index < 0 ? fallback : m_values[index];
}

Record& Record::set(const QString& name, Value value) {
    if (const int index = indexOf(name); index >= 0) {
        setAt(index, std::move(value));
        return *this;
    }
    // A use count of 0 means no names yet, above 1 that other records use this block. Without a
    // new block, the added name would turn up in those records with no value behind it.
    if (m_names.use_count() != 1)
        m_names = m_names ? std::make_shared<Names>(*m_names) : std::make_shared<Names>();
    m_names->append(name);
    m_values.append(std::move(value));
    return *this;
}

void Record::setAt(int index, Value value) {
    m_values[index] = std::move(value);
}

Record& Record::merge(const Record& other) {
    if (isEmpty())
        return *this = other;
    for (int i = 0; i < other.size(); ++i)
        set(other.names()[i], other.m_values[i]);
    return *this;
}

bool Record::remove(const QString& name) {
    const int index = indexOf(name);
    if (index < 0)
        return false;
    // A fresh block leaves records that share the old one untouched, and renumbers what follows:
    // removing "b" from a, b, c moves c from 2 to 1.
    auto rest = std::make_shared<Names>();
    for (int i = 0; i < size(); ++i) {
        if (i != index)
            rest->append(names()[i]);
    }
    m_names = std::move(rest);
    m_values.removeAt(index);
    return true;
}

bool operator==(const Record& a, const Record& b) {
    // One shared block means the same names in the same order, so the values can be compared by
    // position.
    if (a.m_names == b.m_names)
        return a.m_values == b.m_values;
    if (a.size() != b.size())
        return false;
    // Sizes are equal and names are unique, so finding all of a's names in b is enough: {a: 1, b:
    // 2} equals {B: 2, A: 1}.
    for (int i = 0; i < a.size(); ++i) {
        const int index = b.indexOf(a.names()[i]);
        if (index < 0 || a.m_values[i] != b.m_values[index])
            return false;
    }
    return true;
}

} // namespace vestar
