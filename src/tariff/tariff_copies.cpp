#include "tariff/tariff_copies.h"

namespace vestar {

std::vector<CachedTable> tariffCopies() {
    return {
        {.name = "custtariff",
         .triggerFields = {"uq_id", "cguid"},
         .orderBy = "numidx",
         .notice = "Osvježavam carinsku tarifu. "},
        {.name = "custtariffnome",
         .triggerFields = {"uq_id", "cguid"},
         .orderBy = "numidx",
         .notice = "Osvježavam carinsku tarifu - nomenklatura. ",
         .derivedFrom = "custtariff",
         .columns = {"uq_id", "puq_id", "cguid", "pcguid", "tarbr", "tartxt", "jedmje", "mjera", "wto_stopa"},
         .widths = {{"tartxt", 250}}},
        {.name = "taric_nom", .days = 0, .triggerFields = {"uq_id"}, .orderBy = "gdnomecode"},
    };
}

} // namespace vestar
