/*
 * Defines the single `catalogue` table object and registers it with a standard factory that is
 * given `sifra` as its order key.
 */
#include "outside/catalogue/catalogue.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "outside/catalogue/tables.h"

namespace vestar {

const Catalogue catalogue;

void installCatalogue(Registry& registry) {
    registry.addTables({&catalogue});
    registry.addFactory("catalogue", [] {
        return std::make_unique<StandardFactory>(catalogue, "Katalozi", OrderKeys{catalogue.sifra});
    });
}

} // namespace vestar
