/*
 * Defines the columns of the unloading tables and the layouts of their embedded lists. What was
 * found and what was declared have the same structure, so each is described once and built for
 * either side, with the side deciding column names and captions. Code that is handed one of these
 * structures can then work on a side without knowing which it is.
 */
#include "transit/unloading/tables.h"

namespace vestar {
namespace {

// The found side has the plain name: grossmass is found, declgrossmass is declared. Both sit in
// one row, so the prefix is what keeps their names apart.
QString on(Side side, const QString& name) {
    return side == Side::Declared ? "decl" + name : name;
}

ColumnOptions titled(Side side, const char* found, const char* declared, LookupRef lookup = {}) {
    return {.caption = side == Side::Declared ? declared : found, .lookup = lookup};
}

} // namespace

UnloadedConsignment::UnloadedConsignment(Layout* owner, Side side)
    : idtrmdep(owner, on(side, "idtrmdep"), 27, titled(side, "Vozilo", "Prijavljeno vozilo")),
      nattrmdep(owner, on(side, "nattrmdep"), 2, titled(side, "Nac.", "Prijavljena nac.", countryLookup)),
      totalnumitems(owner, on(side, "totalnumitems"), 8, 0, titled(side, "Stavki", "Prijavljeno stavki")),
      totalnumpackages(owner, on(side, "totalnumpackages"), 8, 0, titled(side, "Paketa", "Prijavljeno paketa")),
      totalgrossmass(owner, on(side, "totalgrossmass"), 16, 3, titled(side, "Uk. bto.", "Prijavljeni uk. bto.")) {}

// The lists of packages and documents have no caption, being shown through grids of their own.
UnloadedGoods::UnloadedGoods(Layout* owner, Side side)
    : commodcode(owner, on(side, "commodcode"), 22, titled(side, "Šifra robe", "Prijavljena šifra")),
      goodsdesc(owner, on(side, "goodsdesc"), 254, titled(side, "Opis robe", "Prijavljeni opis")),
      grossmass(owner, on(side, "grossmass"), 16, 3, titled(side, "Bruto masa", "Prijavljeni bruto")),
      nettomass(owner, on(side, "nettomass"), 16, 3, titled(side, "Neto masa", "Prijavljeni neto")),
      sensgoodscode(owner, on(side, "sensgoodscode"), 2, titled(side, "Šifra osj. robe", "Prijavljena šifra osj.")),
      sensgoodsquantity(owner, on(side, "sensgoodsquantity"), 11, 3,
                        titled(side, "Količina osj. robe", "Prijavljena količina osj.")),
      containers(owner, on(side, "containers"), titled(side, "Kontejneri", "Prijavljeni kontejneri")),
      packages(owner, on(side, "packages")), proddoccert(owner, on(side, "proddoccert")) {}

const GdUnlHead gdunlhead;
const GdUnlItem gdunlitem;
const ControlResultsLayout gdunlheadresofctl{"gdunlheadresofctl"};
const ControlResultsLayout gdunlitemresofctl{"gdunlitemresofctl"};
// Found and declared lists share a type but need separate layouts, since unloadingSources() opens
// both for the same item, each as a source of its own.
const ProducedDocumentsLayout gdunlitemproddoccert{"gdunlitemproddoccert"};
const ProducedDocumentsLayout gdunlitemdeclproddoccert{"gdunlitemdeclproddoccert"};
const PackagesLayout gdunlitempackages{"gdunlitempackages"};
const PackagesLayout gdunlitemdeclpackages{"gdunlitemdeclpackages"};

} // namespace vestar
