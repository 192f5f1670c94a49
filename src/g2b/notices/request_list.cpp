/*
 * Handles the tasks of a request list: it opens the answer to the current request, and on refresh
 * runs status, fetch and reload in that order, so that the reload shows what the first two
 * changed.
 */
#include "g2b/notices/request_list.h"

#include "g2b/exchange/sender.h"
#include "g2b/tables.h"

namespace vestar {

RequestList::RequestList(const Enquiry& enquiry, const QString& appId, const QStringList& sentKinds)
    : m_enquiry(enquiry) {
    onTask("EDIT", [] {});
    onTask("G2BMSGTREE", [this, appId, sentKinds] {
        grid().setFocus();
        // Each step tells of its own failure, which does not stop the next.
        const bool refreshed = refreshStatus();
        const bool fetched = fetchG2bReplies(docUuidsOf(cursor(g2bmsg), sentKinds), appId);
        // The reload stands first because && would skip it after a failed step. The task still
        // reports failure if one of the three failed.
        return reloadWithNotes() && refreshed && fetched;
    });
    onKey(Qt::CTRL | Qt::Key_R, "G2BMSGTREE");
}

bool RequestList::newDoc(const SourceRef& source, const Record& parameter) {
    if (parameter.value("doctype") != Value(m_enquiry.answer))
        return MessageList::newDoc(source, parameter);
    // The answer is looked up by the MRN of the current request.
    return answerFirstRequest(*this, m_enquiry, cursor()[g2bmsg.movrefnum]);
}

bool RequestList::refreshStatus() {
    // An empty list has no movement to recompute, which counts as success and lets the refresh go
    // on.
    if (!cursor().hasRow())
        return true;
    const Record movement{{g2bmsg.locrefnum, cursor()[g2bmsg.locrefnum]},
                          {g2bmsg.movrefnum, cursor()[g2bmsg.movrefnum]}};
    return doCompFactory("data", "factory", "g2bmsg")->execTask("SETG2BSTAT", movement);
}

} // namespace vestar
