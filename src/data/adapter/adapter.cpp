/*
 * Turns an AdapterConfig into SQL, fills the cursor with the result and describes how its rows are
 * written back. The query is built at first use and kept, so filters, joins, order and limit set
 * on it hold for each later requery(). Reads into the cursor go through fill(), which traces them
 * and words their errors. term() is the one place where a field's name becomes SQL, and the
 * filters, orders and write target made here rest on it.
 */
#include "data/adapter/adapter.h"

#include "data/adapter/adapter_trace.h"
#include "data/database/db.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vestar {
namespace {

QList<Term> everyColumn(const Table& table) {
    QList<Term> terms;
    for (const DeclaredColumn* column : table.declaredColumns())
        terms.append(*column);
    return terms;
}

Sql selectList(const QList<Term>& terms) {
    QList<Sql> items;
    for (const Term& term : terms)
        items.append(term.sql() + " AS " + sqlName(term.result().name));
    return Sql::join(items, ", ");
}

SqlObject describedQuery(const AdapterConfig& config) {
    SqlObject query;
    query.fields = selectList(config.columns.isEmpty() ? everyColumn(*config.table) : config.columns);
    query.from = {{sqlName(config.table->layoutName())}};
    query.joins = config.joins;
    // The configured condition takes the root filter's place, the same that setFilter() replaces
    // later. Named filters stand beside it.
    query.where.set(rootFilter, config.where);
    query.order = config.order;
    query.top = config.limit;
    return query;
}

SqlObject commandQuery(const AdapterConfig& config) {
    SqlObject query = SqlObject::parse(config.selectCmd);
    // The fields of a written command get the table's name in front where the configuration asks
    // for it.
    if (config.aliaseFields)
        query.qualifyFields(config.table->layoutName());
    return query;
}

/// The shapes that are known before the query runs.
std::vector<ColumnSpec> knownColumns(const AdapterConfig& config) {
    if (config.columns.isEmpty())
        return config.table->columnSpecs();
    std::vector<ColumnSpec> columns;
    for (const Term& term : config.columns) {
        // A term without a type is left out here, so its shape has to come from the result.
        // cursorColumns() does list it.
        if (term.isTyped())
            columns.push_back(term.result());
    }
    return columns;
}

/// A key that the order names as text may be qualified and quoted, but `puq_id` is no such key.
bool ordersByKey(const OrderKey& order, const Term& key) {
    // The name is what follows the last dot, without quotes: `a."b"` gives `b`. It is then
    // compared as a whole, not by its ending.
    const QString name = order.term.sql().text().section(u'.', -1).remove(u'"').trimmed();
    return order.term.sql() == key.sql() || equalsIgnoringCase(name, key.result().name);
}

void breakTiesByKey(SqlObject& query, const Table& table) {
    const Term key(table.uq_id);
    // Rows that are equal in the given order could otherwise change places from one read to the
    // next. Where the key is already in the order nothing is added, as no ties are left after it.
    if (std::ranges::none_of(query.order, [&](const OrderKey& order) { return ordersByKey(order, key); }))
        query.order.append(key);
}

/// A read that the database refused tells what the database did, in its words; the cursor and the statement go to the
/// error log with the engine's text.
[[noreturn]] void throwFillError(const QString& alias, const Sql& statement, const Error& cause) {
    // The clipboard belongs to a GUI application, so a program without one skips this.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(statement.text());
    // A refusal by the database stays a DatabaseError, so that callers can still tell it from
    // others. Any other error is wrapped with the statement, its own message becoming the first of
    // the details.
    if (const auto* refused = dynamic_cast<const DatabaseError*>(&cause))
        throw DatabaseError::within(*refused, QString("CA [%1]").arg(alias.toUpper()));
    throw Error(QString("Greška u CA [%1] [%2]").arg(alias.toUpper(), statement.text()), cause.number(),
                QStringList{cause.message()} + cause.details());
}

/// A search box hands over text whatever the column is, and the servers compare only like with like.
Value comparable(const Value& value, const Term& term) {
    if (!term.isTyped() || value.isNull())
        return value;
    const Value::Type wanted = term.result().valueType();
    // For a text column a number or date is turned into text, and for the others a text is read as
    // the column's type. A text that cannot be read so, such as "abc" for a number, becomes an
    // empty Value.
    if (wanted == Value::Type::Text)
        return value.isText() ? value : toNeutral(value);
    return value.isText() ? readValue(value.text(), wanted).value_or(Value()) : value;
}

Sql condition(Term term, const QString& comparison, const Value& searched, bool upperCase) {
    const Value value = comparable(searched, term);
    // Just the column is put in capitals here; the searched text goes on as it came, so the caller
    // supplies it in capitals.
    if (upperCase && value.isText())
        term = upper(term);
    // For text "=" means begins with: "An" also finds "Ana". Numbers and dates fall through to a
    // real comparison.
    if (comparison == "=" && value.isText())
        return beginsWith(term, value.text());
    // "$" looks for the text anywhere in the column, and for a value that is no text it means
    // equality.
    if (comparison == "$")
        return value.isText() ? contains(term, value.text()) : equals(term, value);
    return compares(term, comparison, value);
}

void takeVersion(WriteTarget& target, const Version& version) {
    target.versionField = version.name;
    target.conflictMessage = version.conflictMessage();
    target.goneMessage = version.goneMessage();
}

} // namespace

