#pragma once

#include "data/database/counters.h"
#include "data/database/db.h"
#include "master/partners/tables.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/tables.h"
#include "support/office.h"

namespace vestar {

/// The DORVALENA edition over the sample office, without its shipments and their counters, so that the lists start
/// empty and the numbers from 1.
struct ShipmentScreens : testing::Test {
    static constexpr const char* importer = "Agrovita_d.o.o.";
    static constexpr const char* forwarder = "Jantar_špedicija_d.o.o.";
    static constexpr const char* partner = "Alatnica_Brezje_d.o.o.";

    Office office{{.rows = Rows::Sample, .edition = "DORVALENA"}};

    ShipmentScreens() {
        deleteRows(db(), pojpos_z, Sql("1 = 1"));
        deleteRows(db(), zbpos_z, Sql("1 = 1"));
        QList<Value> counters;
        for (const ShipmentKind* kind : shipmentKinds)
            counters << kind->counter;
        deleteRows(db(), dbcounters, isIn(dbcounters.counterid, counters));
    }

    static QList<Record> headers() { return select(zbpos_z).orderBy(zbpos_z.uq_id).rows(db()); }
    static QList<Record> consignments() { return select(pojpos_z).orderBy(pojpos_z.uq_id).rows(db()); }

    /// A new consignment on the open editor, with the arrived figures typed and one value and one charge.
    static void addConsignment(const Screen& editor, const QString& id, const QString& packages, const QString& mass,
                               const QString& charge) {
        editor.page("Pošiljke").press("pgview/cmditemnew");
        editor.fill("id_pojpos", id).fill("id_uvoz", importer);
        editor.fill("brkoleta", packages).fill("brutto", mass);
        editor.within("ctlfakvripos").fillCell("Valuta", "EUR").fillCell("Iznos", "1000");
        editor.page("Obračun troškova").within("ctlobracun").fillCell("Šifra", "13").fillCell("Usluga", charge);
    }

    /// A stored receipt of two consignments, "K-1" and "K-2", open in its editor from the list.
    Screen storedReceipt(const Screen& list) {
        const Screen editor = list.press("cmdnew").fill("inosped_id", partner);
        addConsignment(editor, "K-1", "12", "1250,5", "100");
        editor.press("cmditemsave");
        addConsignment(editor, "K-2", "8", "749,5", "40");
        editor.press("cmdsave");
        return editor;
    }
};

} // namespace vestar
