/*
 * Prepares a statement, runs it and gives its result columns their types. The constructor first
 * prepares the text as given, while the connection's authorizer notes the table columns that
 * SQLite resolves. Their declared types decide whether calls and CASE branches are rewritten, and
 * a changed text is prepared again. run() binds the values, collects the rows and then asks
 * resultColumns(), which goes by SQLite's declarations and, for computed columns, by what the
 * constructor noted. watchColumnReads() must come before the first statement on a connection, or
 * no types are noted and nothing is rewritten.
 */
#include "platform/sql/sqlite/statement.h"

#include "platform/sql/result_types.h"
#include "platform/sql/sqlite/extensions.h"
#include "platform/sql/sqlite/sqlite_library.h"
#include "platform/values/replace_matches.h"

#include <QRegularExpression>

#include <algorithm>

namespace vestar::sqlite {
namespace {

using ColumnReads = QList<std::pair<QByteArray, QByteArray>>;
// Where the authorizer puts its notes, set only during a constructor's first prepare. SQLite calls
// back on the preparing thread, so one pointer per thread keeps simultaneous prepares apart.
thread_local ColumnReads* columnReads = nullptr;

// Lower case matters: resultColumns() looks for this prefix in names that it has already lowered.
const QString decimalCall = "decimal_value(";
// Captures the bare column only, without qualifier or quotes: "s"."price" gives price. The
// patterns built from it count on this being its single group.
const QString columnPattern = R"re((?:"?\w+"?\.)?"?(\w+)"?)re";

// Few statements have the words of the patterns below, whose first match compiles them: on the threads that the start
// begins, that cost more than preparing their statements. A word counts as the patterns' \b counts it, whole between
// characters other than ASCII letters, digits and the underscore; a call has an opening parenthesis after it.
enum class Use { Alone, Called };

// Literals are not skipped here, so a word inside quotes also gives true. That merely costs a run
// of the pattern, which does skip them.
bool hasWord(QStringView text, std::initializer_list<QLatin1String> words, Use use) {
    const auto isWordCharacter = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
    };
    // One pass over the words of the text, each compared with those sought.
    for (qsizetype at = 0; at < text.size();) {
        if (!isWordCharacter(text[at])) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
        const QStringView found = text.sliced(at, end - at);
        // Whole words are compared, so CHECKSUM(x) does not count as SUM.
        if (std::ranges::any_of(words, [&](QLatin1String word) {
                return found.size() == word.size() && found.compare(word, Qt::CaseInsensitive) == 0;
            })) {
            while (use == Use::Called && end < text.size() && text[end].isSpace())
                ++end;
            if (use == Use::Alone || (end < text.size() && text[end] == u'('))
                return true;
        }
        at = end;
    }
    return false;
}

// A literal is matched first and then discarded whole, so the search resumes behind it: in
// 'max(price)', max(price) only the second is found. A doubled quote, as in 'it''s', reads as two
// adjoining literals. The prefix adds no group, so the pattern's own numbering holds.
QRegularExpression outsideLiterals(const QString& pattern) {
    return QRegularExpression("'[^']*'(*SKIP)(*FAIL)|" + pattern, QRegularExpression::CaseInsensitiveOption);
}

// A null declaration gives empty words, matches no type and so ends as an unknown column.
ColumnSpec declaredAs(const QString& name, const char* declaration) {
    static constexpr std::pair<const char*, ColumnType> types[] = {
        {"VARCHAR", ColumnType::Text},    {"TEXT", ColumnType::Memo},         {"DECIMAL_TEXT", ColumnType::Number},
        {"INTEGER", ColumnType::Integer}, {"BIGINT", ColumnType::Integer},    {"BOOLEAN", ColumnType::Logical},
        {"DATE", ColumnType::Date},       {"DATETIME", ColumnType::DateTime}, {"BLOB", ColumnType::Blob}};

    // "TYPE", "TYPE(WIDTH)" or "TYPE(WIDTH,DECIMALS)", split at its parentheses and commas without a copy: each
    // statement reads the declarations of all its columns.
    QByteArrayView words[3], rest(declaration);
    // DECIMAL_TEXT(12,2) gives DECIMAL_TEXT, 12 and 2. DATE leaves the last two words empty, and
    // toInt() makes them 0.
    for (QByteArrayView& word : words) {
        const auto end = std::ranges::find_if(rest, [](char c) { return c == '(' || c == ')' || c == ','; });
        word = rest.first(end - rest.begin());
        rest = end == rest.end() ? QByteArrayView() : rest.sliced(end - rest.begin() + 1);
    }
    const auto type = std::ranges::find_if(
        types, [&](const auto& known) { return words[0].compare(known.first, Qt::CaseInsensitive) == 0; });
    if (type == std::end(types))
        return unknownColumn(name);
    return {name, type->second, words[1].toInt(), words[2].toInt()};
}

bool isStoredAsText(std::optional<ColumnType> type) {
    return type == ColumnType::Number || type == ColumnType::Date || type == ColumnType::DateTime;
}

} // namespace

