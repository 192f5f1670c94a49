#pragma once

// What every test has: an empty working folder of its own, scripted prompts, and a watch on the error log.

#include "platform/diagnostics/error.h"
#include "platform/values/record.h"
#include "support/scripted_prompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QIODevice>

#include <memory>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);
QT_END_NAMESPACE

namespace vestar {

ScriptedPrompts& script();

/// Entries of the error log that hold `text` are expected, and at least one must come. Any other fails the test.
void expectLoggedError(const QString& text);
/// How many entries of the error log have held `text` since it was expected.
int loggedErrors(const QString& text);

/// Stops the clock at this moment until the test ends.
void setNow(const QDateTime& moment);

/// Runs someone else's tool and gives its standard output. A non-zero exit fails the test.
QString runTool(const QString& program, const QStringList& arguments);

/// The message of the Error that `step` throws; fails the test when it throws none.
QString errorOf(const std::function<void()>& step);

/// Bytes to be read as a file is, as they go.
std::unique_ptr<QIODevice> asInput(const QByteArray& bytes);

/// A small workbook of one cell whose sheet declares `rows` rows of `columns` columns, as a damaged or hostile one may.
QByteArray workbookDeclaring(int rows, int columns);

/// For QString and QByteArray: `EXPECT_THAT(text, Holds("čćž"))`.
MATCHER_P(Holds, piece, (negation ? "does not hold " : "holds ") + testing::PrintToString(piece)) {
    return arg.contains(piece);
}

void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Record& record, std::ostream* out);

} // namespace vestar
