#pragma once

#include "app/data/data_controller.h"
#include "inspection/sanitary/submission.h"

namespace vestar {

class Registry;

/// The "data" component of module `gdsan`. Its task "GSI_SUBMIT" sends the current request and keeps the answer in
/// retVal(): nothing when nothing was sent or no answer came.
class SanitaryData : public DataController {
public:
    SanitaryData();

    const std::optional<GsiAnswer>& retVal() const { return m_retVal; }

private:
    std::optional<GsiAnswer> m_retVal;
};

void installSanitaryRequests(Registry& registry);

} // namespace vestar
