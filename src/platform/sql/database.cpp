#include "platform/sql/database.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/sql/result_types.h"

#include <QRandomGenerator>
#include <QThread>

namespace vestar {
namespace {

/// The databases of this program whose outermost transaction is open.
int openOutermost = 0;

// PostgreSQL's deadlock and serialization failure; SQL Server tells its deadlock victim (1205) as the latter too.
bool endsForAnother(const QString& engineCode, const QString& sqlState) {
    return sqlState == "40P01" || sqlState == "40001" || engineCode == "1205";
}

QString shownMessage(const QString& engineMessage, const QString& engineCode, const QString& sqlState) {
    if (endsForAnother(engineCode, sqlState))
        return "Poslužitelj baze podataka prekinuo je posao jer su drugi korisnici u isto vrijeme radili s istim "
               "podacima. Ponovite ga.";
    return "Greška baze podataka: " + engineMessage;
}

// The other holder is woken as this one rolls back; begun again at once, this one could take the same rows before the
// other does, and meet it again. A short pause, longer each time and unlike the other's, lets it go.
void pauseAfter(int attempt) {
    QThread::msleep(attempt * 20 + QRandomGenerator::global()->bounded(30));
}

} // namespace

bool anyTransactionOpen() {
    return openOutermost > 0;
}

DatabaseError::DatabaseError(const QString& engineMessage, const QString& engineCode, const QString& statement,
                             const QString& sqlState, std::source_location where)
    : Error(shownMessage(engineMessage, engineCode, sqlState), database,
            {statement.isEmpty() ? engineMessage.simplified() : engineMessage.simplified() + " [" + statement + "]",
             sqlState, engineCode},
            where),
      m_engineMessage(engineMessage), m_engineCode(engineCode), m_statement(statement),
      m_endedForAnother(endsForAnother(engineCode, sqlState)) {}

DatabaseError::DatabaseError(const QString& shownMessage, const DatabaseError& cause, std::source_location where)
    : Error(shownMessage, database, cause.details(), where), m_engineMessage(cause.m_engineMessage),
      m_engineCode(cause.m_engineCode), m_statement(cause.m_statement) {}

DatabaseError DatabaseError::lostConnection(const DatabaseError& cause, Lost when, std::source_location where) {
    if (when == Lost::AtItsEnd) {
        DatabaseError lost("Veza s bazom podataka prekinuta je upravo pri snimanju, pa provjerite jesu li podaci ipak "
                           "snimljeni prije nego što posao ponovite.",
                           cause, where);
        lost.m_lostAnswer = LostAnswer::Unknown;
        return lost;
    }
    return {"Veza s bazom podataka prekinuta je usred posla, pa od njega ništa nije snimljeno. Ponovite ga.", cause,
            where};
}

DatabaseError DatabaseError::answerLost(const DatabaseError& cause, LostAnswer found, OwnRows rows,
                                        std::source_location where) {
    DatabaseError lost(found == LostAnswer::NotStored
                           ? "Veza s bazom podataka prekinuta je upravo pri snimanju, a provjera na novoj vezi "
                             "pokazala je da podaci nisu snimljeni, pa posao možete ponoviti."
                           : "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj još nije dostupan "
                             "pa se ne zna jesu li podaci snimljeni.",
                       cause, where);
    lost.m_lostAnswer = found;
    lost.m_ownRows = std::make_shared<const OwnRows>(std::move(rows));
    return lost;
}

const OwnRows& DatabaseError::ownRows() const {
    static const OwnRows none;
    return m_ownRows ? *m_ownRows : none;
}

StepFound lookForOwnRows(Database& database, const OwnRows& rows) {
    if (rows.empty())
        return StepFound::Unknown;
    try {
        QStringList tables;
        for (const OwnRow& row : rows) {
            if (!tables.contains(row.table))
                tables.append(row.table);
        }
        // A few rows a statement, within what every engine binds.
        constexpr int atOnce = 100;
        for (const QString& table : tables) {
            QList<Sql> conditions;
            for (const OwnRow& row : rows) {
                if (row.table == table)
                    conditions.append(row.condition);
            }
            for (qsizetype first = 0; first < conditions.size(); first += atOnce) {
                const Sql found =
                    "SELECT COUNT(*) FROM " + sqlName(table) + " WHERE " + anyOf(conditions.mid(first, atOnce));
                if (database.value(found).integer() > 0)
                    return StepFound::Stood;
            }
        }
        return StepFound::NotStored;
    } catch (const DatabaseError& error) {
        logError(error);
        return StepFound::Unknown;
    }
}

QList<Record> QueryResult::records() const {
    Record shape;
    for (const ColumnSpec& column : columns)
        shape.set(column.name, {});
    QList<Record> all;
    all.reserve(rows.size());
    for (const QList<Value>& row : rows)
        all.append(shape.withValues(row));
    return all;
}

Cursor QueryResult::toCursor(const QString& alias) const {
    Cursor cursor(alias, columns);
    cursor.load(rows);
    return cursor;
}

Database::Database() = default;
Database::~Database() {
    if (m_depth > 0)
        --openOutermost;
}

void Database::prepare(const Sql&) {}

template <class Step>
std::invoke_result_t<Step> Database::counted(const Step& step) {
    try {
        return step();
    } catch (const DatabaseError& error) {
        if (error.endedForAnother() && m_depth > 0) {
            ++m_endedForAnother;
            m_lastEnded.emplace(error);
        }
        throw;
    }
}

QueryResult Database::query(const Sql& statement, const std::vector<ColumnSpec>& expected) {
    QueryResult result = counted([&] { return fetch(statement); });
    settleTypes(result, expected);
    return result;
}

Value Database::value(const Sql& statement) {
    return query(statement).rows.value(0).value(0);
}

int Database::execute(const Sql& statement) {
    return counted([&] { return change(statement); });
}

qint64 Database::insert(const QString& table, const Record& values, const QString& keyColumn) {
    const Sql statement = insertStatement(dialect(), table, values, keyColumn);
    const Value key = value(statement);
    if (!key.isNumeric())
        throw DatabaseError(QString("tablica %1 nije vratila ključ novog retka").arg(table), {}, statement.text());
    return key.integer();
}

void Database::begin() {
    beginLevel(m_depth + 1);
    if (++m_depth == 1) {
        ++openOutermost;
        m_endedBeforeOutermost = m_endedForAnother;
        m_ownRows.clear();
        m_owned.clear();
    }
    m_owned.push_back(m_ownRows.size());
}

void Database::ownRow(const QString& table, const Sql& condition) {
    if (m_depth > 0)
        m_ownRows.push_back({table, condition});
}

void Database::commit() {
    if (m_depth == 0)
        throw Error("Nema otvorene transakcije.");
    // The server may have undone the whole transaction, or only the statement that a caller then caught: either way
    // what stands of it is not what its step meant to write.
    if (m_depth == 1 && m_endedForAnother > m_endedBeforeOutermost && m_lastEnded)
        throw *m_lastEnded;
    try {
        counted([&] { commitLevel(m_depth); });
    } catch (const DatabaseError& error) {
        if (m_depth > 1 || error.lostAnswer() != LostAnswer::Unknown || m_ownRows.empty())
            throw;
        // The transaction went with its connection, whatever the server made of it; a new one is asked.
        OwnRows own = std::exchange(m_ownRows, {});
        m_owned.clear();
        m_depth = 0;
        --openOutermost;
        switch (lookForOwnRows(*this, own)) {
        case StepFound::Stood: return;
        case StepFound::NotStored: throw DatabaseError::answerLost(error, LostAnswer::NotStored);
        case StepFound::Unknown: throw DatabaseError::answerLost(error, LostAnswer::Unknown, std::move(own));
        }
    }
    m_owned.pop_back();
    if (--m_depth == 0)
        --openOutermost;
}

void Database::rollback() {
    if (m_depth == 0)
        throw Error("Nema otvorene transakcije.");
    const auto leave = qScopeGuard([this] {
        m_ownRows.resize(m_owned.back());
        m_owned.pop_back();
        if (--m_depth == 0)
            --openOutermost;
    });
    rollbackLevel(m_depth);
}

bool Database::hasTable(const QString& table) {
    return tableNames().contains(table.trimmed(), Qt::CaseInsensitive);
}

std::vector<ColumnSpec> Database::tableColumns(const QString& table) {
    const Table* declared = m_schema.find(table.trimmed());
    return declared ? declared->columnSpecs() : storedColumns(table);
}

std::vector<ColumnSpec> Database::storedColumns(const QString& table) {
    return query("SELECT * FROM " + sqlName(table) + " WHERE " + noRows()).columns;
}

QStringList Database::tableNames() {
    QStringList names;
    for (const QList<Value>& row : query(tableNamesQuery(dialect())).rows)
        names.append(row[0].text().toLower());
    return names;
}

QList<IndexInfo> Database::tableIndexes(const QString& table) {
    QList<IndexInfo> indexes;
    for (const QList<Value>& row : query(indexColumnsQuery(dialect(), table.trimmed().toLower())).rows) {
        const QString name = row[0].text().toLower();
        if (indexes.isEmpty() || indexes.last().name != name)
            indexes.append({.name = name, .unique = !isEmpty(row[1])});
        indexes.last().columns.append(row[2].text().toLower());
    }
    return indexes;
}

QStringList Database::tableTriggers(const QString& table) {
    QStringList names;
    for (const StoredTrigger& trigger : storedTriggers(table))
        names.append(trigger.name);
    return names;
}

std::vector<StoredTrigger> Database::storedTriggers(const QString& table) {
    std::vector<StoredTrigger> triggers;
    for (const QList<Value>& row : query(triggersQuery(dialect(), table.trimmed().toLower())).rows)
        triggers.push_back({.name = row[0].text().toLower(), .text = row[1].text(), .function = row[2].text()});
    return triggers;
}

Transaction::Transaction(Database& database) : m_database(database), m_level(database.transactionDepth() + 1) {
    m_telling = std::make_unique<TellingHeld>();
    database.begin();
}

Transaction::~Transaction() {
    while (!m_committed && m_database.transactionDepth() >= m_level)
        attempt([this] { m_database.rollback(); });
    // What was told meanwhile is shown once the locks are gone.
    m_telling.reset();
}

void Transaction::commit() {
    if (m_committed || m_database.transactionDepth() != m_level)
        throw Error("Transakcije nisu završene redom kojim su otvorene.");
    try {
        m_database.commit();
    } catch (...) {
        // A commit whose answer was lost may end the transaction all the same (Database::commit()).
        m_committed = m_database.transactionDepth() < m_level;
        throw;
    }
    m_committed = true;
    m_telling.reset();
}

void repeatedWhereEnded(Database& database, const std::function<void()>& step) {
    if (database.transactionDepth() > 0)
        return step();
    for (int attempt = 1;; ++attempt) {
        const int ended = database.endedForAnother();
        TellingHeld telling;
        try {
            step();
        } catch (const std::exception& error) {
            const auto* refused = dynamic_cast<const DatabaseError*>(&error);
            // A commit whose answer was lost and that was found not stored is done again as well.
            const bool endedByServer =
                database.endedForAnother() > ended ||
                (refused && (refused->endedForAnother() || refused->lostAnswer() == LostAnswer::NotStored));
            if (!endedByServer || attempt == stepAttempts || database.transactionDepth() > 0)
                throw;
            telling.drop();
            pauseAfter(attempt);
            continue;
        }
        // A step that caught what the server ended committed nothing (Database::commit()), whatever it gives.
        if (database.endedForAnother() == ended || !database.lastEndedForAnother())
            return;
        if (attempt == stepAttempts)
            throw *database.lastEndedForAnother();
        telling.drop();
        pauseAfter(attempt);
    }
}

} // namespace vestar
