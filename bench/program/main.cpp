// usage: vestar-desk --start|--work
// The program as its operator starts it, in the working folder, for the figures of its start and its memory: it links
// what the program links and nothing of the bench's own, chooses the proposed work area and logs in as the bench's
// operator. Prints "painted MS" once the dashboard is painted, MS being what the event loop did after its first paint
// (0 with --work, which opens the transit list and an editor first), and stays until its input ends.

#include "desk.h"
#include "measuring.h"
#include "painting.h"
#include "platform/diagnostics/error_log.h"
#include "shell/startup/font_configuration.h"
#include "shell/startup/libraries_ahead.h"

#include <cstdio>
#include <iostream>

using namespace vestar;

namespace {

void logIn(QDialog& dialog) {
    if (dialog.objectName() == "frmlogin") {
        dialog.findChild<QLineEdit*>("loginname")->setText("bench");
        dialog.findChild<QLineEdit*>("password")->setText(operatorPassword);
    }
    dialog.accept();
}

int runProgram(StartAhead ahead, bool withForms) {
    readAheadOnScreen(ahead);
    Program program(ahead.edition);
    const double afterPainting = untilPainted([&] {
        const DialogOperator dialogs(logIn);
        require(program.start(std::move(ahead)), "the program to start");
    });
    if (withForms) {
        const Form list = openList(program);
        standOn(*list, sampleLrn());
        openEditor(*list, "EDIT");
    }
    std::cout << "painted " << (withForms ? 0 : afterPainting) << std::endl;
    std::cin.get();
    return 0;
}

[[noreturn]] void giveUp(const QString& reason) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    std::_Exit(2);
}

} // namespace

// As the program's own start does.
[[gnu::constructor(101)]] static void beginBeforeStaticObjects() {
    readFontConfigurationAhead();
    openLibrariesAhead();
}

int main(int argc, char** argv) {
    StartAhead ahead = readAhead("VESTAR"); // as the program's own start does, before the application is made
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments != QStringList{"--start"} && arguments != QStringList{"--work"}) {
        std::fprintf(stderr, "usage: vestar-desk --start|--work\n");
        return 2;
    }
    DefaultAnswers prompts;
    errorLog::setObserver(giveUp);
    try {
        return runProgram(std::move(ahead), arguments.first() == "--work");
    } catch (const std::exception& error) {
        giveUp(error.what());
    }
}
