#pragma once

#include "app/validation/findings.h"

namespace vestar {

/// Lists the findings in the modal window "Rezultat provjere". When there are none, it says so.
void showResult(const Findings& findings);

} // namespace vestar
