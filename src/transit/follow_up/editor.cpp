/*
 * Ties the editor of a follow-up document to sending, to draft writing and to filling a new
 * document from a received message.
 */
#include "transit/follow_up/editor.h"

#include "g2b/tables.h"
#include "transit/follow_up/sending.h"

namespace vestar {

FollowUpEditor::FollowUpEditor(const FollowUpTable& head) : m_head(head) {
    onTask("SENDG2B", [this] { return send(); });
    onTask("EXPORT_G2B", [this] { return writeDraft(); });
}

bool FollowUpEditor::importForm(const SourceRef&, const Record& handOver) {
    // takeOver() runs only for the expected type, and the document counts as changed only when it
    // has written something.
    if (handOver.value("type") == m_head.kind.madeFrom && takeOver(handOver.at("data").record()[g2bmsg.g2bdata]))
        setUpdatedStatus(true, this);
    return refreshForm();
}

bool FollowUpEditor::send() {
    if (!isSaved() || !cursor().hasRow())
        return false;
    const bool accepted = sendFollowUp(*this, m_head);
    // Reads the document again after a refusal too, hence before `accepted` is looked at.
    return dataRead(m_head, getObjId()) && accepted;
}

bool FollowUpEditor::writeDraft() {
    if (!isSaved() || !cursor().hasRow())
        return false;
    writeFollowUpDraft(*this, m_head);
    return true;
}

} // namespace vestar
