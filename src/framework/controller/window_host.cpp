/*
 * Keeps one host pointer for the whole program, read at each windowHost() call, so a newly set
 * host serves the next call.
 */
#include "framework/controller/window_host.h"

#include <QApplication>
#include <QWidget>

namespace vestar {

namespace {

class TopLevelHost : public WindowHost {
public:
    void present(QWidget& window, Placement placement) override {
        // An application-modal window blocks input to the others, so even a Panel opened under one
        // must be modal.
        const bool modal = placement == Placement::Modal || QApplication::activeModalWidget();
        window.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        window.show();
        window.raise();
        window.activateWindow();
    }
    void withdraw(QWidget&) override {}
};

WindowHost* installedHost = nullptr;

} // namespace

void setWindowHost(WindowHost* host) {
    installedHost = host;
}

WindowHost& windowHost() {
    static TopLevelHost fallback;
    return installedHost ? *installedHost : fallback;
}

} // namespace vestar
