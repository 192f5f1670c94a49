#include "data/database/counters.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/values/guid.h"

#include <QCryptographicHash>

namespace vestar {

const DbCounters dbcounters;

namespace {

/// Every draw of a counter. A value that cannot be drawn is logged and is 0, but a draw that fails by the server's or
/// the file's state (DatabaseError::fromTheDatabasesState(): ended so that another could go on, out of reach, its
/// connection gone, a file that may only be read or whose disk is full) fails the step that draws: it is done again
/// (repeatedWhereEnded()), or fails in the words of what happened, never with a document left without its number.
qint64 drawn(const std::function<QueryResult()>& draw) {
    try {
        return draw().rows.value(0).value(0).integer();
    } catch (const DatabaseError& error) {
        if (error.fromTheDatabasesState())
            throw;
        logError(error);
    } catch (const std::exception& error) {
        logError(error);
    }
    return 0;
}

// Within the caller's transaction: the counter's row stays locked until the document that takes the number is
// stored, and a save that fails gives the number back.
qint64 drawWithTheSave(const QString& counterId) {
    return drawn([&] { return db().query(counterIncrement(db().dialect(), counterId)); });
}

// A longer number would be cut to its field's width, and so repeat an earlier one.
QString drawDigits(const QString& counterId, int digits) {
    const qint64 value = drawWithTheSave(counterId);
    const QString number = QString::number(value).rightJustified(digits, u'0');
    if (number.size() > digits)
        logError(QString("Brojač %1 prešao je %2 znamenki.").arg(counterId).arg(digits));
    return value > 0 && number.size() == digits ? number : QString();
}

} // namespace

// A counter id has 20 characters, so the scope is named by a digest.
void holdScope(Database& database, const QStringList& parts) {
    const QByteArray digest = QCryptographicHash::hash(parts.join(QChar(0)).toUtf8(), QCryptographicHash::Sha256);
    database.query(counterIncrement(database.dialect(), "#" + digest.toBase64().left(19)));
}

Sql counterIncrement(Dialect dialect, const QString& counterId) {
    const QString id = dbcounters.counterid.fit(counterId).text();
    // Ids used to be cut to 20 characters; a counter kept under the cut id goes on from there, so that no number of
    // it comes again.
    QList<Value> values{id, getGuid()};
    QString first = "1";
    if (id.size() > 20) {
        first = "1 + COALESCE((SELECT f.value FROM dbcounters f WHERE f.counterid = ?), 0)";
        values << id.left(20);
    }
    if (dialect == Dialect::SqlServer)
        return Sql(
            QString("MERGE dbcounters WITH (HOLDLOCK) AS c USING (SELECT ? AS counterid, ? AS cguid, %1 AS value) "
                    "AS n ON c.counterid = n.counterid WHEN MATCHED THEN UPDATE SET value = c.value + 1 "
                    "WHEN NOT MATCHED THEN INSERT (counterid, cguid, value) VALUES (n.counterid, n.cguid, n.value) "
                    "OUTPUT INSERTED.value;")
                .arg(first),
            values);
    return Sql(QString("INSERT INTO dbcounters (counterid, cguid, value) VALUES (?, ?, %1) "
                       "ON CONFLICT (counterid) DO UPDATE SET value = dbcounters.value + 1 RETURNING value")
                   .arg(first),
               values);
}

qint64 dbCounterGetNextValue(const QString& counterId) {
    return drawn([&] { return db().queryLasting(counterIncrement(db().dialect(), counterId)); });
}

QString dbDocRefNumGetNextValue(const QString& documentType) {
    return drawDigits(documentType, 7);
}

QString dbLrnGetNextValue(const QString& module, const QString& prefix, const QString& companyOib) {
    const QString oib = companyOib.trimmed();
    if (oib.isEmpty())
        return {};
    const QString kind = module.trimmed().toUpper();
    const QString oib11 = oib.rightJustified(11, u'0');
    const QString series = prefix.trimmed().rightJustified(2, u'0');
    const int year = today().year();
    const QString yy = QString::number(year).right(2);

    QString counterId = kind + "LRN" + (year >= 2014 ? yy + series + oib11 : oib11 + series + yy);
    QString shownSeries = series;
    if (kind == "NCTS") {
        counterId = year == 2011 ? QString("LRN") : "LRN" + oib11 + yy;
        // The firm's prefix is a field of two characters, which a text value holds without its trailing blanks.
        shownSeries = appSet().transitLrnPrefix.leftJustified(2, u' ', true);
    }
    const QString arrival = kind == "ICSARRP" || kind == "ICSARRN" ? kind.right(1) : QString();

    const QString number = drawDigits(counterId, 7 - int(arrival.size()));
    return number.isEmpty() ? QString() : oib + yy + arrival + shownSeries + number;
}

} // namespace vestar
