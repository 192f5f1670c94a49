#include "master/module.h"

#include "master/code_lists/code_lists.h"
#include "master/office/office.h"

namespace vestar {

void installMaster(Registry& registry) {
    installCodeLists(registry);
    installOffice(registry);
}

} // namespace vestar
