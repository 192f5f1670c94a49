#pragma once

#include "data/database/db.h"
#include "intrastat/invoices/tables.h"
#include "master/partners/tables.h"
#include "platform/sql/select.h"

namespace vestar {

/// Stores a source invoice with its lines as an import would have left it, and gives its `uq_id`.
inline qint64 storeSourceInvoice(Record values, const QList<Record>& lines) {
    values.set(instinvhead.cguid, QString::number(qHash(values.value("docrefnum").text())).leftJustified(32, '0'));
    const qint64 id = insertRow(db(), instinvhead, values);
    for (Record line : lines)
        insertRow(db(), instinvitem,
                  line.set(instinvitem.puq_id, id).set(instinvitem.pcguid, values[instinvhead.cguid]));
    return id;
}

/// A Croatian firm of the partner register, which a reporting unit is found as by its OIB.
inline void registerFirm(const QString& name, const QString& shortName, const QString& oib, const QString& city) {
    insertRow(db(), imenik,
              {{imenik.naziv, name},
               {imenik.skr_naziv, shortName},
               {imenik.oib, oib},
               {imenik.sif_drza2, "HR"},
               {imenik.sjedmje, city}});
}

} // namespace vestar
