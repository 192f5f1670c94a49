#pragma once

namespace vestar {

/// "Odabir pisača": which of the workstation's printers takes, for the rest of the run, every print that names none
/// (Printers::currentName()). False when the operator cancelled, which leaves the current one. Throws Error when the
/// workstation has no printer.
bool chooseCurrentPrinter();

} // namespace vestar