std::vector<ColumnSpec> AdapterConfig::cursorColumns() const {
    if (columns.isEmpty())
        return table->columnSpecs();
    std::vector<ColumnSpec> specs;
    for (const Term& term : columns)
        specs.push_back(term.result());
    return specs;
}

Adapter::Adapter(Cursor& cursor, AdapterConfig config) : m_cursor(cursor), m_config(std::move(config)) {
    m_cursor.setBuffered(true);
}

SqlObject& Adapter::query() const {
    if (!m_query) {
        // A written command wins over the described table and columns, which are then not used to
        // build the query.
        m_query = m_config.selectCmd.isEmpty() ? describedQuery(m_config) : commandQuery(m_config);
        // Hints that the command brings itself are kept.
        if (m_config.noLock && m_query->with.isEmpty())
            m_query->with = "NOLOCK";
    }
    return *m_query;
}

void Adapter::setFilter(const Sql& condition) {
    query().where.set(rootFilter, condition);
}

void Adapter::addFilter(const Sql& condition, const QString& name) {
    // An empty condition changes nothing, so a filter is taken away with removeFilter() and not by
    // adding an empty one.
    if (!condition.isEmpty() && !name.isEmpty())
        query().where.set(name, condition);
}

void Adapter::removeFilter(const QString& name) {
    query().where.set(name, {});
}

void Adapter::setJoin(QList<JoinItem> joins) {
    query().joins = std::move(joins);
}

void Adapter::setWith(const QString& hints) {
    query().with = hints;
}

void Adapter::setOrder(OrderKeys order) {
    query().order = std::move(order);
}

void Adapter::setLimit(int rows) {
    query().top = rows;
}

void Adapter::requery() {
    // The key is added to a copy, so the stored order remains what the caller set.
    SqlObject ordered = query();
    // A written command keeps exactly the order it states.
    if (m_config.selectCmd.isEmpty())
        breakTiesByKey(ordered, table());
    QueryResult result = fill(ordered.statement(db().dialect()));
    // The cursor is rebuilt just when the columns differ, and before the rows are loaded, since
    // they have to fit its columns.
    if (result.columns != m_cursor.columns())
        m_cursor.restructure(std::move(result.columns));
    m_cursor.load(std::move(result.rows));
}

QList<Record> Adapter::storedRows(const Sql& condition) const {
    // This reads the table's declared columns whatever the adapter selects, and leaves out its
    // filters and limit. The joins stay, so that the condition may name a joined table.
    SqlObject all = describedQuery({.table = m_config.table, .joins = query().joins, .where = condition});
    breakTiesByKey(all, table());
    return db().query(all.statement(db().dialect()), table().columnSpecs()).records();
}

QList<Record> Adapter::queriedRows(const Sql& condition) const {
    SqlObject chosen = query();
    // Clearing the whole clause drops the named filters too, so a row is found even if the current
    // filters hide it. Columns and joins remain those of the query.
    chosen.where = {};
    chosen.where.set(rootFilter, condition);
    chosen.top = 0;
    return fill(chosen.statement(db().dialect())).records();
}

QueryResult Adapter::fill(const Sql& statement) const {
    traceBeforeFill(statement);
    QueryResult result;
    try {
        result = db().query(statement, knownColumns(m_config));
    } catch (const Error& cause) {
        // The failure is traced first, because the next call does not return.
        traceAfterFill(statement, false);
        throwFillError(m_cursor.alias(), statement, cause);
    }
    traceAfterFill(statement, true);
    return result;
}

Sql Adapter::selectOfFiltered(const QString& field) const {
    // Just the root filter is taken over; named filters do not narrow this select.
    return selectFromTable(term(field).sql(), query().where.value(rootFilter));
}

Sql Adapter::selectFromTable(const Sql& selectList, const Sql& condition) const {
    // No joins, order or limit are carried over, so the condition can name columns of the main
    // table alone.
    SqlObject bare{.fields = selectList, .from = query().from};
    bare.where.set(rootFilter, condition);
    return bare.statement(db().dialect());
}

