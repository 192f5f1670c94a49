/*
 * Puts the whole program on the screen for a measurement and drives it through its own scripts and
 * tasks. A Desk opens the work area, the session and the dashboard in that order, and is ready
 * once the maximized window is painted. Forms open by a dashboard script or a list's task, and
 * both ways find the new form by comparing what was shown before and after.
 */
#include "desk.h"

#include "data/database/db.h"
#include "measuring.h"
#include "painting.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/installation.h"
#include "shell/window/main_window.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// Relies on the newest form standing last among the shown ones. With two shown before, there must
// be three after, so an action that opens none or several fails here.
Form formOpenedBy(const std::function<void()>& action) {
    const size_t before = FormController::shownForms().size();
    untilPainted(action);
    const std::vector<Form> shown = FormController::shownForms();
    require(shown.size() == before + 1, "a form to open");
    return shown.back();
}

} // namespace

DialogOperator::DialogOperator(std::function<void(QDialog&)> work) : m_work(std::move(work)) {
    qApp->installEventFilter(this);
}

bool DialogOperator::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Paint ? qobject_cast<QDialog*>(watched) : nullptr;
    // A dialog paints many times, but is worked once until another one paints. The zero timer lets
    // this paint finish first, and is dropped if the dialog, its context, is gone by then.
    if (dialog && dialog != m_last) {
        m_last = dialog;
        QTimer::singleShot(0, dialog, [this, dialog] { m_work(*dialog); });
    }
    return false;
}

Desk::Desk(const Area& area) : Desk(area.database(), area.folder) {}

Desk::Desk(const QString& location, const QString& folder) {
    m_program.openWorkArea({.location = location, .testMode = true, .localCache = {QDir(folder).absolutePath()}});
    m_program.beginSession("1");
    m_program.loadDashboard();
    m_program.catchUp();
    prompts().clearNotice();
    untilPainted([this] { m_program.window().showMaximized(); });
}

std::unique_ptr<Desk> Desk::onServerOr(const Area& area) {
    const QString server = qEnvironmentVariable("VESTAR_BENCH_SERVER");
    if (server.isEmpty())
        return std::make_unique<Desk>(area);
    {
        // In a block of its own, so that this Program ends before the Desk makes another.
        Program installer("VESTAR");
        installWorkArea(installer, server, Contents::Sample);
    }
    QDir().mkpath("server");
    return std::make_unique<Desk>(server, "server");
}

Form openList(Program& program, const QString& module) {
    return formOpenedBy(
        [&] { program.dashboard().run("doDashboardPanel(doCompFactory('viewer', 'factory', '" + module + "'))"); });
}

void standOn(FormController& list, const QString& lrn) {
    require(list.findData(SearchParam::byField(gdhead.locrefnum, lrn)), lrn + " in the list");
    list.moveInChildren();
    QApplication::processEvents();
}

Form openEditor(FormController& list, const QString& task) {
    return formOpenedBy([&] { list.execTask(task); });
}

void closeForm(Form form) {
    untilPainted([&] {
        std::exchange(form, {})->release();
        // Carries out at once the deletions put off with deleteLater(), still inside the wait for
        // painting.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

QString sampleLrn() {
    return select(gdhead)
        .where(equals(gdhead.commrefnum, "UZ-5"))
        .orderBy(gdhead.uq_id)
        .first(db())
        .value()[gdhead.locrefnum];
}

} // namespace vestar
