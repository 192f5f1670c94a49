/*
 * Turns failures into labelled text blocks and appends them to one log. Both logError() forms
 * choose a block, by the error's number or for a bare message, and pass its lines to write(),
 * which tells the observer first and then the file. The functions that run a step catch what it
 * throws, log it through logError() and differ in what they answer. They share the path and the
 * observer kept here.
 */
#include "platform/diagnostics/error_log.h"

#include "platform/environment/clock.h"
#include "platform/sql/database.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace vestar {
namespace {

// Empty means that there is no file, which write() takes as its cue for the standard error stream
// unless an observer listens.
QString logPath;
std::function<void(const QString&)> logObserver;

const QString closingLine = "-            ";

// Pads on the left: 2071 gets six blanks before it. A longer text is kept whole, since
// rightJustified() does not cut unless told to.
QString inTen(const QString& number) {
    return number.rightJustified(10);
}

QString inTen(qint64 number) {
    return inTen(QString::number(number));
}

QString stamp() {
    return displayDateTime(now());
}

/// Innermost first, each row ended by a bare carriage return.
QString stackText(const QStringList& operations) {
    QString text;
    // The outermost operation has level 1, so {"A", "B"} gives " 2 = B" and then " 1 = A".
    for (qsizetype level = operations.size(); level > 0; --level)
        text += QString("%1 = %2\r").arg(level, 2).arg(operations[level - 1]);
    return text;
}

// There is no Error to read here, so the stack is that of the operations running at the moment of
// logging.
QStringList eventBlock(const QString& message, const std::source_location& where) {
    return {"- Zapis u  : " + stamp(),
            "  Greška   : " + inTen(Error::general),
            "  Linija   : " + inTen(where.line()),
            "  Poruka   : " + message,
            "  Procedure: " + QString(where.function_name()),
            "  Stog     : " + stackText(Operation::running()),
            closingLine};
}

// Takes the operations that the error carries, not the running ones: those inside the failed step
// have ended by the time a handler logs it.
QStringList exceptionBlock(const Error& error) {
    return {"Zapis          : " + stamp(),
            "      Greška   : " + inTen(error.number()),
            "      Linija   : " + inTen(error.where().line()),
            "      Poruka   : " + error.message(),
            "      Procedure: " + QString(error.where().function_name()),
            "      Detalji  : " + error.details().join("; "),
            "      Nivo     : " + inTen(error.operations().size()),
            "      Naredba  : " + QFileInfo(error.where().file_name()).fileName(),
            "      Stog     : " + stackText(error.operations()),
            QString(17, ' ')};
}

// value() answers an empty string past the end of the list, so an error with fewer details still
// gives every row.
QStringList databaseBlock(const Error& error) {
    return {"- Zapis u    : " + stamp(),
            "  Greška     : " + inTen(error.number()) + " == " + error.message(),
            "  ODBC txt   : " + error.details().value(0),
            "  ODBC status: " + error.details().value(1),
            "  ODBC err   : " + inTen(error.details().value(2)),
            closingLine};
}

QStringList componentBlock(const Error& error) {
    QStringList lines{"- Zapis u  : " + stamp(), "  Greška   : " + inTen(error.number()) + " == " + error.message(),
                      "  OLE tekst: " + error.details().value(0)};
    if (const QString component = error.details().value(1); !component.isEmpty())
        lines << "  App. : " + component;
    return lines << closingLine;
}

QStringList engineBlock(const Error& error) {
    QStringList lines{"- Zapis u  : " + stamp(), "  Greška   : " + inTen(error.number()) + ' ' + error.message()};
    const QStringList labels{"  Parametri: ", "  Područje : ", "  Triger   : "};
    // The least width of each detail, in the order of the labels. Details of {"", "7"} give just
    // the area's row, with 7 padded to " 7".
    const int widths[] = {0, 2, 1};
    for (int detail = 0; detail < labels.size(); ++detail)
        if (const QString value = error.details().value(detail); !value.isEmpty())
            lines << labels[detail] + value.rightJustified(widths[detail]);
    return lines << closingLine;
}

QStringList blockFor(const Error& error) {
    switch (error.number()) {
    case Error::general: return exceptionBlock(error);
    case Error::database: return databaseBlock(error);
    case Error::outsideComponent: return componentBlock(error);
    // Every number without a block of its own is laid out as one of the engine's.
    default: return engineBlock(error);
    }
}

void write(const QStringList& lines) {
    const QString entry = lines.join("\r\n") + "\r\n";
    // The observer gets the entry as Unicode text, before it is encoded for the file, and also
    // when no file is set.
    if (logObserver)
        logObserver(entry);

    // Opened for each entry, so that the file is always whole and may be read or deleted at any time.
    if (QFile file(logPath); !logPath.isEmpty() && file.open(QIODevice::Append))
        file.write(toCp1250(entry));
    else if (logPath.isEmpty() && !logObserver)
        std::fputs(qUtf8Printable(entry), stderr);
}

} // namespace

void logError(const std::exception& error, std::source_location where) {
    // Caught inside a transaction, a statement that the server ended for another is no fault yet: the transaction is
    // not committed, and the step that holds it is done again, or fails with it where its failure is logged.
    if (const auto* refused = dynamic_cast<const DatabaseError*>(&error);
        refused && refused->endedForAnother() && anyTransactionOpen())
        return;
    // An Error brings its own place and operations, so `where` serves other exceptions alone.
    // Those are wrapped only now, and show the operations still running at the handler.
    if (const auto* own = dynamic_cast<const Error*>(&error))
        write(blockFor(*own));
    else
        write(exceptionBlock(Error(error.what(), Error::general, {}, where)));
}

void logError(const QString& message, std::source_location where) {
    write(eventBlock(message, where));
}

bool attempt(const std::function<void()>& step, std::source_location where) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError(error, where);
        return false;
    }
}

std::optional<QString> attemptTelling(const QString& what, const std::function<void()>& step,
                                      std::source_location where) {
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        // This handler has to stand before the one for std::exception, which would also catch an
        // Error and lose its message for the operator.
        logError(error, where);
        return what + ":\n" + error.message();
    } catch (const std::exception& error) {
        logError(error, where);
        return what;
    }
}

QString failureOf(const std::function<void()>& step, std::source_location where) {
    try {
        step();
        return {};
    } catch (const Error& error) {
        // Only the log depends on this; the caller gets the message of a refusal or an update
        // conflict all the same.
        if (error.isFault())
            logError(error, where);
        return error.message();
    } catch (const std::exception& error) {
        logError(error, where);
        return QString::fromUtf8(error.what());
    }
}

void errorLog::start(const QString& path) {
    // Made absolute, so that a later change of the working folder does not move the log. An empty
    // path stays empty and so still means no file.
    logPath = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    if (QFile::exists(logPath))
        QFile::remove(logPath);
}

QString errorLog::path() {
    return logPath;
}

void errorLog::setObserver(std::function<void(const QString&)> observer) {
    logObserver = std::move(observer);
}

} // namespace vestar
