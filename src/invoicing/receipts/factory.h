#pragma once

namespace vestar {

class Registry;

/// The module `receipt`: its list, editor, windowless data component and printer.
void installReceipts(Registry& registry);

} // namespace vestar