bool Adapter::chkIfExist(const Sql& condition) const {
    // One row answers the question, so the server need not look for more.
    return !db().rows(limited(db().dialect(), selectFromTable("1 AS one", condition), 1)).isEmpty();
}

bool Adapter::chkIsUnique(const Sql& condition) const {
    // Two rows are enough to prove a duplicate. No row at all also counts as unique.
    return db().rows(limited(db().dialect(), selectFromTable("1 AS one", condition), 2)).size() < 2;
}

qint64 Adapter::getCount(const Sql& condition) const {
    return db().value(selectFromTable("COUNT(*) AS fldcounted", condition)).integer();
}

Term Adapter::term(const QString& field) const {
    // A prefix is ignored: "a.b" is looked up as "b".
    const QString name = field.section(u'.', -1).trimmed();
    if (!m_config.selectCmd.isEmpty() && m_cursor.has(name)) {
        // In a command the field may belong to any of its tables, so the prefix is taken from the
        // command itself, and left out when it names none.
        const QString prefix = query().fieldTable(name);
        return {sqlName(prefix.isEmpty() ? name : prefix + u'.' + name), m_cursor.column(name)};
    }
    // The adapter's own columns come before the table's, so a joined or computed column is meant
    // where both have the name.
    for (const Term& column : m_config.columns) {
        if (equalsIgnoringCase(column.result().name, name))
            return column;
    }
    if (const DeclaredColumn* column = table().findColumn(name))
        return *column;
    throw Error(QString("Polje '%1' ne postoji u tablici '%2'.").arg(name, table().layoutName()));
}

Sql Adapter::idToFilter(const Record& key) const {
    return objToFilter(key);
}

Sql Adapter::objToFilter(const Record& values, const QString& comparison, bool upperCase) const {
    QList<Sql> conditions;
    // Names and values are paired by position, and the resulting conditions must all hold.
    for (int i = 0; i < values.size(); ++i)
        conditions.append(condition(term(values.names()[i]), comparison.trimmed(), values.values()[i], upperCase));
    return allOf(conditions);
}

OrderKeys Adapter::objToOrder(const Record& directions) const {
    OrderKeys keys;
    for (const QString& field : directions.names())
        keys.append({term(field), equalsIgnoringCase(directions.at(field).text().trimmed(), u"DESC")});
    return keys;
}

WriteTarget Adapter::writeTarget() const {
    // Without key fields a stored row could not be found again, so such an adapter is treated as
    // read-only.
    if (m_config.readOnly || m_config.keyFields.isEmpty())
        throw Error(QString("Podaci '%1' otvoreni su samo za čitanje.").arg(m_cursor.alias()));

    WriteTarget target{.table = table().layoutName(),
                       .keyFields = m_config.keyFields,
                       .generatedKey = m_config.generatedKey,
                       .keyOnly = m_config.keyOnly,
                       .serverSideFields = m_config.serverSideFields};
    // A column of a joined table may have the name of one of ours.
    for (const DeclaredColumn* column : table().declaredColumns()) {
        // If the selected column of that name has other SQL than the table's own, its value comes
        // from elsewhere and must not be written here.
        if (m_config.columns.isEmpty() || term(column->name).sql() == Term(*column).sql())
            target.columns.push_back(*column);
    }
    // The version can be compared just when the cursor has read it; otherwise the target gets the
    // general message below.
    if (const Version* version = table().version(); version && m_cursor.has(version->name)) {
        takeVersion(target, *version);
        for (const ColumnSpec& column : target.columns) {
            // The target's columns were taken from the table's declared ones above, so
            // findColumn() finds each of them.
            const WrittenApart& apart = table().findColumn(column.name)->options().writtenApart;
            if (m_cursor.has(column.name) && apart)
                target.apartFields.append(column.name);
            if (m_cursor.has(column.name) && apart.comesWithASend())
                target.sentFields.append(column.name);
        }
        // The table's address is captured and not the adapter, so the table has to outlive the
        // target.
        target.storedMeanwhile = [table = &table()](const QString& column, const Value& stored) {
            return table->storedMeanwhile(column, stored);
        };
    } else {
        // Told where the editor offers to read the record again, so the words give no advice of their own.
        target.conflictMessage = "Zapis je u međuvremenu promijenio drugi korisnik.";
    }
    traceWrites(target);
    return target;
}

WriteTarget versionTarget(const Table& header) {
    WriteTarget target{.table = header.layoutName()};
    // The header must have a version, as it is used unchecked. The target holds no columns or key
    // fields, just the table, its version field and the messages.
    takeVersion(target, *header.version());
    traceWrites(target);
    return target;
}

} // namespace vestar
