#pragma once

#include "platform/environment/prompts.h"

#include <QPointer>
#include <QTimer>

class QLabel;

namespace vestar {

/// The prompts of the running program: real windows. Installed while it lives.
class DesktopPrompts : public Prompts, private QObject {
public:
    DesktopPrompts();
    ~DesktopPrompts() override;

    int ask(const Question& question) override;
    std::optional<QString> askText(const TextRequest& request) override;
    void notify(const QString& text, std::chrono::milliseconds duration) override;
    void clearNotice() override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override;
    QString chooseFolder(const FileRequest& request) override;
    std::optional<ChosenFiles> chooseFiles(const FileRequest& request, bool saving) override;
    bool openUrl(const QUrl& url) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Prompts* m_previous;
    QPointer<QLabel> m_notice;
    QTimer m_noticeTimer;
};

/// Makes Qt's own dialogs, buttons and formats Croatian, whatever the workstation's regional settings are.
void useCroatian();

} // namespace vestar
