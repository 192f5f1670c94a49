#pragma once

namespace vestar {

class Registry;

/// Module "gua", the guarantee register. Its list takes `ownertin`, a list of tax numbers, among its parameters or
/// those of "FINDDATA", and from then on shows only the guarantees whose holder has the last of them.
void installGuarantees(Registry& registry);

} // namespace vestar
