#pragma once

#include "transit/follow_up/list.h"

namespace vestar {

/// The arrival notifications. "NEWDOC" with the `doctype` "CC044" starts unloading remarks from the first unloading
/// permission among the current movement's messages; without one it does nothing.
class ArrivalList : public FollowUpList {
public:
    ArrivalList();

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;
};

} // namespace vestar
