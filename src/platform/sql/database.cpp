#include "platform/sql/database.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/sql/conditions.h"
#include "platform/sql/ddl.h"
#include "platform/sql/result_types.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace vestar {
namespace {

/// The databases of this program whose outermost transaction is open.
int openOutermost = 0;

using Kind = DatabaseError::Kind;

// SQLite's primary result codes, the low byte of the extended ones that it gives.
enum SqliteCode {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteTooBig = 18,
    SqliteConstraint = 19,
    SqliteMismatch = 20,
    SqliteRange = 25,
    SqliteNotADatabase = 26,
};
constexpr int sqliteTriggerRaised = 1811;  // SQLITE_CONSTRAINT_TRIGGER: RAISE(ABORT, ...) of a trigger
constexpr int sqliteFolderReadOnly = 1544; // SQLITE_READONLY_DIRECTORY: the file's journal cannot be made in its folder

Kind kindOf(const QString& engineCode, const QString& sqlState) {
    // PostgreSQL's deadlock and serialization failure; SQL Server tells its deadlock victim (1205) as the latter too.
    if (sqlState == "40P01" || sqlState == "40001" || engineCode == "1205")
        return Kind::EndedForAnother;
    if (sqlState == "P0001")
        return Kind::OwnWords;
    if (sqlState == "57014")
        return Kind::TooSlow;
    // The connection's exceptions, and a server that is shutting down or not yet taking connections.
    if (sqlState.startsWith("08") || sqlState == "57P01" || sqlState == "57P02" || sqlState == "57P03")
        return Kind::Unreachable;
    if (sqlState == "3D000")
        return Kind::NoSuchDatabase;
    if (sqlState.startsWith("22"))
        return Kind::DoesNotFit;
    if (sqlState.startsWith("23"))
        return Kind::RecordRefused;
    bool numeric = false;
    const int code = engineCode.toInt(&numeric);
    if (!sqlState.isEmpty() || !numeric)
        return Kind::Refused;
    if (code == sqliteTriggerRaised)
        return Kind::OwnWords;
    if (code == sqliteFolderReadOnly)
        return Kind::FolderReadOnly;
    switch (code & 0xff) {
    case SqliteConstraint: return Kind::RecordRefused;
    case SqliteTooBig:
    case SqliteMismatch:
    case SqliteRange: return Kind::DoesNotFit;
    case SqliteFull: return Kind::DiskFull;
    case SqliteIoError: return Kind::DiskFailed;
    // Told once the wait for the other holder has run out.
    case SqliteBusy:
    case SqliteLocked: return Kind::FileHeld;
    case SqliteReadOnly: return Kind::ReadOnly;
    case SqliteNotADatabase: return Kind::NotAWorkArea;
    case SqliteCorrupt: return Kind::Damaged;
    default: return Kind::Refused;
    }
}

/// What goes before words of our own.
const QString ownWordsBefore = "Greška baze podataka: ";

// A trigger's message as it wrote it, without the server's "ERROR:" and what the driver puts after it.
QString ownWords(const QString& engineMessage) {
    static const QRegularExpression severity(R"(^\s*(ERROR|FATAL|GREŠKA):\s*)");
    static const QRegularExpression driversTail(R"(;?\s*\n.*$|;\s*Error while executing the query.*$)",
                                                QRegularExpression::DotMatchesEverythingOption);
    return QString(engineMessage).remove(severity).remove(driversTail).trimmed();
}

/// The words of a file that cannot be opened, naming it: `told` is what its kind says of any statement.
QString openingMessage(Kind kind, const QString& file, const QString& told) {
    const QString named = QDir::toNativeSeparators(file);
    switch (kind) {
    case Kind::NotAWorkArea:
        return QString("Datoteka \"%1\" nije radno područje ovog programa, pa se ne može otvoriti.").arg(named);
    case Kind::Damaged:
        return QString("Datoteka \"%1\" je oštećena, pa se ne može otvoriti. Neka je administrator vrati iz sigurnosne "
                       "kopije.")
            .arg(named);
    case Kind::FileHeld:
        return QString("Datoteku \"%1\" drži drugi program ili korisnik, pa se ne može otvoriti. Pokušajte ponovno "
                       "malo kasnije.")
            .arg(named);
    case Kind::ReadOnly:
        return QString("Datoteka \"%1\" dopušta samo čitanje, pa se ne može otvoriti. Neka administrator dopusti "
                       "upisivanje u nju i u njezinu mapu, pa pokušajte ponovno.")
            .arg(named);
    case Kind::FolderReadOnly:
        return QString("Mapa \"%1\" dopušta samo čitanje, pa se datoteka \"%2\" u njoj ne može otvoriti. Neka "
                       "administrator dopusti upisivanje u tu mapu, pa pokušajte ponovno.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()), named);
    case Kind::Refused:
        if (!told.startsWith(ownWordsBefore))
            return QString("Baza \"%1\" se ne može otvoriti.").arg(named);
        return QString("Baza \"%1\" se ne može otvoriti: %2").arg(named, told.mid(ownWordsBefore.size()));
    default: return QString("Baza \"%1\" se ne može otvoriti. %2").arg(named, told);
    }
}

QString shownMessage(Kind kind, const QString& engineMessage, const QString& engineCode, const QString& sqlState) {
    switch (kind) {
    case Kind::DoesNotFit: return "Podatak ne odgovara svom polju u bazi podataka: predug je, prevelik ili neispravan.";
    case Kind::RecordRefused: return "Baza podataka odbila je zapis jer se ne slaže s njezinim pravilima.";
    case Kind::TooSlow: return "Poslužitelj baze podataka predugo je radio, pa je posao prekinut. Pokušajte ponovno.";
    case Kind::OwnWords: return ownWords(engineMessage);
    case Kind::EndedForAnother:
        return "Poslužitelj baze podataka prekinuo je posao jer su drugi korisnici u isto vrijeme radili s istim "
               "podacima. Ponovite ga.";
    case Kind::Unreachable:
        return "Poslužitelj baze podataka nije dostupan, pa pokušajte ponovno kad opet bude dostupan.";
    case Kind::LoginRefused:
        return "Poslužitelj baze podataka odbio je korisnika i lozinku ovog područja rada. Provjerite ih s "
               "administratorom, pa pokušajte ponovno.";
    case Kind::NoSuchDatabase:
        return "Na poslužitelju baze podataka nema baze koju navode postavke ovog područja rada. Provjerite ih s "
               "administratorom, pa pokušajte ponovno.";
    case Kind::DiskFull: return "Disk s bazom podataka je pun. Oslobodite na njemu mjesta, pa ponovite posao.";
    case Kind::DiskFailed:
        return "Disk s bazom podataka nije primio ili dao podatke: možda je pun ili neispravan. Oslobodite na "
               "njemu mjesta ili ga dajte provjeriti, pa ponovite posao.";
    case Kind::FileHeld:
        return "Datoteku baze podataka drži drugi program ili korisnik, pa posao nije obavljen. Pokušajte ponovno malo "
               "kasnije.";
    case Kind::ReadOnly:
        return "Datoteka baze podataka dopušta samo čitanje, pa posao nije obavljen. Neka administrator dopusti "
               "upisivanje u nju i u njezinu mapu, pa ponovno pokrenite program.";
    case Kind::FolderReadOnly:
        return "Mapa s datotekom baze podataka dopušta samo čitanje, pa posao nije obavljen. Neka administrator "
               "dopusti upisivanje u nju, pa ponovno pokrenite program.";
    case Kind::NotAWorkArea: return "Datoteka baze podataka nije radno područje ovog programa.";
    case Kind::Damaged:
        return "Datoteka baze podataka je oštećena, pa posao nije obavljen. Neka je administrator vrati iz sigurnosne "
               "kopije.";
    case Kind::LostDuringTheStep:
        return "Veza s bazom podataka prekinuta je usred posla, pa od njega ništa nije snimljeno. Ponovite ga.";
    case Kind::LostAtItsEnd:
        return "Veza s bazom podataka prekinuta je upravo pri snimanju, pa provjerite jesu li podaci ipak snimljeni "
               "prije nego što posao ponovite.";
    case Kind::LostNotStored:
        return "Veza s bazom podataka prekinuta je upravo pri snimanju, a provjera na novoj vezi pokazala je da podaci "
               "nisu snimljeni, pa posao možete ponoviti.";
    case Kind::LostUnasked:
        return "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj još nije dostupan pa se ne zna "
               "jesu li podaci snimljeni.";
    case Kind::LostInProgress:
        return "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj to snimanje još nije dovršio, "
               "pa se još ne zna jesu li podaci snimljeni.";
    case Kind::Refused: break;
    }
    // Words of our own, given where the engine gave none, are shown; the engine's go to the error log alone.
    if (engineCode.isEmpty() && sqlState.isEmpty())
        return ownWordsBefore + engineMessage;
    return "Baza podataka nije izvršila naredbu, pa posao nije obavljen.";
}

QStringList detailsOf(const QString& engineMessage, const QString& engineCode, const QString& statement,
                      const QString& sqlState) {
    return {statement.isEmpty() ? engineMessage.simplified() : engineMessage.simplified() + " [" + statement + "]",
            sqlState, engineCode};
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
    : Error(shownMessage(kindOf(engineCode, sqlState), engineMessage, engineCode, sqlState), database,
            detailsOf(engineMessage, engineCode, statement, sqlState), where),
      m_engineMessage(engineMessage), m_engineCode(engineCode), m_statement(statement),
      m_kind(kindOf(engineCode, sqlState)) {}

DatabaseError::DatabaseError(Kind kind, const DatabaseError& cause, std::source_location where, const QString& context,
                             const QString& file, const QString& shown)
    : Error(!shown.isEmpty()  ? shown
            : !file.isEmpty() ? openingMessage(kind, file, cause.message())
            : kind == cause.m_kind
                ? cause.message()
                : shownMessage(kind, cause.m_engineMessage, cause.m_engineCode, cause.details().value(1)),
            database,
            context.isEmpty() ? cause.details()
                              : QStringList{context + ' ' + cause.details().value(0)} + cause.details().mid(1),
            where),
      m_engineMessage(cause.m_engineMessage), m_engineCode(cause.m_engineCode), m_statement(cause.m_statement),
      m_kind(kind) {}

bool DatabaseError::fromTheDatabasesState() const {
    switch (m_kind) {
    case Kind::DiskFull:
    case Kind::DiskFailed:
    case Kind::FileHeld:
    case Kind::ReadOnly:
    case Kind::FolderReadOnly:
    case Kind::TooSlow:
    case Kind::EndedForAnother:
    case Kind::Unreachable:
    case Kind::LostDuringTheStep:
    case Kind::LostAtItsEnd:
    case Kind::LostNotStored:
    case Kind::LostUnasked:
    case Kind::LostInProgress: return true;
    default: return false;
    }
}

DatabaseError DatabaseError::lostConnection(const DatabaseError& cause, Lost when, std::source_location where) {
    return {when == Lost::AtItsEnd ? Kind::LostAtItsEnd : Kind::LostDuringTheStep, cause, where};
}

DatabaseError DatabaseError::within(const DatabaseError& cause, const QString& context, std::source_location where) {
    return {cause.m_kind, cause, where, context};
}

DatabaseError DatabaseError::unreachable(const DatabaseError& cause, std::source_location where) {
    return {Kind::Unreachable, cause, where};
}

DatabaseError DatabaseError::loginRefused(const DatabaseError& cause, std::source_location where) {
    return {Kind::LoginRefused, cause, where};
}

DatabaseError DatabaseError::noSuchDatabase(const DatabaseError& cause, std::source_location where) {
    return {Kind::NoSuchDatabase, cause, where};
}

DatabaseError DatabaseError::opening(const DatabaseError& cause, const QString& path, std::source_location where) {
    return {cause.m_kind, cause, where, {}, path};
}

DatabaseError DatabaseError::answerLost(const DatabaseError& cause, StepFound found, const QString& mark,
                                        std::source_location where) {
    const Kind kind = found == StepFound::NotStored    ? Kind::LostNotStored
                      : found == StepFound::InProgress ? Kind::LostInProgress
                                                       : Kind::LostUnasked;
    DatabaseError lost(kind, cause, where);
    if (kind != Kind::LostNotStored)
        lost.m_mark = mark;
    return lost;
}

DatabaseError DatabaseError::keyTaken(const DatabaseError& cause, const QString& words, std::source_location where) {
    return {Kind::RecordRefused, cause, where, {}, {}, words};
}

std::optional<Table::Index> DatabaseError::brokenKey(const Schema& schema) const {
    if (m_kind != Kind::RecordRefused)
        return std::nullopt;
    // SQLite: "UNIQUE constraint failed: instrates.refyear, instrates.refmonth"; an index of worked-out values it
    // names as "index 'ux_...'", as the servers name every index.
    static const QRegularExpression failedColumns(R"(UNIQUE constraint failed: ([\w.]+(?:, [\w.]+)*)\s*$)");
    const QRegularExpressionMatch columns = failedColumns.match(m_engineMessage);
    for (const Table* table : schema.tables()) {
        for (const Table::Index& index : table->tableIndexes()) {
            if (!index.unique)
                continue;
            const QString name = indexName(*table, index);
            if (m_engineMessage.contains('"' + name + '"') || m_engineMessage.contains('\'' + name + '\''))
                return index;
            if (!columns.hasMatch())
                continue;
            QStringList qualified;
            for (const IndexKey& key : index.columns)
                qualified << table->layoutName().toLower() + '.' + key.column->name.toLower();
            if (columns.captured(1).toLower() == qualified.join(", "))
                return index;
        }
    }
    return std::nullopt;
}

LostAnswer DatabaseError::lostAnswer() const {
    switch (m_kind) {
    case Kind::LostNotStored: return LostAnswer::NotStored;
    case Kind::LostAtItsEnd:
    case Kind::LostUnasked:
    case Kind::LostInProgress: return LostAnswer::Unknown;
    default: return LostAnswer::None;
    }
}

const CommitMarks commitmarks;

namespace {

/// How long a look waits for a commit still in progress on the server that holds the same mark.
constexpr int markWaitSeconds = 3;

/// A new mark: 128 random bits, in hex.
QString newMark() {
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QString::number(bits[0], 16).rightJustified(16, u'0') +
           QString::number(bits[1], 16).rightJustified(16, u'0');
}

/// Stores `mark`; where the mark is there already, or another open transaction holds it and then commits, stores
/// nothing.
Sql storeMarkUnlessThere(Dialect dialect, const QString& mark) {
    if (dialect == Dialect::SqlServer)
        return Sql("INSERT INTO commitmarks (mark) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM commitmarks WITH (UPDLOCK, "
                   "HOLDLOCK) WHERE mark = ?)",
                   {mark, mark});
    return Sql("INSERT INTO commitmarks (mark) VALUES (?) ON CONFLICT (mark) DO NOTHING", {mark});
}

} // namespace

StepFound lookForMark(Database& database, const QString& mark) {
    if (mark.isEmpty())
        return StepFound::Unknown;
    try {
        int stored = 0;
        {
            // Rolled back: the look stores nothing.
            Transaction look(database);
            if (database.dialect() == Dialect::PostgreSql)
                database.change(Sql(QString("SET LOCAL lock_timeout = '%1s'").arg(markWaitSeconds)));
            else if (database.dialect() == Dialect::SqlServer)
                database.change(Sql(QString("SET LOCK_TIMEOUT %1").arg(markWaitSeconds * 1000)));
            const auto unbounded = qScopeGuard([&] {
                if (database.dialect() == Dialect::SqlServer)
                    attempt([&] { database.change(Sql("SET LOCK_TIMEOUT -1")); });
            });
            stored = database.change(storeMarkUnlessThere(database.dialect(), mark));
        }
        if (stored > 0)
            return StepFound::NotStored;
        database.decided(0, mark);
        return StepFound::Stood;
    } catch (const DatabaseError& error) {
        logError(error);
        // PostgreSQL's lock_not_available, SQL Server's lock request timed out: the server answered, and the commit
        // that holds the mark is still in progress.
        const bool waitRanOut = error.details().value(1) == "55P03" || error.engineCode() == "1222";
        return waitRanOut ? StepFound::InProgress : StepFound::Unknown;
    }
}

bool leavesOutcomeUnknown(const std::exception& failure) {
    const auto* refused = dynamic_cast<const DatabaseError*>(&failure);
    return refused && refused->leavesOutcomeUnknown();
}

QString toldFailure(const QString& notDone, const QString& why, bool outcomeUnknown) {
    if (outcomeUnknown || notDone.isEmpty())
        return why;
    return why.isEmpty() ? notDone : notDone + '\n' + why;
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

void Database::endTelling(bool shown) {
    // What was told meanwhile is shown once the locks are gone.
    const std::unique_ptr<TellingHeld> telling = std::move(m_telling);
    if (telling && !shown)
        telling->drop();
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
        // A table may say in its own words what a key that another row holds means.
        if (const auto key = error.brokenKey(m_schema); key && key->taken)
            throw DatabaseError::keyTaken(error, QString::fromUtf8(key->taken));
        throw;
    }
}

namespace {

/// Whether a statement only reads: one that may write, as an INSERT ... RETURNING does, begins otherwise.
bool onlyReads(const Sql& statement) {
    const QString& text = statement.text();
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    return QStringView(text).mid(first, 6).compare(u"SELECT", Qt::CaseInsensitive) == 0;
}

} // namespace

QueryResult Database::query(const Sql& statement, const std::vector<ColumnSpec>& expected) {
    if (m_depth > 0 && !m_wrote && !onlyReads(statement))
        m_wrote = true;
    QueryResult result = counted([&] { return fetch(statement); });
    settleTypes(result, expected);
    return result;
}

Value Database::value(const Sql& statement) {
    return query(statement).rows.value(0).value(0);
}

int Database::execute(const Sql& statement) {
    if (m_depth > 0)
        m_wrote = true;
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
        m_telling = std::make_unique<TellingHeld>();
        m_endedBeforeOutermost = m_endedForAnother;
        m_wrote = false;
    }
}

bool Database::keepsMarks() {
    if (!m_keepsMarks)
        m_keepsMarks = hasTable(commitmarks.layoutName());
    return *m_keepsMarks;
}

qsizetype Database::storeMark(const QString& mark) {
    // A few at a time, within what every engine binds.
    const QStringList gone = m_decided.mid(0, 100);
    const Sql insert("INSERT INTO commitmarks (mark) VALUES (?)", {mark});
    Sql deleted;
    if (!gone.isEmpty()) {
        QList<Value> marks;
        for (const QString& each : gone)
            marks.append(each);
        deleted = "DELETE FROM commitmarks WHERE " + isIn(Term::named(commitmarks.mark.name), marks);
    }
    // One statement to the server.
    if (!deleted.isEmpty() && dialect() == Dialect::PostgreSql)
        counted([&] { return change("WITH gone AS (" + deleted + ") " + insert); });
    else {
        if (!deleted.isEmpty())
            counted([&] { return change(deleted); });
        counted([&] { return change(insert); });
    }
    return gone.size();
}

void Database::decided(qsizetype gone, const QString& mark) {
    m_decided.remove(0, gone);
    m_decided.append(mark);
}

void Database::commit() {
    if (m_depth == 0)
        throw Error("Nema otvorene transakcije.");
    // The server may have undone the whole transaction, or only the statement that a caller then caught: either way
    // what stands of it is not what its step meant to write.
    if (m_depth == 1 && m_endedForAnother > m_endedBeforeOutermost && m_lastEnded)
        throw *m_lastEnded;
    // Stored with the commit, or not at all.
    QString mark;
    qsizetype gone = 0;
    try {
        if (m_depth == 1 && m_wrote && keepsMarks()) {
            mark = newMark();
            gone = storeMark(mark);
        }
        counted([&] { commitLevel(m_depth); });
    } catch (const DatabaseError& error) {
        // Where the connection went before the commit was sent, as the mark was stored, the look finds so too.
        const bool lost = error.lostAnswer() == LostAnswer::Unknown ||
                          (!mark.isEmpty() && error.kind() == DatabaseError::Kind::LostDuringTheStep);
        if (m_depth > 1 || !lost || (m_wrote && mark.isEmpty()))
            throw;
        // The transaction went with its connection, whatever the server made of it; a new one is asked.
        m_depth = 0;
        --openOutermost;
        std::unique_ptr<TellingHeld> telling = std::move(m_telling);
        if (!m_wrote)
            return;
        const StepFound found = lookForMark(*this, mark);
        // Over either way: what it told is shown where it stood, and where it did not, its failure is told instead.
        if (found != StepFound::Stood && telling)
            telling->drop();
        telling.reset();
        switch (found) {
        case StepFound::Stood: m_decided.remove(0, gone); return;
        case StepFound::NotStored:
        case StepFound::Unknown:
        case StepFound::InProgress: throw DatabaseError::answerLost(error, found, mark);
        }
    }
    if (--m_depth == 0) {
        if (!mark.isEmpty())
            decided(gone, mark);
        --openOutermost;
        endTelling(true);
    }
}

void Database::rollback() {
    if (m_depth == 0)
        throw Error("Nema otvorene transakcije.");
    const auto leave = qScopeGuard([this] {
        if (--m_depth == 0) {
            --openOutermost;
            endTelling(true);
        }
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
    database.begin();
}

Transaction::~Transaction() {
    while (!m_committed && m_database.transactionDepth() >= m_level)
        attempt([this] { m_database.rollback(); });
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
}

void repeatedWhereEnded(Database& database, const std::function<void()>& step, DoneAgain again) {
    if (database.transactionDepth() > 0)
        return step();
    for (int attempt = 1;; ++attempt) {
        const int ended = database.endedForAnother();
        TellingHeld telling;
        try {
            step();
        } catch (const std::exception& error) {
            const auto* refused = dynamic_cast<const DatabaseError*>(&error);
            // A commit whose answer was lost and that was found not stored is done again as well, and so, where asked,
            // is a step whose connection went before its end.
            const bool endedByServer =
                database.endedForAnother() > ended ||
                (refused &&
                 (refused->endedForAnother() || refused->lostAnswer() == LostAnswer::NotStored ||
                  (again == DoneAgain::WhereNotTaken && refused->kind() == DatabaseError::Kind::LostDuringTheStep)));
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
