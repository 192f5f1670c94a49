/*
 * Runs a browse form and a data form over cursors of the shared session. Parameters become
 * properties, which choose the data source and the form to show. Saving and reverting turn their
 * argument into a list of aliases, then pass it through a hook before, the work itself and a hook
 * after. Each of these runs inside a guard that turns an exception into a message and a failed
 * step.
 */
#include "controls/older/memory_formset.h"

#include "controls/containers/container.h"
#include "controls/older/data_formset.h"
#include "data/model/shared_session.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/sql/database.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace vestar {

MemoryFormset::MemoryFormset() {
    borrowSession(sharedSession());
    setView(new Container("form1"));
    setCaption("Form1");
    // The data source is looked up when the task runs, since the parameters arrive only after
    // construction.
    onTask("RETRESULT", [this] { return returnResult(*this, session().find(dataSource())); });
}

void MemoryFormset::setForms(QWidget* browse, QWidget* data) {
    browse->setObjectName("frmbrowse");
    data->setObjectName("frmdata");
    m_browse = browse;
    m_data = data;
    auto* view = new Container("formset");
    view->setContent(Row{browse, data});
    setView(view);
    bindControls();
    data->hide();
}

void MemoryFormset::parseParam(const Record& parameters) {
    // The base class goes first, because the caption and the start mode are then read as
    // properties.
    FormController::parseParam(parameters);
    if (const Value caption = property("caption"); !caption.isNull())
        setCaption(caption.text());
    setStartMode();
}

bool MemoryFormset::setStartMode() {
    const QString mode = property("StartMode").isNull() ? QString() : property("StartMode").text().trimmed().toUpper();
    // Returns before the refresh, so a hidden start leaves the forms as they are.
    if (mode == "STEALTH") {
        hide();
        return true;
    }
    if (m_browse) {
        // Any mode but DATAENTRY, a misspelt one too, shows the browse form.
        m_browse->setVisible(mode != "DATAENTRY");
        m_data->setVisible(mode == "DATAENTRY");
    }
    refreshForm();
    show();
    return true;
}

QString MemoryFormset::dataSource() const {
    const Value given = property("datasource");
    return given.isNull() ? QString() : given.text().trimmed();
}

QStringList MemoryFormset::listOf(const SourceRef& list, const QStringList& otherwise) const {
    static const QRegularExpression apart("[;\\r\\n]");
    QStringList aliases;
    // "a; b;" gives a and b. A list of separators alone gives no aliases, and the fallback is not
    // used for it, so a save or revert of it does nothing and succeeds.
    for (const QString& item : list.alias.split(apart)) {
        if (!item.trimmed().isEmpty())
            aliases << item.trimmed();
    }
    return list.alias.isEmpty() ? otherwise : aliases;
}

bool MemoryFormset::step(const char* method, const std::function<bool()>& work, std::source_location where) {
    // Stays the reported number when the exception is not an Error and so carries none of its own.
    int number = Error::general;
    try {
        return work();
    } catch (const Error& error) {
        number = error.number();
    } catch (const std::exception&) {
    }
    // The line is that of the call to step(), because the default argument is evaluated at the
    // caller.
    notify(QString("DUVOZ ERROR kod=%1\nu metodi %2 u liniji %3").arg(number, 6).arg(method).arg(int(where.line()), 6),
           2s);
    return false;
}

bool MemoryFormset::saveForm(const SourceRef& given) {
    const QStringList aliases = listOf(given, session().aliases());
    if (aliases.isEmpty())
        return true;
    const SourceRef list(aliases.join(';'));
    // The first step to fail stops the rest, so nothing is stored after a refusal by the hook or
    // the entry check.
    const bool saved = step("saveform", [&] { return beforeSave(list); }) &&
                       step("procdataentry", [&] { return checkEntries(); }) &&
                       step("datasave", [&] { return dataSave(list); });
    // Runs after a failed save too and is told the outcome; its own failure is shown but does not
    // change the result.
    step("saveform", [&] {
        afterSave(list, saved);
        return true;
    });
    return saved;
}

bool MemoryFormset::dataSave(const SourceRef& list) {
    try {
        saveCursors(session(), listOf(list, {}));
    } catch (const Error& error) {
        // As a data formset's save: the database's refusal is logged and told, and every change is still pending.
        if (error.number() != Error::refused && error.number() != Error::updateConflict)
            logError(error);
        reportFailure(toldFailure("Podaci nisu snimljeni.", error.message(), leavesOutcomeUnknown(error)));
        return false;
    }
    setUpdatedStatus(false, this);
    return true;
}

bool MemoryFormset::revertForm(const SourceRef& given) {
    const QStringList aliases = listOf(given, dataSource().isEmpty() ? QStringList() : QStringList(dataSource()));
    if (aliases.isEmpty())
        return true;
    const SourceRef list(aliases.join(';'));
    // A refusal here ends the revert without the closing hook, unlike a save.
    if (!step("revertform", [&] { return beforeRevert(list); }))
        return false;
    const bool reverted = step("datarevert", [&] { return dataRevert(list); });
    step("revertform", [&] { return afterRevert(list, reverted); });
    return reverted;
}

bool MemoryFormset::dataRevert(const SourceRef& list) {
    revertCursors(session(), listOf(list, {}));
    // Reached only if the cursors were reverted: an exception leaves the status as it was and is
    // caught by the step in revertForm().
    setUpdatedStatus(false, this);
    refreshForm();
    return true;
}

Record MemoryFormset::getData(const DataRequest& request) {
    const Cursor* rows = session().find(request.source.alias.isEmpty() ? dataSource() : request.source.alias);
    if (!rows || !rows->hasRow())
        return {};
    switch (request.mode) {
    case DataRequest::Mode::Field: return {{request.fieldName, rows->value(request.fieldName)}};
    case DataRequest::Mode::Row: return rows->row();
    default: return {};
    }
}

} // namespace vestar