// SQLite keeps only the latest error of a connection, so this must be called before anything else
// is asked of it. The extended code tells more than the plain one: a broken unique constraint
// gives "2067", not "19".
DatabaseError lastError(sqlite3* connection, const QString& statement) {
    return DatabaseError(QString::fromUtf8(sqliteFunctions().sqlite3_errmsg(connection)),
                         QString::number(sqliteFunctions().sqlite3_extended_errcode(connection)), statement);
}

void watchColumnReads(sqlite3* connection) {
    // The names are copied into byte arrays, as SQLite's pointers need not outlive the callback.
    // SQLITE_OK permits the action; another answer would refuse it or read the column as NULL.
    const auto note = [](void*, int action, const char* table, const char* column, const char*, const char*) {
        if (action == SQLITE_READ && columnReads)
            columnReads->emplace_back(table, column);
        return SQLITE_OK;
    };
    sqliteFunctions().sqlite3_set_authorizer(connection, note, nullptr);
}

Statement::Statement(sqlite3* connection, const QString& text)
    : m_connection(connection), m_text(text), m_handle(nullptr, sqliteFunctions().sqlite3_finalize) {
    ColumnReads reads;
    {
        columnReads = &reads;
        // Also runs when prepare() throws, so the pointer never outlasts the local list.
        const auto stop = qScopeGuard([] { columnReads = nullptr; });
        prepare(text);
    }
    for (const auto& [table, column] : std::as_const(reads)) {
        const char* declaration = nullptr;
        sqliteFunctions().sqlite3_table_column_metadata(connection, nullptr, table, column, &declaration, nullptr,
                                                        nullptr, nullptr, nullptr);
        const ColumnSpec shape = declaredAs(column.toLower(), declaration);
        // A name keeps its type only while all columns read under it agree. If price is
        // DECIMAL_TEXT in one table and INTEGER in another, it becomes nullopt, and a third
        // DECIMAL_TEXT does not bring it back, since nullopt equals no type.
        const bool isPlain = shape.width >= 0 && m_typesRead.value(shape.name, shape.type) == shape.type;
        m_typesRead.insert(shape.name, isPlain ? std::optional(shape.type) : std::nullopt);
    }
    // Calls go before branches, and both need the types from the first prepare. m_text stays as
    // the caller wrote it, for the error messages.
    if (const QString exact = withExactBranches(withExactCalls(text)); exact != text)
        prepare(exact);
}

void Statement::prepare(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long, as the database's
    // cache does. On return, rest points into utf8 behind the first statement.
    const int outcome =
        sqliteFunctions().sqlite3_prepare_v3(m_connection, utf8, -1, SQLITE_PREPARE_PERSISTENT, &handle, &rest);
    m_handle.reset(handle);
    if (outcome != SQLITE_OK)
        throw lastError(m_connection, m_text);
    // An empty text or a mere comment gives no handle. "SELECT 1;" passes, while "SELECT 1; SELECT
    // 2" leaves a rest and is refused instead of being half run.
    if (!handle || !QByteArray(rest).trimmed().isEmpty())
        throw DatabaseError("očekuje se točno jedna naredba", {}, m_text);
}

