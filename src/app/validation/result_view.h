#pragma once

#include "app/validation/findings.h"

namespace vestar {

/// Lists the findings in the modal window "Rezultat provjere", also when there are none.
void showResult(const Findings& findings);

} // namespace vestar
