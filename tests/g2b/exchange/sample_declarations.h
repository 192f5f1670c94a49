#pragma once

#include "data/database/db.h"
#include "import/declaration/tables.h"
#include "support/office.h"
#include "transit/declaration/tables.h"

namespace vestar {

/// A declaration of the sample office: the list that shows it, the column that names it, and the button that sends
/// it to customs.
struct SampleDeclaration {
    const char* name;
    const char* list;
    const Table& table;
    const Text& lrn;
    const Text& sample; ///< the column that names the sample declaration
    const char* sampleName;
    const char* button;

    Record stored() const { return select(table).where(equals(sample, sampleName)).first(db()).value(); }
    /// Its list, open on it.
    Screen open(Office& office) const { return office.open(list).select("LRN", stored()[lrn]); }
};

inline const SampleDeclaration sampleTransit{"Transit",         "NCTS", gdhead,           gdhead.locrefnum,
                                             gdhead.commrefnum, "UZ-5", "cmdexpg2b_cc015"};
inline const SampleDeclaration sampleImport{
    "Import", "AIS - pregled", aisgdhead, aisgdhead.locrefnum, aisgdhead.comrefnum, "UV-2", "cmdexpg2b_cc415"};

} // namespace vestar
