/*
 * Turns one search parameter into either a condition for the database or a test on rows already in
 * the cursor. Filtering, ordering and limiting go through the source's adapter, do not read rows
 * themselves, and report whether there was an adapter to take them. Finding works on the cursor: a
 * row test is built from the parameter and the cursor is moved to a row that passes it. The
 * uniqueness check asks the database instead, with a condition built much like a filter.
 */
#include "data/model/model.h"
#include "platform/diagnostics/error_log.h"
#include "platform/expression/expression.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

using Mode = SearchParam::Mode;

bool searchesField(const SearchParam& search) {
    return (search.mode == Mode::Fld || search.mode == Mode::Part) && !search.field.isEmpty();
}

Value trimmed(const Value& value) {
    return value.isText() ? Value(trimmedRight(value.text())) : value;
}

Sql queryCondition(const Adapter& adapter, const SearchParam& search) {
    if (search.mode == Mode::ObjId)
        return adapter.idToFilter(search.objId);
    if (search.mode == Mode::Exp) {
        // A row test is code that runs on a cursor row and has no SQL form, so without a ready
        // condition the search is refused instead of falling through to the expression text.
        if (search.test && search.condition.isEmpty())
            throw Error("Uvjet traženja ne može se poslati bazi.");
        return search.condition.isEmpty() ? Sql(search.expression.trimmed()) : search.condition;
    }
    if (!searchesField(search))
        return {};
    // A partial search ignores blanks typed at the end: "ab  " is sent as "ab".
    const Value value = search.mode == Mode::Part ? trimmed(search.value) : search.value;
    return adapter.objToFilter({{search.field, value}}, search.comparison, search.upperCase);
}

RowTest keyTest(const Record& key) {
    return [key](const Record& row) {
        // An empty key has to be ruled out first, because all_of over no names is true and would
        // match every row. Trailing blanks are trimmed on the key's side only.
        return !key.isEmpty() && std::ranges::all_of(key.names(), [&](const QString& name) {
            return row.at(name) == trimmed(key.at(name));
        });
    };
}

/// Bare names and the searched cursor's alias mean the row under test; other aliases mean their current rows.
class SearchScope : public Variables {
public:
    SearchScope(const DataSession& session, const QString& alias, const Record& row) : m_alias(alias) {
        setSession(&session).setRow(row);
    }

    std::optional<Value> findField(const QString& alias, const QString& field) const override {
        return equalsIgnoringCase(alias, m_alias) ? findName(field) : Variables::findField(alias, field);
    }

private:
    QString m_alias;
};

RowTest expressionTest(const QString& text, const Cursor& cursor, const DataSession& session) {
    // The expression is built once and kept in the test, but the cursor and the session are held
    // by reference, so the test must not outlive them.
    return [&, expression = Expression(text)](const Record& row) {
        return expression.test(SearchScope(session, cursor.alias(), row));
    };
}

// Captures by value, so the test stays valid after the parameter is gone. With upperCase set only
// the row's text is raised; the wanted value is compared as it comes.
RowTest fieldTest(const SearchParam& search, const Value& value, bool byBeginning) {
    return [=](const Record& row) {
        const Value& field = row.at(search.field);
        // Values that are not both text must be equal, also when searching by beginning.
        if (!field.isText() || !value.isText())
            return field == value;
        const QString text = search.upperCase ? field.text().toUpper() : field.text();
        const QString wanted = value.text();
        // Padding lets a short field match a value with trailing blanks: field "ab" becomes "ab  "
        // and begins with "ab  ", while against "abc" it becomes "ab " and does not match.
        return byBeginning ? text.leftJustified(wanted.size()).startsWith(wanted) : text == trimmedRight(wanted);
    };
}

/// What was typed into a search box, as the field's type.
Value asFieldType(const Value& value, const ColumnSpec& column) {
    if (!value.isText() || column.valueType() == Value::Type::Text)
        return value;
    // Text that cannot be read as the column's type is compared unchanged.
    return readValue(value.text(), column.valueType()).value_or(value);
}

