#include "framework/messages/older_frame.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/controller/form_controller.h"
#include "framework/messages/messages.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"

#include <QMainWindow>
#include <QStatusBar>

namespace vestar {
namespace {

const QString productName = "Vestar";

bool isInUse(const Error& error) {
    const auto* refusal = dynamic_cast<const DatabaseError*>(&error);
    return refusal && refusal->kind() == DatabaseError::Kind::FileHeld;
}

} // namespace

void gPoruka(const Error& error) {
    attempt(rollBackOpenTransactions);
    if (isInUse(error))
        return notify(" Datoteka je u upotrebi zadnja naredba neče biti izvršena ! ");

    logError(error);
    dialog(QString("Greška: %1\nProgram: %2\nLinija: %3\n%4")
               .arg(QString::number(error.number()), QFileInfo(error.where().file_name()).fileName(),
                    QString::number(error.where().line()), error.message()),
           "Sistemska greška");
    // The forms that may close close as by their close boxes; the program ends either way.
    if (!FormController::releaseAllForms())
        FormController::releaseAll();
    QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
}

void mainW(QMainWindow& window, const QString& caption, const QString& picture) {
    window.setWindowTitle(caption.isEmpty() ? productName : caption);
    if (QFile::exists(picture))
        window.setWindowIcon(QIcon(picture));
    window.setWindowFlag(Qt::WindowCloseButtonHint, false);
    window.statusBar()->show();
    window.showMaximized();
}

void mainW1(QMainWindow& window) {
    window.setWindowTitle(
        QString("%1 - %2 - %3").arg(productName, app().company.naziv, QString::number(today().year())));
}

} // namespace vestar
