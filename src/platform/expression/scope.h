#pragma once

#include "platform/values/record.h"

#include <QHash>

#include <functional>
#include <optional>

namespace vestar {

class DataSession;

using Arguments = QList<Value>;

/// A function that expressions may call. It reports a bad argument by throwing Error.
struct Function {
    static constexpr int unlimited = 255;

    int minArguments = 0;
    int maxArguments = 0;
    std::function<Value(const Arguments&)> call;
};

/// What the names in an expression mean. Names arrive in lower case. The base knows none.
class Scope {
public:
    virtual ~Scope() = default;

    /// A variable, or a field named without its alias. Nothing when unknown.
    virtual std::optional<Value> findName(const QString& name) const;
    /// `alias.field`. On nothing, `alias` is looked up as a name that holds a record with the member `field`.
    virtual std::optional<Value> findField(const QString& alias, const QString& field) const;
    /// Asked before the built-in functions. Null when unknown.
    virtual const Function* findFunction(const QString& name) const;
};

/// The usual scope: a row, variables, the current rows of a data session, functions; then an outer scope.
class Variables : public Scope {
public:
    /// The outer scope must outlive this one.
    explicit Variables(const Scope* outer = nullptr);
    /// With the members of `values` as variables.
    explicit Variables(Record values, const Scope* outer = nullptr);

    /// A record's members are reached as `name.member`.
    Variables& set(const QString& name, Value value);
    /// The row whose fields are reached by their bare names, before the variables.
    Variables& setRow(Record row);
    /// The cursors whose current rows are reached as `alias.field`. Not owned.
    Variables& setSession(const DataSession* session);
    Variables& define(const QString& name, Function function);

    std::optional<Value> findName(const QString& name) const override;
    std::optional<Value> findField(const QString& alias, const QString& field) const override;
    const Function* findFunction(const QString& name) const override;

private:
    const Scope* m_outer;
    const DataSession* m_session = nullptr;
    Record m_row;
    Record m_values;
    QHash<QString, Function> m_functions;
};

} // namespace vestar
