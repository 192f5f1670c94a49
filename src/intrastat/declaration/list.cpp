/*
 * Lists the stored declarations and runs the operator's tasks on them: sending, exporting,
 * copying, deleting and starting the wizard for new forms. The grid draws on a limited set of
 * columns, so the tasks that need a whole declaration read it again through `storedDocument`.
 * Sending and exporting compose the form from that model, while copying and invoicing pass the
 * model on as a plain object. The constructor binds the task names that the commands in `plan`
 * send, so the two must agree.
 */
#include "intrastat/declaration/list.h"

#include "app/factory/component_plan.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/tables.h"
#include "intrastat/declaration/editor_view.h"
#include "intrastat/declaration/form_wizard.h"
#include "intrastat/declaration/sending.h"
#include "intrastat/declaration/tables.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

// Sorted by date and then number, both descending, so the limit of 500 keeps the latest
// declarations. `custstatcode` has no grid column but is read for `statusStyle`. The second source
// holds the messages of the current declaration, found by its number and `cguid`.
Sources listSources() {
    const InstHead& h = insthead;
    return {tableSource(insthead)
                .columns({h.psiparty.name, h.psiparty.tin, h.declrefnum, h.decldate, h.typeofdecl, h.goodsflowdir,
                          h.refpermonth, h.refperyear, h.totalgoodsinvvalue, h.totalgoodsstatvalue, h.totalnettomass,
                          h.totalnumitems, h.regrefnum, h.custstatcode})
                .orderBy({descending(h.decldate), descending(h.declrefnum)})
                .limit(500)
                .readOnly(),
            followerSource(g2bmsg, insthead,
                           [](const Record& head) {
                               return messagesOfDocument(intrastatApplication.appId, head[insthead.declrefnum], {},
                                                         head[insthead.cguid]);
                           })
                .columns({g2bmsg.doctype, g2bmsg.docuuid, g2bmsg.corid})
                .orderBy({g2bmsg.uq_id})
                .limit(200)
                .noLock()};
}

std::vector<GridColumn> listColumns() {
    const InstHead& h = insthead;
    return {h.decldate,
            h.declrefnum,
            h.regrefnum,
            h.psiparty.name,
            h.typeofdecl,
            h.goodsflowdir,
            h.refpermonth,
            h.refperyear,
            h.totalnumitems,
            h.totalnettomass,
            GridColumn(h.totalgoodsinvvalue).masked(totalValueMask),
            GridColumn(h.totalgoodsstatvalue).masked(totalValueMask)};
}

/// Sent and waiting is bold; refused is red, registered navy; a declaration without a reporting unit is yellow.
CellStyle statusStyle(const Record& head) {
    // Trimmed because the comparisons below need the bare code, without padding.
    const QString status = head[insthead.custstatcode].trimmed();
    CellStyle style{.foreground = status == "905" ? QColor(0, 0, 128) : QColor(0, 0, 0)};
    style.bold = status == "001";
    // A refusal goes before a missing tax number: "906" without one is red, not yellow. Text
    // colour and background are chosen apart, so "905" without a tax number shows navy on yellow.
    if (status == "906" || status == "917")
        style.background = QColor(255, 128, 128);
    else if (isEmpty(head[insthead.psiparty.tin]))
        style.background = QColor(255, 255, 0);
    else
        style.background = QColor(255, 255, 255);
    return style;
}

} // namespace

// The name "frmgen" linked here is the one that `showWizard` obtains, so a change to one needs the
// other.
void IntrastatList::plan(ComponentPlan& list) {
    list.controlledBy<IntrastatList>()
        .from(listSources())
        .columns(listColumns())
        .rowStyle(statusStyle)
        .commands({"cmdnew", "cmdclone", "cmdedit", "|",
                   Command::pictured("cmdfrmgen", "settings", "Kreiraj Intrastat obrasce").sending("FRMGEN"), "|",
                   deleteAskingOnce(), "cmdfind", "|", "cmdreloadg2b", "|", "cmdprint", "|", "cmdexpxml",
                   "cmdexpg2b_ir001", "cmdg2bmsgtree", "|", "cmdnewinv"})
        .linkOwn("frmgen", "frmgen");
}

