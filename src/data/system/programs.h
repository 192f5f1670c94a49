#pragma once

#include <QString>

namespace vestar {

// A command is a program and its arguments, with double quotes around what holds blanks. No shell reads it.

/// Runs the command and waits for its end while the windows keep painting. When it cannot be started, or with
/// `checkPath` when its program is no file, the operator is told and the answer is false.
bool runModal(const QString& command, bool checkPath = true);

/// Starts the command and does not wait. When it cannot be started, the operator is told and the answer is false.
bool winExecCmd(const QString& command);

} // namespace vestar
