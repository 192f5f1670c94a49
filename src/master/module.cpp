#include "master/module.h"

#include "master/office/office.h"

namespace vestar {

void installMaster(Registry& registry) {
    installOffice(registry);
}

} // namespace vestar
