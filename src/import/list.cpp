#include "import/list.h"

#include "app/factory/component_plan.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/messages/messages.h"
#include "framework/procedures/data_access.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/lists/status_style.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/list_columns.h"
#include "import/messages/sending.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/settings/settings.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

Commands listCommands() {
    // Fewer gaps than the groups would have, so that the bar fits beside the dashboard.
    Commands bar{"cmdnew",
                 "cmdclone",
                 "cmdedit",
                 "|",
                 deleteAskingOnce(),
                 "cmdfind",
                 "cmdreloadg2b",
                 "|",
                 "cmdprint",
                 "|",
                 "cmdexpg2b_cc415",
                 "cmdexpg2b_cc407",
                 "cmdnew423",
                 "|",
                 "cmdexpg2b_cc414",
                 "|",
                 "cmdg2bmsgtree",
                 "cmdg2bmsgview",
                 "|",
                 "cmdnewinv"};
    if (settingMatches("ais.receiptfirms", app().company.oib))
        bar += "cmdnewrcp";
    bar += Commands{"cmdnewcmr", "cmdnewsan", "cmdnewdispimp"};
    return bar;
}

/// The declaration's own sheet holds its first item, so that only the items after it need a continuation sheet.
bool hasContinuationSheets(const Record& head) {
    return select(aisgditem).where(equals(aisgditem.puq_id, head[aisgdhead.uq_id])).count(db()) > 1;
}

std::vector<PrintForm> printForms() {
    // The statement of the customs value was redrawn for declarations from May 2016.
    const QString valueStatement = app().testMode || today() >= QDate(2016, 5, 1) ? "ETALON2" : standardVariant;
    return {
        {.formId = "IE415OSNPOD"},
        {.formId = "INTERNAUCD", .recSel = false},
        {.formId = "INTERNAUCDBIS", .recSel = false, .offeredFor = hasContinuationSheets},
        {.formId = "DV1TXT", .recSel = false, .idObl = valueStatement},
        {.formId = "DV1VAL", .recSel = false, .idObl = valueStatement},
    };
}

/// Firms that the setting `g2b.treefirms` lists take the replies to a declaration's own messages, never the inbox.
bool fetchesRepliesByDocument() {
    return app().config.text("g2b.treefirms").split(',').contains(app().company.oib.trimmed());
}

/// Modules of other vendors, which an office may not have.
const QHash<QString, QString> outsideModules{{"CMR", "cmr"}, {"DISPIMP", "dispimp"}};

} // namespace

void ImportDeclarationList::plan(ComponentPlan& list) {
    list.controlledBy<ImportDeclarationList>()
        .from(importDeclarationListSources())
        .columns(importDeclarationColumns())
        .rowStyle([](const Record& head) { return importStatusStyle(head[aisgdhead.custstatcode]); })
        .detailGrid(g2bmsg, "gridg2bmsg", importMessageColumns())
        .allRowsBox()
        .commands(listCommands())
        .prints(printForms());
}

ImportDeclarationList::ImportDeclarationList()
    : CustomsList(importApplication, {"CC415", "CC413", "CC414", "CC407", "CC423"}) {
    asksItsOwnDeleteQuestion();
    onTask("SENDG2B", [this](const Task& task) { return send(task.parameter); });
    onTask("RELOADG2B", [this] {
        if (!fetchesRepliesByDocument())
            return fetchInboxAndReload();
        const bool fetched = fetchSentReplies();
        return reloadWithNotes() && fetched;
    });
    onTask("EXPORT_G2B", [this](const Task& task) {
        return draftImportDeclaration(getObjId(), task.parameter) && reloadWithNotes();
    });
    onTask("CLONE", [this] { return handOver("SELF"); });
    onTask("G2BMSGTREE", [this] { return showMessageTree(); });
}

Record ImportDeclarationList::storedHeader() {
    return dbGetDataByObjId("ais", getObjId());
}

bool ImportDeclarationList::send(const Record& parameter) {
    // Without an MRN there is nothing to cancel; the sending itself would leave without a word.
    if (parameter.value("scheme") == "CC414A" && isEmpty(storedHeader()[aisgdhead.movrefnum])) {
        tell("Poništenje se može zatražiti samo za deklaraciju kojoj je dodijeljen MRN. Ništa nije poslano.");
        return false;
    }
    // An attempt that failed is stored too, and is to be seen among the messages.
    const bool accepted = sendImportDeclaration(getObjId(), parameter);
    if (!fetchesRepliesByDocument())
        return reloadWithNotes() && accepted;
    // Customs answers within seconds. The list is read first, so that the sent message is among those whose
    // replies are fetched, and again to show what the replies changed.
    waitWindow("Čekam odgovor", std::chrono::seconds(10));
    const bool shown = reloadWithNotes();
    const bool fetched = fetchSentReplies();
    return reloadWithNotes() && shown && fetched && accepted;
}

bool ImportDeclarationList::deleteForm(const SourceRef& source, const Record& key) {
    return deleteUnlessNumbered(source, key, "CC415A", aisgdhead.movrefnum, "MRN");
}

bool ImportDeclarationList::exportForm(const SourceRef& source, const Record&) {
    return CustomsList::exportForm(source, {{"filename", "C0415A"}, {"scheme", "CC415A"}});
}

bool ImportDeclarationList::newDoc(const SourceRef&, const Record& parameter) {
    return handOver(parameter.value("doctype").text());
}

bool ImportDeclarationList::handOver(const QString& docType) {
    if (const QString module = outsideModules.value(docType); !module.isEmpty() && !registry().hasModule(module)) {
        logError(QString("Modul \"%1\" nije instaliran, pa dokument %2 nije otvoren.").arg(module, docType));
        tell(QString("Modul \"%1\" nije instaliran.").arg(module));
        return false;
    }
    if (docType == "CC423A" && !registry().hasFactory("ais", "gdmrpfactory")) {
        tell("Podatke o ispunjenju uvjeta za puštanje robe ovaj program još ne piše.");
        return false;
    }
    const Component editor = docType == "SELF"     ? links().obtain("new")
                             : docType == "CC423A" ? doCompFactory("editor", "gdmrpfactory", "ais")
                                                   : linkedDocumentEditor(docType);
    if (!editor)
        return false;
    return handOverTo(editor, importDeclarationHandOver, storedDocument(*this).model().toObject());
}

PrintData ImportDeclarationList::setPrintConfiguration(const SourceRef& source) {
    PrintData offers = CustomsList::setPrintConfiguration(source);
    const QString mrn = offers.empty() ? QString() : cursor()[aisgdhead.movrefnum];
    const auto isDebtNotice = [&](const Record& message) {
        return message[g2bmsg.doctype] == "DM401" && message[g2bmsg.movrefnum] == mrn;
    };
    if (!mrn.isEmpty() && goToMessage(isDebtNotice))
        offers.emplace_back(messagePrintOffer("DM401", cursor(g2bmsg).row())).recSel = false;
    return offers;
}

} // namespace vestar
