/*
 * Gives the declaration tests a sample office and reads declarations back as they are stored. Each
 * reader queries the database when it is called, so a test sees what was saved and not what the
 * editor shows. Items are tied to their header by its guid and come in the order of their ids.
 */
#pragma once

#include "data/database/db.h"
#include "platform/cursor/cursor_xml.h"
#include "support/office.h"
#include "transit/declaration/tables.h"

namespace vestar {

inline const QString regularGrn = "24HR0010000004171";
inline const QString sensitiveGrn = "24HR0010000005825";
inline const QString euroGrn = "25HR0010000007349";
inline const QString agrovitasGrn = "25HR0010000009062";

/// The sample office, and its declarations as they are stored.
struct Declarations : testing::Test {
    Office office{{.rows = Rows::Sample}};

    /// One of those that samples.h lists.
    static Record sample(const QString& reference) {
        return select(gdhead).where(equals(gdhead.commrefnum, reference)).orderBy(gdhead.uq_id).first(db()).value();
    }
    // The highest id, which is a test's own declaration only once a save has gone through.
    static Record newest() { return select(gdhead).orderByDescending(gdhead.uq_id).first(db()).value(); }
    static QList<Record> itemsOf(const Record& head) {
        return select(gditem).where(equals(gditem.pcguid, head[gdhead.cguid])).orderBy(gditem.uq_id).rows(db());
    }
    static QStringList valuesOf(const QList<Record>& rows, const Text& column) {
        QStringList values;
        for (const Record& row : rows)
            values << row[column];
        return values;
    }

    Screen edit(const QString& reference) {
        return office.open("NCTS").select("LRN", sample(reference)[gdhead.locrefnum]).press("cmdedit");
    }
};

} // namespace vestar
