#pragma once

#include "platform/schema/column.h"
#include "platform/values/value.h"

#include <QStringList>

#include <initializer_list>

namespace vestar {

/// Named values in order: a row, a key, a task parameter, a hand-over. Names are matched without regard to case,
/// and an absent member differs from an empty one. Copies are cheap, and copies share their names.
class Record {
public:
    struct Member {
        Member(QString name, Value value);
        template <class T>
        Member(const TypedColumn<T>& column, std::type_identity_t<T> value) : Member(column.name, std::move(value)) {}

        QString name;
        Value value;
    };

    Record();
    /// `Record{{"scope", "ITEM"}, {gdhead.decldate, today()}}`
    Record(std::initializer_list<Member> members);
    /// A record with the same names as this one and other values. The way to make many rows of one shape.
    Record withValues(QList<Value> values) const;

    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(const Record&);
    Record& operator=(Record&&) noexcept;
    ~Record();

    int size() const { return int(m_values.size()); }
    bool isEmpty() const { return m_values.isEmpty(); }
    /// As they were first written.
    const QStringList& names() const;
    const QList<Value>& values() const { return m_values; }
    /// -1 when absent.
    int indexOf(const QString& name) const;
    bool has(const QString& name) const { return indexOf(name) >= 0; }
    bool has(const ColumnSpec& column) const { return has(column.name); }

    /// Throws Error when the member is absent: a column that was not read never passes for an empty one.
    template <class T>
    T operator[](const TypedColumn<T>& column) const {
        return at(column.name).template as<T>();
    }
    const Value& at(const QString& name) const;
    /// Null, or the fallback, when the member is absent.
    Value value(const QString& name, const Value& fallback = {}) const;

    /// Adds or replaces. The typed form cuts and rounds as the column would (see ColumnSpec::fit).
    template <class T>
    Record& set(const TypedColumn<T>& column, std::type_identity_t<T> value) {
        return set(column.name, column.fit(std::move(value)));
    }
    Record& set(const QString& name, Value value);
    void setAt(int index, Value value);
    /// Adds or replaces every member of `other`.
    Record& merge(const Record& other);
    bool remove(const QString& name);

    /// The same members with equal values, in any order.
    friend bool operator==(const Record& a, const Record& b);

private:
    struct Names;
    std::shared_ptr<Names> m_names;
    QList<Value> m_values;
};

} // namespace vestar
