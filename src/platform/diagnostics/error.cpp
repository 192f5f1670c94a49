/*
 * Builds errors that carry their place in a text and the operations running when they arose.
 * Operation objects add and remove names in a list of their thread; Error copies it on
 * construction, so the names outlast the unwinding.
 */
#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

thread_local QStringList runningOperations;

QString placed(const QString& problem, const QString& source, int line, int column) {
    QStringList place;
    if (!source.isEmpty())
        place << source;
    if (line > 0)
        place << QString("redak %1").arg(line);
    if (column > 0)
        place << QString("stupac %1").arg(column);
    return place.isEmpty() ? problem : place.join(", ") + ": " + problem;
}

} // namespace

Error::Error(const QString& message, int number, QStringList details, std::source_location where)
    : std::runtime_error(message.toStdString()), m_number(number), m_details(std::move(details)), m_where(where),
      m_operations(runningOperations) {}

ParseError::ParseError(const QString& problem, const QString& source, int line, int column, std::source_location where)
    : Error(placed(problem, source, line, column), general, {}, where), m_problem(problem), m_line(line),
      m_column(column) {}

Operation::Operation(const QString& name) {
    runningOperations.append(name);
}

// Drops the newest name, whichever it is, so operations must end in reverse order on their own
// thread.
Operation::~Operation() {
    runningOperations.removeLast();
}

QStringList Operation::running() {
    return runningOperations;
}

} // namespace vestar
