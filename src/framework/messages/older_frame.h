#pragma once

#include <QString>

class QMainWindow;

// What forms of the older generation ask of the program's frame.
namespace vestar {

class Error;

/// Their error handler. It rolls back what is open. A busy database is only mentioned; any other error is shown and
/// logged, and ends the program.
void gPoruka(const Error& error);

/// Sets the window up for them: maximised, without a close box, with a status bar. `picture` is a file.
void mainW(QMainWindow& window, const QString& caption = {}, const QString& picture = {});
/// Names the firm and the business year in the caption.
void mainW1(QMainWindow& window);

} // namespace vestar
