#pragma once

namespace vestar {

class Registry;

/// "ais.gdmrpfactory": the list, the form and the data component of the fulfilment documents.
void installFulfilment(Registry& registry);

} // namespace vestar
