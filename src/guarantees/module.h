#pragma once

namespace vestar {

class Registry;

/// Module "gua", the guarantee register. Its list takes `ownertin`, a list of tax numbers, among its parameters or
/// those of "FINDDATA", and from then on shows only the guarantees of those holders.
void installGuarantees(Registry& registry);

} // namespace vestar
