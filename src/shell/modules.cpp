#include "shell/modules.h"

#include "framework/component/registry.h"
#include "master/module.h"
#include "shell/startup/g2b_inbox.h"

namespace vestar {

void installModules(Registry& registry) {
    installFramework(registry);
    installMaster(registry);
    installG2bInbox(registry);
}

} // namespace vestar
