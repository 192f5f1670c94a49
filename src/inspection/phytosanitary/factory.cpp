#include "inspection/phytosanitary/factory.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/tables.h"

namespace vestar {
namespace {

struct PhytosanitaryFactory : StandardFactory {
    PhytosanitaryFactory() : StandardFactory(gdfito, "Fitopatološki zahtjev", {descending(gdfito.docdate)}) {
        setDocument<PhytosanitaryModel>(phytosanitarySources());
    }
};

} // namespace

void installPhytosanitaryRequests(Registry& registry) {
    registry.addTables({&gdfito});
    registry.addFactory<PhytosanitaryFactory>("gdfito");
}

} // namespace vestar