IntrastatList::IntrastatList() : CustomsList(intrastatApplication, {"IR001"}) {
    asksItsOwnDeleteQuestion();
    onTask("SENDG2B", [this] { return send(); });
    onTask("EXPORT_G2B", [this] { return exportForm(); });
    onTask("CLONE", [this] { return handOver("SELF"); });
    onTask("FRMGEN", [this] { return showWizard(); });
    onTask("G2BMSGTREE", [this] { return showMessageTree(); });
}

bool IntrastatList::send() {
    // Kept outside the call because the draft below needs the composed message after `sendG2b` has
    // returned. It stays empty when composing fails.
    std::optional<OutgoingMessage> message;
    const SendOutcome outcome = sendG2b([&] { return message = composedForm(storedDocument(*this).model()); });
    // The desktop client can still sign and send what the card could not.
    if (outcome == SendOutcome::NotSigned && message)
        reportedFailure("Nacrt obrasca nije zapisan.", [&] { writeG2bDraft(*message, DraftName::Stamped); });
    // The reload stands first, so it runs whatever the outcome was and the row shows the present
    // state. True is returned only when the reload succeeds and the message was accepted.
    return reloadWithNotes() && outcome == SendOutcome::Accepted;
}

// Both parameters are ignored: the declaration exported is the list's own current one.
bool IntrastatList::exportForm(const SourceRef&, const Record&) {
    std::optional<OutgoingMessage> message;
    // Composed before the operator is asked for a file, so a form that cannot be built never opens
    // the dialog. Past this check `message` has a value and may be dereferenced.
    if (!reportedFailure("Obrazac nije izvezen.", [&] { message = composedForm(storedDocument(*this).model()); }))
        return false;
    const QString path = prompts().chooseFileToSave(
        {"Intrastat obrazac (IR001)", message->choice.prefix + referenceInFileName(message->choice.reference) + ".xml",
         "xml"});
    // A cancelled dialog is no failure, so nothing is written and the task counts as done.
    if (path.isEmpty())
        return true;
    return reportedFailure(QString("Obrazac nije zapisan u datoteku \"%1\".").arg(path),
                           [&] { writeFile(path, message->document.toUtf8()); });
}

bool IntrastatList::deleteForm(const SourceRef& source, const Record& key) {
    // The message has two blanks before "je".
    return deleteUnlessNumbered(source, key, "IR001A", insthead.regrefnum, "Evidencijski broj ");
}

bool IntrastatList::newDoc(const SourceRef&, const Record& parameter) {
    return handOver(parameter.value("doctype").text());
}

bool IntrastatList::showWizard() {
    const Component wizard = links().obtain("frmgen");
    auto* generator = dynamic_cast<FormWizard*>(wizard.get());
    if (!generator)
        return false;
    // The generator has to know its list before it is shown.
    generator->serve(*this);
    generator->show();
    return true;
}

bool IntrastatList::handOver(const QString& docType) {
    // Any other type, an empty one included, is taken as handled without reading or opening
    // anything.
    if (docType != "SELF" && docType != "INV" && docType != "RCP")
        return true;
    Record declaration;
    // The whole declaration is copied out before an editor is obtained, so a failed read opens
    // none.
    if (!reportedFailure("Obrazac nije pročitan.", [&] { declaration = storedDocument(*this).model().toObject(); }))
        return false;
    // A copy goes to the list's own editor under "new" with the mark "SELF"; "INV" and "RCP" go to
    // the editor of that document type with the mark "INSTGD".
    if (docType == "SELF")
        return handOverTo(links().obtain("new"), "SELF", declaration);
    return handOverTo(linkedDocumentEditor(docType), "INSTGD", declaration);
}

} // namespace vestar
