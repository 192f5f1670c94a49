#pragma once

namespace vestar {

class Registry;

/// The module "custtariff": its tables, the list "Carinska tarifa" and the data behind the look-up "CUSTTARIFF".
void installNationalTariff(Registry& registry);

} // namespace vestar
