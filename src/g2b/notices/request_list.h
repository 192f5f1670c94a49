#pragma once

#include "g2b/notices/answers.h"
#include "g2b/viewer/message_list.h"

namespace vestar {

/// Customs' requests of one kind, above the messages of the current one's movement. "NEWDOC" opens its answer.
/// Ctrl+R ("G2BMSGTREE") recomputes the declaration's status, fetches the replies to the movement's sent messages and
/// reads the list again.
class RequestList : public MessageList {
public:
    /// `sentKinds` are the `doctype`s of the office's own messages in the application `appId`.
    RequestList(const Enquiry& enquiry, const QString& appId, const QStringList& sentKinds);

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;

private:
    bool refreshStatus();

    Enquiry m_enquiry;
};

} // namespace vestar
