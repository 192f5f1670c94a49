/*
 * Hands one Registry to the installer of each master register in turn, so that a caller needs a
 * single call; a further register joins by an include and a call here.
 */
#include "master/module.h"

#include "master/articles/articles.h"
#include "master/code_lists/code_lists.h"
#include "master/customs_offices/customs_offices.h"
#include "master/drivers/drivers.h"
#include "master/office/office.h"
#include "master/partners/partners.h"

namespace vestar {

void installMaster(Registry& registry) {
    installCodeLists(registry);
    installPartners(registry);
    installDrivers(registry);
    installCustomsOffices(registry);
    installOffice(registry);
    installArticles(registry);
}

} // namespace vestar
