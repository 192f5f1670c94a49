/*
 * Takes a select command apart into clauses that can be changed one by one, and puts them together
 * again as a statement for one dialect. Parsing works on tokens: the command is split into
 * clauses, the FROM clause further into tables, hints and joins, and each piece is turned back
 * into text. Conditions are kept by name and joined only when the statement is made. The keywords
 * are not stored but added again there, so an empty clause leaves no trace in the text.
 */
#include "data/adapter/sql_object.h"

#include "data/adapter/sql_tokenizer.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

Sql piece(const SqlTokens& tokens) {
    return Sql(sqlText(tokens));
}

bool isJoinMode(const SqlToken& token) {
    return std::ranges::any_of(
        std::initializer_list<QStringView>{u"LEFT", u"RIGHT", u"FULL", u"INNER", u"OUTER", u"CROSS"},
        [&](QStringView mode) { return token.is(mode); });
}

/// The size of the list when the outer statement does not have the word from `start` on.
qsizetype findOuter(const SqlTokens& tokens, QStringView word, qsizetype start = 0) {
    // Tokens inside brackets are passed over, so a JOIN or ON of a sub-select is not taken for one
    // of the outer statement.
    while (start < tokens.size() && (tokens[start].depth > 0 || !tokens[start].is(word)))
        ++start;
    return start;
}

/// Where the next join begins, with its mode.
qsizetype nextJoin(const SqlTokens& tokens, qsizetype start) {
    qsizetype found = findOuter(tokens, u"JOIN", start);
    if (found == tokens.size())
        return found;
    // Steps back over the mode words: in "a LEFT OUTER JOIN b" JOIN is token 3 and the join begins
    // at 1. The bound keeps the search from running back before its start.
    while (found > start && isJoinMode(tokens[found - 1]))
        --found;
    return found;
}

/// A table or a bracketed sub-select, then perhaps AS and an alias.
FromItem parseFromItem(SqlTokens tokens) {
    QString alias;
    // The last token is an alias only if it stands apart and is no symbol. "gdhead AS g" gives the
    // source gdhead and the alias g, while a sub-select that ends in its bracket has none.
    if (tokens.size() > 1 && tokens.last().spaceBefore && tokens.last().kind != SqlToken::Kind::Symbol)
        alias = tokens.takeLast().text;
    if (!tokens.isEmpty() && tokens.last().is(u"AS"))
        tokens.removeLast();
    return {piece(tokens), alias};
}

JoinItem parseJoin(const SqlTokens& tokens) {
    const qsizetype join = findOuter(tokens, u"JOIN");
    // Without an ON this is the size of the list: all that follows JOIN is then the table, and the
    // condition is empty.
    const qsizetype on = findOuter(tokens, u"ON", join);
    const FromItem joined = parseFromItem(tokens.mid(join + 1, on - join - 1));
    return {sqlText(tokens.first(join)), joined.source, joined.alias, piece(tokens.mid(on + 1))};
}

void parseFrom(const SqlTokens& tokens, SqlObject& query) {
    qsizetype start = nextJoin(tokens, 0);
    const SqlTokens tables = tokens.first(start);
    // Hints are looked for before the first join only. When there are none, this is the size of
    // the list, so that every token belongs to the tables and the rest is empty.
    const qsizetype with = findOuter(tables, u"WITH");
    for (const SqlTokens& item : splitAtCommas(tables.first(with)))
        query.from.append(parseFromItem(item));
    // "(NOLOCK)" is three tokens, of which the middle one is kept; an empty pair of brackets is
    // two and gives no hints.
    if (const SqlTokens bracketed = tables.mid(with + 1); bracketed.size() > 2)
        query.with = sqlText(bracketed.mid(1, bracketed.size() - 2));

    while (start < tokens.size()) {
        // The search starts behind this join's own JOIN, which would otherwise be found again and
        // the loop would never advance.
        const qsizetype end = nextJoin(tokens, findOuter(tokens, u"JOIN", start) + 1);
        query.joins.append(parseJoin(tokens.mid(start, end - start)));
        start = end;
    }
}

/// Nothing for an empty body.
Sql clause(const char* keyword, const Sql& body) {
    return body.isEmpty() ? Sql() : keyword + body;
}

Sql aliased(const Sql& source, const QString& alias) {
    return source + clause(" AS ", Sql(alias));
}

} // namespace

