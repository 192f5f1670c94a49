#pragma once

namespace vestar {

class IntrastatModel;
class Record;

/// Fills the model's new declaration from a copy hand-over: `type` "SELF" and `data`, a declaration object with its
/// items under `items`. The header takes the copy's values, creator stamps included, but its keys, number, date and
/// place, registration number, customs status and version, so that the copy starts as a declaration never sent; the
/// items replace the present ones under new keys and wait for the save. Any other type changes nothing and gives false.
bool copyDeclaration(IntrastatModel& model, const Record& handOver);

} // namespace vestar
