#include "outside/module.h"

#include "outside/customs/stand_ins.h"
#include "outside/work_flow/client.h"

namespace vestar {

void installOutside(Registry& registry) {
    installCustomsStandIns(registry);
    installWorkFlowClient(registry);
}

} // namespace vestar