// "docdate desc, docrefnum" gives docdate descending and docrefnum ascending. An item that is
// empty, or is nothing but a direction, gives no key.
OrderKeys parseOrder(const QString& text) {
    OrderKeys keys;
    for (SqlTokens item : splitAtCommas(tokenizeSql(text))) {
        const bool descending = !item.isEmpty() && item.last().is(u"DESC");
        if (descending || (!item.isEmpty() && item.last().is(u"ASC")))
            item.removeLast();
        if (!item.isEmpty())
            keys.append({Term(piece(item), {}), descending});
    }
    return keys;
}

void NamedConditions::set(const QString& name, const Sql& condition) {
    // The old entry goes first, so a replaced condition moves behind the others and a name is held
    // at most once.
    m_entries.removeIf([&](const auto& entry) { return equalsIgnoringCase(entry.first, name); });
    if (!condition.isEmpty())
        m_entries.append({name, condition});
}

Sql NamedConditions::value(const QString& name) const {
    for (const auto& [entryName, condition] : m_entries) {
        if (equalsIgnoringCase(entryName, name))
            return condition;
    }
    return {};
}

Sql NamedConditions::combined() const {
    QList<Sql> conditions;
    for (const auto& entry : m_entries)
        conditions.append(entry.second);
    return allOf(conditions);
}

SqlObject SqlObject::parse(const QString& command) {
    SqlTokens tokens = tokenizeSql(command);
    for (SqlToken& token : tokens) {
        // A name in double quotes or square brackets keeps its letter case.
        if (token.kind != SqlToken::Kind::QuotedName)
            token.text = token.text.toUpper();
    }
    SelectClauses clauses = splitSelect(tokens);

    SqlObject query;
    // ALL is taken off the list as well, but leaves `distinct` false.
    if (!clauses.fields.isEmpty() && (clauses.fields.first().is(u"DISTINCT") || clauses.fields.first().is(u"ALL")))
        query.distinct = clauses.fields.takeFirst().is(u"DISTINCT");
    query.fields = piece(clauses.fields);
    parseFrom(clauses.from, query);
    query.where.set(rootFilter, piece(clauses.where));
    query.group = piece(clauses.groupBy);
    query.having.set(rootFilter, piece(clauses.having));
    query.order = parseOrder(sqlText(clauses.orderBy));
    query.top = clauses.top;
    return query;
}

Sql SqlObject::statement(Dialect dialect) const {
    Sql sql = (distinct ? "SELECT DISTINCT " : "SELECT ") + fields + clause(" FROM ", fromList());
    if (dialect == Dialect::SqlServer && !with.isEmpty())
        sql += Sql(" WITH (" + with + ")");
    for (const JoinItem& join : joins) {
        sql += clause(" ", Sql(join.mode)) + " JOIN " + aliased(join.table, join.alias);
        sql += clause(" ON ", join.on);
    }
    QList<Sql> sortKeys;
    for (const OrderKey& key : order)
        sortKeys.append(sortKey(dialect, key.term.sql(), key.descending));

    sql += clause(" WHERE ", where.combined()) + clause(" GROUP BY ", group) + clause(" HAVING ", having.combined()) +
           clause(" ORDER BY ", Sql::join(sortKeys, ", "));
    // The limit comes last because it is applied to the whole statement, ORDER BY included.
    return limited(dialect, sql, top);
}

Sql SqlObject::fromList() const {
    QList<Sql> items;
    for (const FromItem& item : from)
        items.append(aliased(item.source, item.alias));
    return Sql::join(items, ", ");
}

QString SqlObject::fieldTable(const QString& field) const {
    for (const SqlTokens& item : splitAtCommas(tokenizeSql(fields.text()))) {
        // Only an item of a single token can match: for docdate, "gdhead.docdate" gives gdhead. A
        // bare name has nothing behind a point and so matches no named field, and an item with an
        // alias is passed over.
        if (item.size() == 1 && equalsIgnoringCase(item.first().text.section(u'.', 1), field))
            return item.first().text.section(u'.', 0, 0);
    }
    return {};
}

void SqlObject::qualifyFields(const QString& table) {
    QStringList items;
    for (const SqlTokens& item : splitAtCommas(tokenizeSql(fields.text()))) {
        const QString text = sqlText(item);
        // For the table gdhead, "docdate, g.docnum, 5, COUNT(*), *" becomes "gdhead.docdate,
        // g.docnum, 5, COUNT(*), gdhead.*". A number is a word token too, hence the test of the
        // first character.
        const bool isName = item.size() == 1 && item.first().kind == SqlToken::Kind::Word && !text.front().isDigit();
        items.append(text == "*" || (isName && !text.contains(u'.')) ? table + u'.' + text : text);
    }
    // The items keep their order, so the bound values still fit their markers.
    fields = Sql(items.join(", "), fields.values());
}

} // namespace vestar
