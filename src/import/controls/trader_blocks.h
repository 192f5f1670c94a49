#pragma once

// The parties of an import declaration, each under the name that the editor knows it by.
//
//     TraderBlock consignee{aisgdhead.consignee, roles::importConsignee};

#include "master/partners/trader_block.h"

namespace vestar::roles {

inline constexpr TraderRole importExporter{"2. Pošiljatelj/Izvoznik", false, nullptr, "ctlexporter"};
inline constexpr TraderRole importConsignee{"8. Primatelj", false, nullptr, "ctlconsignee"};
inline constexpr TraderRole importDeclarant{"14. Deklarant/Zastupnik", false, nullptr, "ctldeclarant"};
inline constexpr TraderRole importPrincipal{"Podnositelj deklaracije", false, nullptr, "ctlprincipal"};
inline constexpr TraderRole itemExporter{"2. Pošiljatelj/Izvoznik", false, nullptr, "ctlitemexporter"};
inline constexpr TraderRole mrpPrincipalOfImport{"Podnositelj deklaracije", false, nullptr, "ctlmrpprincipal"};

} // namespace vestar::roles
