/*
 * Gives the guarantee register tests an office on a fixed day and short helpers to write
 * declarations, guarantees and received messages directly into the tables. The helpers build names
 * and keys from one short word, so a test can find its rows again without keeping ids.
 */
#pragma once

#include "data/database/db.h"
#include "g2b/tables.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "transit/declaration/tables.h"
#include "transit/guarantee_register/tables.h"

namespace vestar {

inline QDate march(int day) {
    return {2026, 3, day};
}

/// An office on each engine, on 10 March 2026, whose declarations the test writes straight into the tables.
struct Movements : BothEngines {
    // The clock is set before the office is created, so the office already starts on 10 March.
    void prepare() override {
        setNow(QDateTime(march(10), QTime(9, 0)));
        office.emplace(OfficeOptions{.location = location()});
    }

    /// With the LRN "L" + name, the MRN "M" + name, and one item.
    static void declare(const QString& name, QDate day, const Record& more = {},
                        const Record& item = {{gditem.itemnum, "1"}}) {
        const QString guid = "GUID" + name;
        Record head{{gdhead.cguid, guid},
                    {gdhead.locrefnum, "L" + name},
                    {gdhead.movrefnum, "M" + name},
                    {gdhead.decldate, day}};
        // `more` is laid over the defaults, so a test can also blank one, as with an empty MRN for
        // a declaration not yet accepted. The returned id and the shared GUID then tie the item to
        // its head.
        const qint64 id = insertRow(db(), gdhead, head.merge(more));
        insertRow(db(), gditem, Record{{gditem.puq_id, id}, {gditem.pcguid, guid}}.merge(item));
    }

    // The rows go in as listed, so the last type named is the newest message of that MRN.
    static void receive(const QString& mrn, const QStringList& docTypes) {
        for (const QString& docType : docTypes)
            insertRow(db(), g2bmsg, {{g2bmsg.movrefnum, mrn}, {g2bmsg.doctype, docType}});
    }

    static Record charging(const QString& first, Decimal amount, const QString& second = "", Decimal amount2 = {}) {
        return {{gdhead.gua1.refnum, first},
                {gdhead.gua1.amtconc, amount},
                {gdhead.gua2.refnum, second},
                {gdhead.gua2.amtconc, amount2}};
    }

    // Empty until prepare() runs, since the office needs the clock and location() first.
    std::optional<Office> office;
};

} // namespace vestar