// A computed result has neither its column's type nor its collation. So the extremes of a decimal column are
// turned into numbers, and a text in another case gets its alphabet back.
QString Statement::withExactCalls(const QString& text) {
    if (!hasWord(text,
                 {QLatin1String("MIN"), QLatin1String("MAX"), QLatin1String("SUM"), QLatin1String("UPPER"),
                  QLatin1String("LOWER")},
                 Use::Called))
        return text;
    // Group 1 is the function, 2 the column and 3 the word after the call, with or without AS.
    // Calls followed by OVER or FILTER are left alone, because a wrapper would part them from that
    // clause.
    static const QRegularExpression call =
        outsideLiterals(R"re(\b(MIN|MAX|SUM|UPPER|LOWER)\s*\(\s*)re" + columnPattern +
                        R"re(\s*\)(?!\s*(?:OVER|FILTER)\b)(?=\s*(?:AS\s+)?"?(\w*)))re");
    return replaceMatches(text, call, [this](const QRegularExpressionMatch& match) {
        const QString term = match.captured(), function = match.captured(1).toLower();
        const std::optional<ColumnType> type = m_typesRead.value(match.captured(2).toLower());
        if (!type || (function == "sum" && type != ColumnType::Number))
            return term;
        if (function == "upper" || function == "lower")
            return QString(term + " COLLATE croatian");
        // Noted under the call's own text and under the word after it, since SQLite may name the
        // result either way: MAX(price) AS top is found as "max(price)" and as "top".
        m_aggregates.insert(term.toLower(), *type);
        m_aggregates.insert(match.captured(3).toLower(), *type);
        return function != "sum" && type == ColumnType::Number ? QString(decimalCall + term + u')') : term;
    });
}

// The same for a decimal column that is a whole branch of a CASE.
QString Statement::withExactBranches(const QString& text) const {
    if (!hasWord(text, {QLatin1String("THEN"), QLatin1String("ELSE")}, Use::Alone))
        return text;
    // The lookahead demands that the branch ends after the column, so THEN price * 2 stays as it
    // is. It does not consume the next ELSE, which can therefore start a match of its own.
    static const QRegularExpression branch =
        outsideLiterals(R"(\b(THEN|ELSE)\s+()" + columnPattern + R"()(?=\s+(?:WHEN|ELSE|END)\b))");
    return replaceMatches(text, branch, [this](const QRegularExpressionMatch& match) {
        if (m_typesRead.value(match.captured(3).toLower()) != ColumnType::Number)
            return match.captured();
        return QString(match.captured(1) + u' ' + decimalCall + match.captured(2) + u')');
    });
}

