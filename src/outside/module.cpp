#include "outside/module.h"

#include "outside/customs/stand_ins.h"

namespace vestar {

void installOutside(Registry& registry) {
    installCustomsStandIns(registry);
}

} // namespace vestar
