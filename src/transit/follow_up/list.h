#pragma once

#include "g2b/lists/customs_list.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// The list of any follow-up document, above the customs messages of the current one's movement.
class FollowUpList : public CustomsList {
public:
    explicit FollowUpList(const FollowUpTable& head);

    bool exportForm(const SourceRef& source, const Record& parameter) override;

private:
    bool send();
    bool writeDraft();
    bool fetchRepliesOfMovement();

    const FollowUpTable& m_head;
};

} // namespace vestar
