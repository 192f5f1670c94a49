/*
 * Opens the answer to a customs request found among a list's messages. The request's kind selects
 * the module; the MRN then decides between editing a stored answer and starting a new one, which
 * is filled from the full message read from the database.
 */
#include "g2b/notices/answers.h"

#include "data/database/db.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "framework/controller/controller.h"
#include "framework/procedures/data_access.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/tables.h"
#include "platform/environment/prompts.h"

namespace vestar {
namespace {

const QString answerFactory = "gdmrpfactory";

Component answerEditor(const QString& module) {
    // The stand-in for another vendor's module has a data component only.
    if (const auto factory = registry().makeFactory(module, answerFactory); factory && factory->hasComponent("editor"))
        return factory->create("editor");
    tell(QString("Modul \"%1\" nije instaliran.").arg(module));
    return nullptr;
}

/// Empty when there is none.
Record keyOfStoredAnswer(const QString& module, const QString& mrn) {
    // Without an MRN nothing is looked up, and the caller goes on to a new answer.
    if (mrn.isEmpty())
        return {};
    const Component answers = dbGetObjByFieldValue(module + '.' + answerFactory, g2bmsg.movrefnum, mrn);
    return answers && answers->cursor().hasRow() ? answers->getObjId() : Record();
}

/// With the document, which a list leaves out.
Record wholeMessage(const Record& listed) {
    // The listed row supplies only the key. If the message is no longer stored, the result is an
    // empty record.
    return select(g2bmsg).where(equals(g2bmsg.uq_id, listed[g2bmsg.uq_id])).first(db()).value_or(Record());
}

} // namespace

bool answerFirstRequest(Controller& list, const Enquiry& enquiry, const QString& mrn) {
    const QList<Record> messages = list.cursor(g2bmsg).rows();
    const auto request =
        std::ranges::find_if(messages, [&](const Record& row) { return row[g2bmsg.doctype] == enquiry.request; });
    if (request == messages.end())
        return false;
    // Got before the lookup, so that a module without an editor ends the call before its answers
    // are searched.
    const Component editor = answerEditor(enquiry.module);
    if (!editor)
        return false;

    const Record stored = keyOfStoredAnswer(enquiry.module, mrn);
    if (stored.isEmpty())
        return handOverTo(editor, enquiry.request, wholeMessage(*request));
    // With nonExitEnquiry, a stored answer under the MRN is edited here; without one, "CC582" was
    // handed over above as the import type. A refused EDIT returns false and the editor is not
    // shown.
    if (!editor->execTask("EDIT", stored))
        return false;
    editor->show();
    return true;
}

} // namespace vestar
