/*
 * Sets up the list of transit declarations and carries out its actions. plan() describes the grid,
 * the messages below it, the buttons and the print forms to the factory, while the constructor
 * ties the tasks for sending, exporting and cloning to their handlers. Cloning and opening another
 * document both take the stored declaration from storedDeclaration() and hand it over to an
 * editor.
 */
#include "transit/declaration/list.h"

#include "app/factory/component_plan.h"
#include "framework/context/app.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/lists/status_style.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"
#include "transit/declaration/list_columns.h"
#include "transit/declaration/sending.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

Commands listCommands() {
    return {"cmdnew",    "cmdclone",      "cmdedit",   "|",          deleteAskingOnce(), "|",         "cmdreloadg2b",
            "|",         "cmdprint",      "cmdexport", "|",          "cmdexpg2b_cc015",  "|",         "cmdexpg2b_ie014",
            "|",         "cmdg2bmsgview", "|",         "cmdnewfito", "cmdnewsan",        "cmdnewinv", "cmdnewrcp",
            "cmdnewcmr", "cmdnewced"};
}

// The security flag of the row decides between two pairs of forms, and the second test is the
// negation of the first, so a declaration is offered exactly one pair. The forms without a test of
// their own do not depend on the flag.
std::vector<PrintForm> printForms() {
    const RowTest withSecurity = [](const Record& head) { return head[gdhead.security]; };
    const RowTest withoutSecurity = std::not_fn(withSecurity);
    // A company text of blanks alone trims to nothing and so selects the standard variant, like an
    // empty one.
    const QString ownDisposition = app().company.dispprovobl.trimmed();
    return {
        {.formId = "IE015OSNPOD"},
        {.formId = "INTERNAPPSI", .recSel = false, .offeredFor = withSecurity},
        {.formId = "PPSIPOPISSTAVAKA", .recSel = false, .offeredFor = withSecurity},
        {.formId = "INTERNAPPI", .recSel = false, .offeredFor = withoutSecurity},
        {.formId = "POPISSTAVAKA", .recSel = false, .offeredFor = withoutSecurity},
        {.formId = "IE015OBRDUG", .recSel = false},
        {.formId = "DISPPROV", .recSel = false, .idObl = ownDisposition.isEmpty() ? standardVariant : ownDisposition},
    };
}

} // namespace

void DeclarationList::plan(ComponentPlan& list) {
    list.controlledBy<DeclarationList>()
        .from(declarationListSources())
        .columns(declarationColumns())
        .rowStyle([](const Record& head) { return transitStatusStyle(head[gdhead.custstatcode]); })
        .detailGrid(g2bmsg, "gridg2bmsg", declarationMessageColumns())
        .allRowsBox()
        .commands(listCommands())
        .prints(printForms());
}

DeclarationList::DeclarationList()
    : CustomsList(transitApplication, {"CC015", "CC013", "CC014", "CC141", "CC007", "CC044"}) {
    asksItsOwnDeleteQuestion();
    onTask("SENDG2B", [this](const Task& task) { return send(task.parameter); });
    onTask("EXPORT_G2B", [this](const Task& task) { return draftDeclaration(*this, task.parameter); });
    onTask("CLONE", [this] { return clone(); });
}

bool DeclarationList::send(const Record& parameter) {
    // An attempt that failed is stored too, and is to be seen among the messages.
    const bool accepted = sendDeclaration(*this, parameter);
    // The reload stands first because && stops at a false left side: with the result of the
    // sending in front, a failed attempt would not be reloaded and its message would stay unseen.
    // The answer is true only when both succeed.
    return reloadWithNotes() && accepted;
}

bool DeclarationList::deleteForm(const SourceRef& source, const Record& key) {
    return deleteUnlessNumbered(source, key, "CC015B", gdhead.movrefnum, "MRN");
}

bool DeclarationList::exportForm(const SourceRef& source, const Record&) {
    // The parameter of the caller is not passed on, so the file name and the scheme are the same
    // for every export from here.
    return CustomsList::exportForm(source, {{"filename", "C0015B"}, {"scheme", "CC015B"}});
}

Record DeclarationList::storedDeclaration() {
    return storedDocument(*this).model().toObject();
}

bool DeclarationList::clone() {
    const Record original = storedDeclaration();
    return handOverTo(links().obtain("new"), declarationHandOver, original);
}

bool DeclarationList::newDoc(const SourceRef&, const Record& parameter) {
    const QString docType = parameter.value("doctype").text();
    // "SELF" asks for another declaration like this one and goes the same way as the CLONE task.
    // Any other type goes to the editor of that linked document.
    if (docType == "SELF")
        return clone();
    const Record declaration = storedDeclaration();
    // Some offices keep making their transit invoices in the older editor.
    const QString invoiceEditor = app().company.gdinvoldeditor ? "editor" : "editor2";
    return handOverTo(linkedDocumentEditor(docType, invoiceEditor), declarationHandOver, declaration);
}

PrintData DeclarationList::setPrintConfiguration(const SourceRef& source) {
    PrintData offers = CustomsList::setPrintConfiguration(source);
    // With nothing to print the cursor is not read and the MRN stays empty. An empty MRN must skip
    // the search below, as it would otherwise match a DM101 message that has no MRN either.
    const QString mrn = offers.empty() ? QString() : cursor()[gdhead.movrefnum];
    const auto isAccompanyingDocument = [&](const Record& message) {
        return message[g2bmsg.doctype] == "DM101" && message[g2bmsg.movrefnum] == mrn;
    };
    // The search has to come before the offer is made: it moves the message cursor, and the next
    // line takes the row on which the cursor then stands.
    if (!mrn.isEmpty() && goToMessage(isAccompanyingDocument))
        offers.emplace_back(messagePrintOffer("DM101PPI", cursor(g2bmsg).row())).recSel = false;
    return offers;
}

} // namespace vestar
