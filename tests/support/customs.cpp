#include "support/customs.h"

#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/work_files.h"
#include "platform/settings/settings.h"
#include "shell/g2b_settings.h"

#include <QLockFile>

#include <filesystem>

namespace vestar {
namespace {

using sandbox::Credentials;

/// Making keys takes a second, so they are made once, beside the test programs, and each test gets a copy.
Credentials copyOfCredentials() {
    const QString master = QCoreApplication::applicationDirPath() + "/sandbox-credentials";
    QLockFile lock(master + ".lock");
    lock.lock();
    const Credentials made(master);
    made.insertCard();
    made.serverIdentity();

    using enum std::filesystem::copy_options;
    std::filesystem::copy(master.toStdString(), "sandbox", recursive | skip_existing);
    return Credentials("sandbox");
}

} // namespace

Customs::Customs(Office&, Pin pin) : Customs(copyOfCredentials(), pin) {}

Customs::Customs(const Credentials& credentials, Pin pin) : CustomsService(credentials) {
    const QString cardLibrary = credentials.insertCard();
    writeSettings(cardLibrary);
    setSetting("g2b.host", setting("g2b.testhost"));
    setSetting("g2b.tempfolder", QDir::currentPath());
    setG2b();
    if (pin == Pin::AlreadyEntered)
        m_login.emplace(cardLibrary).login(0, Credentials::cardPin);
}

Customs::~Customs() {
    dropCard();
    // Its folder of copies lies in the test's own folder, which goes when the test ends.
    dropCopyFolder();
}

void Customs::enterPin(const QString& pin) {
    onDialog([pin](Screen dialog) { dialog.fill("pin", pin).press("U redu"); });
}

} // namespace vestar
