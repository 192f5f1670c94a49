#include "desk.h"
#include "figures.h"
#include "platform/files/files.h"

#include <QProcess>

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

} // namespace

Comparison measureStart() {
    return sideBySide(
        21, [] { return PaintedProcess("vestar-desk", {"--start"}).milliseconds(); },
        [] { return PaintedProcess("bare-window", {}).milliseconds(); });
}

Comparison measureMemory() {
    return sideBySide(
        3, [] { return PaintedProcess("vestar-desk", {"--work"}).residentMegabytes(); },
        [] { return PaintedProcess("bare-window", {}).residentMegabytes(); });
}

} // namespace vestar