/// Empty when the parameter asks for no search.
RowTest cursorTest(const SearchParam& search, const Cursor& cursor, const DataSession& session, bool byBeginning) {
    if (search.mode == Mode::ObjId)
        return keyTest(search.objId);
    if (search.mode == Mode::Exp)
        return search.test ? search.test : expressionTest(search.expression, cursor, session);
    if (!searchesField(search))
        return {};
    // A partial search goes by beginning whatever byBeginning says; that flag matters for field
    // searches alone.
    if (search.mode == Mode::Part)
        return fieldTest(search, asFieldType(trimmed(search.value), cursor.column(search.field)), true);
    return fieldTest(search, search.value, byBeginning);
}

} // namespace

bool Model::filterData(const SearchParam& search) {
    Adapter* adapter = dataSource(search.source).adapter();
    if (adapter)
        adapter->setFilter(queryCondition(*adapter, search));
    return adapter != nullptr;
}

bool Model::addFilter(const SearchParam& search) {
    Adapter* adapter = dataSource(search.source).adapter();
    if (adapter)
        adapter->addFilter(queryCondition(*adapter, search), search.name);
    return adapter != nullptr;
}

bool Model::removeFilter(const SearchParam& search) {
    Adapter* adapter = dataSource(search.source).adapter();
    if (adapter)
        adapter->removeFilter(search.name);
    return adapter != nullptr;
}

bool Model::orderData(const OrderParam& order) {
    Adapter* adapter = dataSource(order.source).adapter();
    if (!adapter)
        return false;
    // Explicit keys win over a single field; with neither, the empty keys are what the adapter
    // gets.
    const bool byField = order.keys.isEmpty() && !order.field.isEmpty();
    adapter->setOrder(byField ? adapter->objToOrder({{order.field, order.descending ? "DESC" : ""}}) : order.keys);
    return true;
}

bool Model::limitData(const SourceRef& source, int top) {
    Adapter* adapter = dataSource(source).adapter();
    if (adapter)
        adapter->setLimit(top);
    return adapter != nullptr;
}

bool Model::findData(const SearchParam& search) {
    // The filter is set but no row has been looked up, hence false even when the adapter took it.
    if (search.setsFilter) {
        filterData(search);
        return false;
    }
    Cursor& rows = cursor(search.source);
    const RowTest test = cursorTest(search, rows, m_session, false);
    return test && rows.locate(test);
}

bool Model::findNextData(const SearchParam& search) {
    Cursor& rows = cursor(search.source);
    const RowTest test = cursorTest(search, rows, m_session, true);
    if (!test || !canNavigate(search.source))
        return false;
    // Starts after the current row, so from position 4 the first row tested is 5 and repeated
    // calls move on through the matches.
    const bool found = rows.locate(test, rows.position() + 1);
    if (!found)
        rows.last();
    // Needed after a miss too, because the cursor has then gone to the last row and the children
    // must follow it.
    moveInChildren(search.source);
    return found;
}

bool Model::chkIsUnique(const SearchParam& search) {
    const Adapter* adapter = dataSource(search.source).adapter();
    // Becomes true only after the database has answered that nothing matches; a source without an
    // adapter is therefore reported as not unique.
    bool unique = false;
    attempt([&] {
        if (!adapter)
            return;
        Sql condition;
        if (search.mode == Mode::Exp) {
            condition = queryCondition(*adapter, search);
        } else if (search.mode == Mode::Fld && searchesField(search)) {
            condition = adapter->objToFilter({{search.field, search.value}});
            // Leaves the current record out of the check, so a stored value does not clash with
            // itself.
            if (adapter->config().generatedKey && !adapter->config().keyFields.isEmpty())
                condition = condition && !adapter->idToFilter(getObjId(search.source));
        }
        unique = !adapter->chkIfExist(condition);
    });
    return unique;
}

} // namespace vestar
