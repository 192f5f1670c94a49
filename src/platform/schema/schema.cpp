/*
 * Keeps each table in two places, a vector for the order added and a hash under its lower-cased
 * name for lookup; every way of adding goes through add(const Table&), so the two stay in step.
 */
#include "platform/schema/schema.h"

#include "platform/diagnostics/error.h"

namespace vestar {

Schema::Schema(std::initializer_list<const Table*> tables) {
    for (const Table* table : tables)
        add(*table);
}

void Schema::add(const Table& table) {
    if (const Table* known = find(table.layoutName())) {
        // Compared by address, so schemas that share a table can be merged.
        if (known != &table)
            throw Error(QString("Tablica %1 deklarirana je dvaput.").arg(table.layoutName()));
        return;
    }
    m_tables.push_back(&table);
    m_byName.insert(table.layoutName().toLower(), &table);
}

void Schema::add(const Schema& other) {
    for (const Table* table : other.m_tables)
        add(*table);
}

const Table* Schema::find(const QString& name) const {
    return m_byName.value(name.toLower());
}

} // namespace vestar
