#pragma once

#include "data/database/db.h"
#include "import/declaration/tables.h"
#include "support/office.h"

namespace vestar {

/// The sample office, and its import declarations as they are stored.
struct SampleImportDeclarations : testing::Test {
    Office office{{.rows = Rows::Sample}};

    /// One of those that import/samples.h lists.
    static Record sample(const QString& reference) {
        return select(aisgdhead)
            .where(equals(aisgdhead.comrefnum, reference))
            .orderBy(aisgdhead.uq_id)
            .first(db())
            .value();
    }
    static void change(const QString& reference, const Record& values) {
        updateRows(db(), aisgdhead, values, equals(aisgdhead.comrefnum, reference));
    }
    Screen listAt(const QString& reference) {
        return office.open("AIS - pregled").select("LRN", sample(reference)[aisgdhead.locrefnum]);
    }
};

} // namespace vestar
