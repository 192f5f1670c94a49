#pragma once

#include "inspection/sanitary/submission.h"

namespace vestar {

class Controller;
class Record;

// What the list and the editor do with a request: both act on it as it is stored, so that changes on the screen that
// are not saved are neither sent nor written.

/// "-> G2B": sends the stored request with this key through a data component of its own, which tells the operator the
/// outcome (see submitSanitaryRequest()); the errors of a refusal are then shown once more in the window "Pogreške",
/// a line "kod ==> opis" each. A request not yet stored is not sent, and the operator is told to save it first.
std::optional<GsiAnswer> submitStoredRequest(const Record& key, bool stored);

/// "-> XML": asks for a file and writes the stored request with this key into it as the inspectorate's UTF-16 file,
/// read through the owner's component "export". A file that fails the schema is written all the same, after
/// "Datoteka nije ispravna !". Nothing is written for a request not yet stored or of no kind; the operator is told why.
bool exportStoredRequest(Controller& owner, const Record& key, bool stored);

} // namespace vestar
