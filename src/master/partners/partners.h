#pragma once

#include "app/commands/command.h"

namespace vestar {

class Registry;

/// The register of the partners ("imenik").
void installPartners(Registry& registry);

/// The button "Partneri", for a bar whose controller answers "VIEWB2BPARTNERS".
Command viewB2bPartnersCommand();

} // namespace vestar