// Places count from 1. SQLITE_STATIC makes SQLite read the bytes where they lie, so kept must hold
// them until the bindings are cleared.
void Statement::bind(int place, const Value& value, QList<QByteArray>& kept) {
    sqlite3_stmt* const handle = m_handle.get();
    const auto bindText = [&](const QString& text) {
        const QByteArray& utf8 = kept.emplace_back(text.toUtf8());
        return sqliteFunctions().sqlite3_bind_text(handle, place, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    };
    const auto outcome = [&] {
        switch (value.type()) {
        case Value::Type::Null: return sqliteFunctions().sqlite3_bind_null(handle, place);
        case Value::Type::Integer: return sqliteFunctions().sqlite3_bind_int64(handle, place, value.integer());
        case Value::Type::Logical: return sqliteFunctions().sqlite3_bind_int(handle, place, value.logical());
        case Value::Type::Number:
            // 12.50 goes in as a real; a decimal of 18 digits would lose some that way and goes in
            // as text.
            if (const auto real = asExactReal(value.number()))
                return sqliteFunctions().sqlite3_bind_double(handle, place, *real);
            return bindText(value.number().toString());
        case Value::Type::Date:
        case Value::Type::DateTime: return bindText(storedMoment(value));
        case Value::Type::Bytes: {
            const QByteArray& bytes = kept.emplace_back(value.bytes());
            return sqliteFunctions().sqlite3_bind_blob(handle, place, bytes.constData(), int(bytes.size()),
                                                       SQLITE_STATIC);
        }
        default: return bindText(value.text());
        }
    }();
    if (outcome != SQLITE_OK)
        throw lastError(m_connection, m_text);
}

// The file keeps a column's declaration as the program that made it wrote it, which may be narrower than the
// schema's after an upgrade: a cursor of that shape would cut what it is given to the old width.
std::vector<ColumnSpec> Statement::resultColumns(const Schema& schema) const {
    sqlite3_stmt* const handle = m_handle.get();
    std::vector<ColumnSpec> columns;
    for (int i = 0; i < sqliteFunctions().sqlite3_column_count(handle); ++i) {
        QString name = QString::fromUtf8(sqliteFunctions().sqlite3_column_name(handle, i)).toLower();
        // Undoes the wrapper of withExactCalls(): "decimal_value(max(price))" becomes
        // "max(price)", the name the caller expects and the key in m_aggregates.
        if (name.startsWith(decimalCall))
            name = name.mid(decimalCall.size()).chopped(1);

        // SQLite gives a declaration only for a result that comes straight from a table column;
        // expressions give null and are looked up by name.
        if (const char* declaration = sqliteFunctions().sqlite3_column_decltype(handle, i))
            columns.push_back(declaredShape(schema,
                                            QString::fromUtf8(sqliteFunctions().sqlite3_column_table_name(handle, i)),
                                            QString::fromUtf8(sqliteFunctions().sqlite3_column_origin_name(handle, i)),
                                            declaredAs(name, declaration)));
        else if (m_aggregates.contains(name))
            columns.push_back(unknownColumn(name, m_aggregates[name]));
        else if (isStoredAsText(m_typesRead.value(name)))
            columns.push_back(unknownColumn(name, m_typesRead[name]));
        else
            columns.push_back(unknownColumn(name));
    }
    return columns;
}

QueryResult Statement::run(const QList<Value>& values, const Schema& schema) {
    sqlite3_stmt* const handle = m_handle.get();
    // SQLite would take a parameter without a value for NULL, so a wrong count is refused before
    // anything is bound.
    if (values.size() != sqliteFunctions().sqlite3_bind_parameter_count(handle))
        throw DatabaseError("broj vrijednosti ne odgovara broju parametara", {}, m_text);
    QList<QByteArray> kept;
    kept.reserve(values.size());
    // Declared after kept, so it runs first, also on an exception: the bindings are gone before
    // their bytes are freed, and the statement is ready for its next run.
    const auto release = qScopeGuard([handle] {
        sqliteFunctions().sqlite3_reset(handle);
        sqliteFunctions().sqlite3_clear_bindings(handle);
    });
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i], kept);

    QueryResult result;
    for (int outcome; (outcome = sqliteFunctions().sqlite3_step(handle)) != SQLITE_DONE;) {
        if (outcome != SQLITE_ROW)
            throw lastError(m_connection, m_text);
        QList<Value>& row = result.rows.emplace_back(sqliteFunctions().sqlite3_data_count(handle));
        for (int i = 0; i < row.size(); ++i)
            row[i] = readValue(sqliteFunctions().sqlite3_column_value(handle, i));
    }
    // Asked after stepping, because SQLite may prepare a statement anew in its first step when the
    // schema has changed. A result without rows still gets its columns.
    result.columns = resultColumns(schema);
    return result;
}

} // namespace vestar::sqlite
