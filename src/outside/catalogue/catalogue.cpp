#include "outside/catalogue/catalogue.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"

namespace vestar {
namespace {

struct Catalogue : Table {
    Catalogue() : Table("catalogue") {}
    Text sifra{this, "sifra", 10, {.caption = "Šifra", .required = true, .mustBeUnique = true, .indexed = true}};
    Text opis{this, "opis", 60, {.caption = "Opis", .required = true}};
};

const Catalogue catalogue;

} // namespace

void installCatalogue(Registry& registry) {
    registry.addTables({&catalogue});
    registry.addFactory("catalogue", [] {
        return std::make_unique<StandardFactory>(catalogue, "Katalozi", OrderKeys{catalogue.sifra});
    });
}

} // namespace vestar
