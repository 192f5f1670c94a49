#include "support/workstation.h"

#include "platform/values/guid.h"
#include "sandbox/credentials.h"
#include "support/office.h"

#include <filesystem>

namespace vestar {

constexpr int patience = 600'000;

Workstation::Workstation(Office& office, const QStringList& job) : m_office(office) {
    const QString card = getGuid();
    std::filesystem::copy("sandbox", card.toStdString(), std::filesystem::copy_options::recursive);
    sandbox::Credentials(card).insertCard();
    setReadChannel(StandardError);
    start(QCoreApplication::applicationDirPath() + "/workstation",
          QStringList{office.options.location, sandbox::Credentials::cardPin} + job);
}

Workstation::~Workstation() {
    kill();
    waitForFinished();
}

void Workstation::runUntil(const std::function<bool()>& condition) {
    m_office.waitUntil([&] { return condition() || state() == NotRunning; }, patience);
}

bool Workstation::finish() {
    runUntil([] { return false; });
    return error() == UnknownError && exitCode() == 0;
}

QStringList Workstation::reported(const QString& word) {
    m_reports += readAllStandardOutput();
    QStringList found;
    for (const QString& line : m_reports.split('\n')) {
        if (line.section(' ', 0, 0) == word)
            found << line.section(' ', 1);
    }
    return found;
}

const std::string& Workstation::log() {
    return m_log += readAllStandardError().toStdString();
}

} // namespace vestar
