/*
 * Runs the message component's tasks, once on command or from a repeating timer, and registers
 * four procedures for this. At most one timer is current, held in checker.
 */
#include "shell/startup/g2b_inbox.h"

#include "framework/component/registry.h"
#include "framework/controller/controller.h"

namespace vestar {
namespace {

// Becomes null by itself when the application deletes the timer, so a later removal finds nothing
// to do.
QPointer<QTimer> checker;

Component g2bData() {
    return doCompFactory("data", "factory", g2bModule);
}

} // namespace

void chkG2bMsg() {
    if (const Component messages = g2bData())
        messages->execTask("G2BTODB");
}

// Messages are retired only when the reading before it reports success.
void chkG2bMsgAndRetire() {
    if (const Component messages = g2bData(); messages && messages->execTask("G2BTODB"))
        messages->execTask("RETIREMSG");
}

void addG2bChecker() {
    // A repeated call thus restarts the five minutes instead of adding a second timer.
    removeG2bChecker();
    const Component messages = g2bData();
    if (!messages)
        return;
    messages->setProperty("chkallsent", false);
    checker = new QTimer(qApp);
    checker->setObjectName("g2bchecker");
    QObject::connect(checker, &QTimer::timeout, checker, [messages] { messages->execTask("G2BTODB"); });
    checker->start(std::chrono::minutes(5));
}

void removeG2bChecker() {
    if (!checker)
        return;
    // The command may come while a check waits for the operator.
    checker->stop();
    // Deletion waits for the event loop, because the timer's own handler may still be running.
    std::exchange(checker, nullptr)->deleteLater();
}

void installG2bInbox(Registry& registry) {
    registry.addProcedure("f_chkg2bmsg", chkG2bMsg);
    registry.addProcedure("f_chkg2bmsgandretire", chkG2bMsgAndRetire);
    registry.addProcedure("f_addg2bchecker", addG2bChecker);
    registry.addProcedure("f_removeg2bchecker", removeG2bChecker);
}

} // namespace vestar
