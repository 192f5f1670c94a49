#pragma once

// The parties of an import declaration, each under the name that the editor knows it by. A partner whose country no
// code tells leaves the party without a country code, since customs would read the code of the party before as this
// one's; the country's name is the partner's own.
//
//     TraderBlock consignee{aisgdhead.consignee, roles::importConsignee};

#include "master/partners/trader_block.h"

namespace vestar::roles {

inline constexpr TraderRole importExporter{
    .title = "2. Pošiljatelj/Izvoznik", .name = "ctlexporter", .keepsCountry = false};
inline constexpr TraderRole importConsignee{.title = "8. Primatelj", .name = "ctlconsignee", .keepsCountry = false};
inline constexpr TraderRole importDeclarant{
    .title = "14. Deklarant/Zastupnik", .name = "ctldeclarant", .keepsCountry = false};
inline constexpr TraderRole importPrincipal{
    .title = "Podnositelj deklaracije", .name = "ctlprincipal", .keepsCountry = false};
inline constexpr TraderRole itemExporter{
    .title = "2. Pošiljatelj/Izvoznik", .name = "ctlitemexporter", .keepsCountry = false};
inline constexpr TraderRole mrpPrincipalOfImport{
    .title = "Podnositelj deklaracije", .name = "ctlmrpprincipal", .keepsCountry = false};

} // namespace vestar::roles
