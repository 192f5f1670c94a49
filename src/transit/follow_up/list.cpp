/*
 * Gives the list of follow-up documents its tasks: sending, draft writing and fetching replies
 * from customs. The table's kind decides which tasks and keys are connected, and the handlers work
 * on the cursor's current row.
 */
#include "transit/follow_up/list.h"

#include "transit/follow_up/sending.h"

namespace vestar {

FollowUpList::FollowUpList(const FollowUpTable& head)
    : CustomsList(transitApplication, {"CC007", "CC044"}), m_head(head) {
    // A list that does not send gets an empty "RELOADG2B" instead, so that task does nothing here.
    if (head.kind.listSends)
        onTask("SENDG2B", [this] { return send(); });
    else
        onTask("RELOADG2B", [] {});
    onTask("EXPORT_G2B", [this] { return writeDraft(); });
    onTask("G2BMSGTREE", [this] { return fetchRepliesOfMovement(); });
    if (head.kind.asksFor == FollowUpKind::Replies::OfTheMovement)
        onKey(Qt::CTRL | Qt::Key_R, "G2BMSGTREE");
}

bool FollowUpList::exportForm(const SourceRef& source, const Record&) {
    return CustomsList::exportForm(source, {{"filename", m_head.kind.xmlName}});
}

bool FollowUpList::send() {
    if (!cursor().hasRow())
        return false;
    const bool accepted = sendFollowUp(*this, m_head);
    // The list is reloaded after a refusal too; the answer is true only when both succeed.
    return reloadWithNotes() && accepted;
}

bool FollowUpList::writeDraft() {
    if (!cursor().hasRow())
        return false;
    writeFollowUpDraft(*this, m_head);
    return true;
}

bool FollowUpList::fetchRepliesOfMovement() {
    const bool fetched = fetchReplies({"CC015", "CC013", "CC014", "CC141", "CC007", "CC044"}, transitApplication.appId);
    // Kinds that reload do so even when fetching failed, since `fetched` is looked at last.
    return (!m_head.kind.reloadsAfterAsking || reloadWithNotes()) && fetched;
}

} // namespace vestar
