/*
 * Declares the single entry point that registers the tariff part.
 */
#pragma once

namespace vestar {

class Registry;

void installTariff(Registry& registry);

} // namespace vestar
