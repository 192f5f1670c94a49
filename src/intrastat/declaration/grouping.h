#pragma once

namespace vestar {

class IntrastatModel;
class Record;

/// Brings items read from a file into the model's current declaration. `handOver` holds the imported items under
/// `data.items` (item records, see item_records.h), `mergemode` (the present items join them first) and
/// `groupdata` (items with equal keys are summed; on when missing).
///
/// Each item's unit is checked against `cn8_jmj`: a code that it lacks, or a unit that differs from its own, becomes
/// "??" (the quantity then 0 unless the code is missing), a blank unit takes the code's unit with the quantity 0.
/// Present items with a group's keys take its sums, others are removed, the other groups become new items; the items
/// are then numbered and summed into the header. Nothing is written to the database.
void groupImportedItems(IntrastatModel& model, const Record& handOver);

} // namespace vestar
