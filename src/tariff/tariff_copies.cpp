/*
 * Describes the tariff tables that a workstation keeps as local copies: for each, the columns that
 * trigger a renewal and the order of its rows.
 */
#include "tariff/tariff_copies.h"

#include "tariff/national/tables.h"
#include "tariff/taric/tables.h"

namespace vestar {

std::vector<CachedTable> tariffCopies() {
    const CustTariffNome& nome = custtariffnome;
    // Both copies of the customs tariff use these marks and the same sort column, since the
    // nomenclature is derived from custtariff and has to follow its changes. The TARIC copy is
    // independent and goes by its own uq_id.
    const QStringList changeMarks{custtariff.uq_id.name, custtariff.cguid.name};
    return {
        {.name = custtariff.layoutName(),
         .triggerFields = changeMarks,
         .orderBy = custtariff.numidx.name,
         .notice = "Osvježavam carinsku tarifu. "},
        {.name = nome.layoutName(),
         .triggerFields = changeMarks,
         .orderBy = custtariff.numidx.name,
         .notice = "Osvježavam carinsku tarifu - nomenklatura. ",
         .derivedFrom = custtariff.layoutName(),
         .columns = {nome.uq_id.name, nome.puq_id.name, nome.cguid.name, nome.pcguid.name, nome.tarbr.name,
                     nome.tartxt.name, nome.jedmje.name, nome.mjera.name, nome.wto_stopa.name},
         .widths = {{nome.tartxt.name, nome.tartxt.width}}},
        {.name = taric_nom.layoutName(),
         .days = 0,
         .triggerFields = {taric_nom.uq_id.name},
         .orderBy = taric_nom.gdnomecode.name},
    };
}

} // namespace vestar
