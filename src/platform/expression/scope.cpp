/*
 * Resolves the names in an expression through a chain of scopes, from the innermost outwards. The
 * base class answers every question with nothing, and a Variables that finds no answer of its own
 * passes the question to its outer scope, if it has one. The setters return the object itself, so
 * that calls can be chained.
 */
#include "platform/expression/scope.h"

#include "platform/cursor/data_session.h"

namespace vestar {

std::optional<Value> Scope::findName(const QString&) const {
    return std::nullopt;
}

std::optional<Value> Scope::findField(const QString&, const QString&) const {
    return std::nullopt;
}

const Function* Scope::findFunction(const QString&) const {
    return nullptr;
}

Variables::Variables(const Scope* outer) : m_outer(outer) {}

Variables::Variables(Record values, const Scope* outer) : m_outer(outer), m_values(std::move(values)) {}

Variables& Variables::set(const QString& name, Value value) {
    m_values.set(name, std::move(value));
    return *this;
}

Variables& Variables::setRow(Record row) {
    m_row = std::move(row);
    return *this;
}

Variables& Variables::setSession(const DataSession* session) {
    m_session = session;
    return *this;
}

Variables& Variables::define(const QString& name, Function function) {
    // findFunction compares names as they arrive, in lower case, so the key is lowered here.
    m_functions.insert(name.toLower(), std::move(function));
    return *this;
}

std::optional<Value> Variables::findName(const QString& name) const {
    // The row comes first, so its field hides a variable of the same name. A member that holds
    // null still counts as found and ends the search.
    for (const Record* record : {&m_row, &m_values})
        if (const int index = record->indexOf(name); index >= 0)
            return record->values()[index];
    return m_outer ? m_outer->findName(name) : std::nullopt;
}

std::optional<Value> Variables::findField(const QString& alias, const QString& field) const {
    if (const Cursor* cursor = m_session ? m_session->find(alias) : nullptr; cursor && cursor->has(field))
        return cursor->value(field);
    if (m_values.has(alias))
        return std::nullopt; // A variable hides the outer scope's alias of the same name.
    return m_outer ? m_outer->findField(alias, field) : std::nullopt;
}

const Function* Variables::findFunction(const QString& name) const {
    if (const auto found = m_functions.constFind(name); found != m_functions.constEnd())
        return &*found;
    return m_outer ? m_outer->findFunction(name) : nullptr;
}

} // namespace vestar
