#pragma once

#include <QString>
#include <QStringList>

#include <source_location>
#include <stdexcept>

namespace vestar {

/// A step that failed. The message is Croatian and fit to show; the details are for the error log.
class Error : public std::runtime_error {
public:
    /// One of our own: the log shows where it was thrown, with the running operations. The details are free.
    static constexpr int general = 2071;
    static constexpr int database = 1526;         ///< details: the driver's text, SQL state, native number
    static constexpr int outsideComponent = 1429; ///< details: the component's text, its name
    /// Someone else saved the row since it was read; the message is fit to show, and is no fault to log.
    static constexpr int updateConflict = 1585;
    /// A step that the work's rules or the operator refuse, such as a document number that is taken or a PIN that
    /// was not given; the message is fit to show, and is no fault to log.
    static constexpr int refused = 2072;
    // Any other number is one of the engine's, with the details: its parameter, the table area (a number) and the
    // failed trigger (1 insert, 2 update, 3 delete), each empty when not given.

    explicit Error(const QString& message, int number = general, QStringList details = {},
                   std::source_location where = std::source_location::current());

    QString message() const { return QString::fromUtf8(what()); }
    int number() const { return m_number; }
    /// False for a refusal and for someone else's save, which the operator is told and the error log is not.
    bool isFault() const { return m_number != refused && m_number != updateConflict; }
    const QStringList& details() const { return m_details; }
    const std::source_location& where() const { return m_where; }
    /// The operations that were running when it was thrown, outermost first.
    const QStringList& operations() const { return m_operations; }

private:
    int m_number;
    QStringList m_details;
    std::source_location m_where;
    QStringList m_operations;
};

/// Malformed input. The message names the source (a file name, or what the text is) and the place in it.
class ParseError : public Error {
public:
    /// `line` and `column` count from 1; 0 leaves one out.
    ParseError(const QString& problem, const QString& source, int line, int column = 0,
               std::source_location where = std::source_location::current());

    const QString& problem() const { return m_problem; }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    QString m_problem;
    int m_line;
    int m_column;
};

/// Names a running operation (a task, a start-up step) while it is in scope. The chain of these is the call
/// stack that the error log shows.
class Operation {
public:
    explicit Operation(const QString& name);
    ~Operation();
    Q_DISABLE_COPY_MOVE(Operation)

    static QStringList running();
};

} // namespace vestar
