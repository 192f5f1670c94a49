#include "desk.h"
#include "figures.h"
#include "painting.h"
#include "platform/files/files.h"

#include <QProcess>

#include <iostream>

namespace vestar {
namespace {

/// A program in the small installation's folder, from its start until it has painted. What it goes on to do once
/// it is painted, before it says so, is not counted.
class PaintedProcess {
public:
    PaintedProcess(const QString& name, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", QDir(smallArea.folder).absolutePath()); // where its local copies go
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(smallArea.folder);
        m_milliseconds = millisecondsOf([&] {
            m_process.start(QDir(QApplication::applicationDirPath()).filePath(name), arguments);
            m_process.waitForReadyRead();
        });
        const QStringList said = QString(m_process.readLine()).split(' ');
        require(said.value(0) == "painted", name + " to start: " + m_process.readAllStandardError());
        m_milliseconds -= said.value(1).toDouble();
    }
    ~PaintedProcess() {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    double milliseconds() const { return m_milliseconds; }
    double residentMegabytes() const {
        const QString status = readFile(QString("/proc/%1/status").arg(m_process.processId()));
        return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
    }

private:
    QProcess m_process;
    double m_milliseconds = 0;
};

void logIn(QDialog& dialog) {
    if (dialog.objectName() == "frmlogin") {
        dialog.findChild<QLineEdit*>("loginname")->setText("bench");
        dialog.findChild<QLineEdit*>("password")->setText(operatorPassword);
    }
    dialog.accept();
}

} // namespace

Comparison measureStart() {
    return sideBySide(
        21, [] { return PaintedProcess("vestar-bench", {"--start"}).milliseconds(); },
        [] { return PaintedProcess("bare-window", {}).milliseconds(); });
}

Comparison measureMemory() {
    return sideBySide(
        3, [] { return PaintedProcess("vestar-bench", {"--work"}).residentMegabytes(); },
        [] { return PaintedProcess("bare-window", {}).residentMegabytes(); });
}

int runProgram(bool withForms) {
    StartAhead ahead = readAhead("VESTAR"); // as the program's own start does
    Program program("VESTAR");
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

} // namespace vestar
