#pragma once

#include "platform/schema/table.h"

#include <QHash>

namespace vestar {

/// The tables of a database, in the order in which they were added. It points at them and does not own them.
class Schema {
public:
    Schema() = default;
    Schema(std::initializer_list<const Table*> tables);

    /// Adding a table again changes nothing; another table of the same name throws Error.
    void add(const Table& table);
    void add(const Schema& other);

    const std::vector<const Table*>& tables() const { return m_tables; }
    /// Null when there is none. Ignores case.
    const Table* find(const QString& name) const;

private:
    std::vector<const Table*> m_tables;
    QHash<QString, const Table*> m_byName;
};

} // namespace vestar
