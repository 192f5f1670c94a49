#pragma once

#include "app/list/browser_controller.h"

namespace vestar {

/// The list of guarantees, which a caller can limit to some holders.
class GuaranteeList : public BrowserController {
public:
    void parseParam(const Record& parameters) override;

protected:
    bool standardTask(const Task& task) override;

private:
    bool limitToHolders(const Record& parameters);
};

} // namespace vestar
