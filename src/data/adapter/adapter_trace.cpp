/*
 * Appends a line for each traced statement to the trace file, which is opened anew for every line,
 * so no handle or state is shared. A fill is traced by one call before and one after it. Writes
 * are traced through a callback placed in the write target, which is called without an outcome
 * before a statement runs and with one afterwards.
 */
#include "data/adapter/adapter_trace.h"

#include <QFile>

namespace vestar {
namespace {

const char traceFile[] = "ca_.log";

void writeLine(const QString& line) {
    QFile file(traceFile);
    // ExistingOnly keeps open() from creating the file: where there is none, the line is dropped
    // without an error.
    if (file.open(QIODevice::Append | QIODevice::ExistingOnly))
        file.write(line.toUtf8() + "\r\n");
}

void writeOutcome(const QString& event, const Sql& statement, bool succeeded) {
    // Nine blanks are as wide as " (Error) ", so the statements line up.
    writeLine(event + " ==> " + (succeeded ? QString(9, u' ') : " (Error) ") + statement.text());
}

} // namespace

void traceBeforeFill(const Sql& statement) {
    writeLine("BeforeCursorFill ==> " + QString(10, u' ') + statement.text());
}

void traceAfterFill(const Sql& statement, bool succeeded) {
    writeOutcome("AfterCursorRefresh", statement, succeeded);
}

void traceWrites(WriteTarget& target) {
    // Asked once for this target: without a trace its statements run directly, even if the file
    // appears later.
    if (!QFile::exists(traceFile))
        return;
    const QString keyMode = target.generatedKey ? "C" : "M";
    // The callback outlives this function, so it holds its own copy of the key mode.
    target.trace = [keyMode](RowState kind, const Sql& statement, std::optional<bool> succeeded) {
        if (succeeded) {
            const char* event = kind == RowState::New       ? "AfterInsert"
                                : kind == RowState::Changed ? "AfterUpdate_cUpdateInsertCmd"
                                                            : "AfterDelete";
            writeOutcome(event, statement, *succeeded);
        } else if (kind == RowState::New) {
            writeLine("BeforeInsert " + keyMode + " ==> " + statement.text() + " <== ");
        }
    };
}

} // namespace vestar
