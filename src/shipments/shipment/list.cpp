/*
 * Sets up the lists of shipments and the dialog that changes a shipment's logistic status.
 * "SETSTATUS" passes through two classes: the list answers it by opening the component
 * "statuseditor" with the current header's key and status, and the dialog answers it by writing
 * the chosen status through `dbSetStatus()` and closing. The list's callback then reads the rows
 * again and returns to the header it was on. The colours and print forms defined here serve other
 * lists of shipments too.
 */
#include "shipments/shipment/list.h"

#include "app/commands/command_bar.h"
#include "app/factory/component_plan.h"
#include "app/forms/thin_controllers.h"
#include "controls/controls.h"
#include "framework/messages/messages.h"
#include "framework/procedures/data_access.h"
#include "platform/sql/database.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"

namespace vestar {
namespace {

// The operator sees the text, while the field's value is the code.
QList<Choice> statusChoices() {
    QList<Choice> choices;
    for (const LogisticStatus& status : logisticStatuses)
        choices << Choice{status.text, status.code};
    return choices;
}

const ColumnSpec statusShape{"statuscode", ColumnType::Text, 3};

struct LogisticStatusView : Container {
    ComboField code{statusShape, statusChoices(), {.caption = "Status", .name = "cbostatcode", .width = 30}};

    LogisticStatusView() : Container("view") {
        Button* save = commandButton(Command::captioned("cmdsave", "Snimi").sending("SETSTATUS"));
        // Enter from the status presses it.
        save->setDefault(true);
        setScrollingContent(Column{Form{code}, Row{Stretch{}, save}});
    }
};

} // namespace

// Direction is tested first, so both dispatch kinds offer the same three forms; single or
// consolidated makes a difference only for a receipt.
std::vector<PrintForm> shipmentPrintForms(const ShipmentKind& kind) {
    if (kind.isDispatch())
        return {{"ZBIROTPREMNICA"}, {"ZBIRPOPISZAUTOVAR"}, {"BORDERO"}};
    // One consignment is unloaded without a list.
    if (kind.isSingle())
        return {{"ZBIROBAVPRIS"}, {"ZBIRPTVDOK"}};
    return {{"ZBIROBAVPRIS"}, {"ZBIRPOPISZAISTOVAR"}, {"ZBIRPTVDOK"}};
}

// Trimming lets a padded code match, so "010 " is shown bold like "010". A code that is not in the
// table, or an empty one, gets the default style.
CellStyle logisticStatusStyle(const QString& code) {
    static const QHash<QString, CellStyle> styles{
        {"010", {.bold = true}},
        {"020", {.background = QColor(255, 255, 128), .bold = true}},
        {"030", {.foreground = QColor(128, 64, 0), .bold = true}},
        {"040", {.foreground = QColor(0, 128, 128), .bold = true}},
        {"050", {.foreground = QColor(0, 0, 128)}},
        {"ERR", {.background = QColor(255, 128, 128)}},
        {"CAN", {.struckOut = true}},
    };
    return styles.value(code.trimmed());
}

void ShipmentList::plan(ComponentPlan& list, const ShipmentKind& kind) {
    // The controller keeps a reference to the kind, so `kind` must live as long as the lists made
    // from this plan. The row style reads `logstatcode`, which is not among the columns, so the
    // list's source has to supply it.
    list.controlledBy<ShipmentList>(&kind)
        .from(shipmentListSources(&kind))
        .columns({zbpos_z.pozicija, zbpos_z.datum_izrade, zbpos_z.zbirpos_id, zbpos_z.inosped_id, zbpos_z.ci_pr_kontbr,
                  zbpos_z.ci_pr_datum, zbpos_z.prijavljeno_brutto})
        .rowStyle([](const Record& head) { return logisticStatusStyle(head[zbpos_z.logstatcode]); })
        .commands(
            {"cmdnew", "cmdclone", "cmdedit", "|", "cmddelete", "|", "cmdfind", "|", "cmdprint", "|", "cmdsetstatus"})
        .prints(shipmentPrintForms(kind));
}

// Without a current row, or when no "statuseditor" can be obtained, it opens nothing and still
// returns true.
bool ShipmentList::setStatusForm(const SourceRef&, const Record&) {
    if (!cursor().hasRow())
        return true;
    const Component editor = links().obtain("statuseditor");
    if (!editor)
        return true;
    // The parameters go in before the dialog is shown, so that it opens with the header's present
    // status chosen. `comppath` names the module whose data component will write the status,
    // "zbposrcv" for a consolidated receipt.
    editor->parseParam({{"data", Record{{"statusname", "logstat"},
                                        {"comppath", m_kind.module},
                                        {"scopetype", "ObjId"},
                                        {"scopelevel", "HEAD"},
                                        {"statuscode", cursor()[zbpos_z.logstatcode]},
                                        {"ObjId", getObjId()}}}});
    showLinked(*editor);
    return true;
}

void ShipmentList::callback(const TaskCallback& callback) {
    BrowserController::callback(callback);
    // Callbacks from other components, or for other tasks, need no reload here.
    if (callback.key != "statuseditor" || callback.task != "SETSTATUS")
        return;
    // The key is taken before the reload, which may leave the cursor on another row; `findData()`
    // then goes back to it.
    const Record shown = getObjId();
    reloadWithNotes();
    if (!shown.isEmpty())
        findData(SearchParam::byKey(shown));
    refreshForm();
}

ShipmentStatusEditor::ShipmentStatusEditor() {
    // The methods below reach the chosen code through `viewAs<LogisticStatusView>()`, so the view
    // has to be of this type.
    setView(new LogisticStatusView);
}

void ShipmentStatusEditor::parseParam(const Record& parameters) {
    StatusController::parseParam(parameters);
    if (!parameters.has("data"))
        return;
    // A code that the list does not offer, such as "ERR", chooses nothing.
    viewAs<LogisticStatusView>().code.assign(data.value("statuscode").text().trimmed());
    refreshForm();
}

bool ShipmentStatusEditor::setStatusForm(const SourceRef&, const Record&) {
    // Replaces the code that the dialog was opened with by the chosen one, from which the status
    // below is built.
    data.set("statuscode", viewAs<LogisticStatusView>().code.value());
    const QString level = data.value("scopelevel").text().trimmed().toUpper();
    StatusParam status{data.value("statusname").text(), data.value("statuscode").text(),
                       data.value("ObjId", Record()).record()};
    // Case and surrounding blanks do not matter: " head " gives Head. Any other text, an empty one
    // included, falls to Document.
    status.scope = level == "HEAD"   ? StatusParam::Scope::Head
                   : level == "ITEM" ? StatusParam::Scope::Item
                                     : StatusParam::Scope::Document;
    // Stays empty when the list opened the dialog, since the list passes only `ObjId` and the
    // scope "HEAD".
    status.itemKey = data.value("ObjId_Item", Record()).record();
    setUpdatedStatus(false, this);
    const StatusWrite written = dbSetStatus(data.value("comppath").text(), status);
    if (!written.written)
        messageBox2(toldFailure("Status nije snimljen.", written.failure, written.outcomeUnknown), mb::stop);
    // The dialog closes after a failed write as well, once the message was shown; another try
    // means opening it again. The return value tells whether the status was stored.
    exitForm();
    return written.written;
}

} // namespace vestar
