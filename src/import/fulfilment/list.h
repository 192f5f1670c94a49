#pragma once

#include "g2b/lists/customs_list.h"

namespace vestar {

/// The fulfilment documents, above the messages under the current one's MRN. It sends ("SEND_G2B") and drafts
/// ("EXPORT_G2B") the current document as it is stored, exports it as XML, and Ctrl+R reads the list again.
class FulfilmentList : public CustomsList {
public:
    FulfilmentList();

    bool exportForm(const SourceRef& source, const Record& parameter) override;

protected:
    void callback(const TaskCallback& callback) override;
};

} // namespace vestar
