#include "platform/diagnostics/error_log.h"
#include "shell/startup/font_configuration.h"
#include "shell/startup/installation.h"
#include "shell/startup/libraries_ahead.h"
#include "shell/startup/program.h"
#include "shell/window/desktop_prompts.h"
#include "shell/window/error_window.h"

#include <QApplication>

#include <iostream>

using namespace vestar;

namespace {

const char usage[] = "usage: vestar [VESTAR|MIRDAN|DORVALENA]\n"
                     "       vestar --create-work-area FILE|CONNECTION [--sample]\n";

/// The last net under every event handler: work goes on after an error that nothing else has caught.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            handleError(error);
            return true;
        }
    }
};

/// Each failure is told on the standard error stream: the step that failed by its message and as the log has it, and
/// whatever else the making logged. Any of them fails the command.
int createWorkArea(const QStringList& arguments) {
    const bool sample = arguments.value(1) == "--sample";
    if (arguments.size() != (sample ? 2 : 1) || arguments[0].startsWith("--")) {
        std::cerr << usage;
        return 2;
    }
    bool failed = false;
    errorLog::setObserver([&](const QString& entry) {
        failed = true;
        std::cerr << QString(entry).replace("\r\n", "\n").replace(u'\r', u'\n').toStdString() << std::flush;
    });
    try {
        Program program("VESTAR");
        for (const QString& change :
             installWorkArea(program, arguments[0], sample ? Contents::Sample : Contents::Starter))
            std::cout << change.toStdString() << '\n';
    } catch (const std::exception& error) {
        failed = true;
        // As the log has it, with the engine's own words, which the message leaves out.
        logError(error);
        std::cerr << "Područje rada nije napravljeno ni nadograđeno: " << error.what() << '\n';
    }
    errorLog::setObserver({});
    return failed ? 1 : 0;
}

int work(StartAhead ahead) {
    readAheadOnScreen(ahead);
    DesktopPrompts windows;
    Program program(ahead.edition);
    return program.start(std::move(ahead)) ? QApplication::exec() : 1;
}

} // namespace

// Begun before the program's static objects are made, which the reading then overlaps too.
[[gnu::constructor(101)]] static void beginBeforeStaticObjects() {
    readFontConfigurationAhead();
    openLibrariesAhead();
}

int main(int argc, char* argv[]) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    const bool creates = first == "--create-work-area";
    if (!creates && (first.starts_with('-') || argc > 2)) {
        std::cerr << usage;
        return first == "--help" ? 0 : 2;
    }
    if (creates)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    StartAhead ahead = creates ? StartAhead{} : readAhead(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "VESTAR");
    const Application application(argc, argv);
    return creates ? createWorkArea(QApplication::arguments().mid(2)) : work(std::move(ahead));
}
