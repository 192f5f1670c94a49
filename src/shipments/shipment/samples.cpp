#include "shipments/shipment/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "data/texts/party_text.h"
#include "master/partners/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"

namespace vestar {
namespace {

QString party(const QString& code) {
    return objectToNad(registeredRow(imenik, imenik.skr_naziv, code));
}

QString office(const QString& code) {
    return registeredRow(carine, carine.offcode, code)[carine.tekst];
}

struct Consignment {
    QString id;
    QString importer;
    QString forwarder;
    QString sender;
    QString goods;
    int packages;
    Decimal mass;
    QList<std::pair<Decimal, QString>> values;
    QList<std::pair<QString, Decimal>> charges;
    bool adr = false;

    Record row() const {
        QList<Record> valueRows, chargeRows;
        for (const auto& [amount, currency] : values)
            valueRows << Record{{pojpos_zfakvripos.fakvri, amount}, {pojpos_zfakvripos.cid_val, currency}};
        for (const auto& [service, amount] : charges)
            chargeRows << Record{{pojpos_zobracun.sifra, service}, {pojpos_zobracun.iznbp, amount}};
        return {{pojpos_z.id_pojpos, id},
                {pojpos_z.id_uvoz, importer},
                {pojpos_z.tx_uvoz, party(importer)},
                {pojpos_z.id_koris, importer},
                {pojpos_z.tx_koris, party(importer)},
                {pojpos_z.id_otpr, forwarder},
                {pojpos_z.tx_otpr, party(forwarder)},
                {pojpos_z.id_posilj, sender},
                {pojpos_z.tx_posilj, party(sender)},
                {pojpos_z.id_ci_carin, "HR070068"},
                {pojpos_z.tx_ci_carin, office("HR070068")},
                {pojpos_z.id_parit, "DAP"},
                {pojpos_z.opiparit, "Zagreb"},
                {pojpos_z.opirobe, goods},
                {pojpos_z.brkoleta, Decimal(packages)},
                {pojpos_z.brutto, mass},
                {pojpos_z.sklbrkol, Decimal(packages)},
                {pojpos_z.sklbrutto, mass},
                {pojpos_z.adr, adr},
                {pojpos_z.fakvripos, rowsToXml(pojpos_zfakvripos.columnSpecs(), valueRows)},
                {pojpos_z.obracun, rowsToXml(pojpos_zobracun.columnSpecs(), chargeRows)}};
    }
};

void store(const ShipmentKind& kind, const Record& header, const QList<Consignment>& consignments) {
    DataSession session;
    ShipmentModel shipment(session, shipmentSources(&kind), kind);
    shipment.dataAdd();
    Cursor& head = shipment.cursor(zbpos_z);
    head.assign(header);
    head.set(zbpos_z.inosped_tx.name, party(header[zbpos_z.inosped_id]));
    head.set(zbpos_z.prev_tx.name, party(header[zbpos_z.prev_id]));
    Cursor& rows = shipment.cursor(pojpos_z);
    for (const Consignment& consignment : consignments) {
        // A single shipment's header came with its consignment.
        if (!kind.isSingle() || !rows.hasRow())
            shipment.dataAdd(pojpos_z);
        rows.assign(consignment.row());
        // A whole shipment's status is that of each of its consignments, as the status editor writes it.
        rows.set(pojpos_z.logstatcode.name, header.value(zbpos_z.logstatcode.name, QString()));
    }
    head.assign(consignmentTotals(rows.rows()));
    shipment.dataSaveOrThrow();
}

} // namespace

void addSampleShipments() {
    // The importers name the forwarders who clear their goods, so that a consignment entered for them gets its own.
    for (const auto& [importer, forwarder] : {std::pair{"Agrovita_d.o.o.", "Jantar_špedicija_d.o.o."},
                                              {"Alatnica_Brezje_d.o.o.", "Kvarner_šped_d.o.o."},
                                              {"Sjever_tekstil_d.o.o.", "Jantar_špedicija_d.o.o."}})
        updateRows(db(), imenik, {{imenik.id_otpr, forwarder}}, equals(imenik.skr_naziv, importer));
    store(consolidatedReceipt,
          {{zbpos_z.datum_izrade, today().addDays(-1)},
           {zbpos_z.pozicija, "PR-2026-118"},
           {zbpos_z.inosped_id, "Alpenwerk_Maschinen_GmbH"},
           {zbpos_z.inosped_pozicija, "Alpe/4471"},
           {zbpos_z.prev_id, "Bura_transporti_d.o.o."},
           {zbpos_z.vozilo_vrsta_id, "Kamion"},
           {zbpos_z.vozilo_regbr, "RI 4471-BT"},
           {zbpos_z.vozilo_regbr_prik, "RI 218-AP"},
           {zbpos_z.ci_granica_id, "HR070238"},
           {zbpos_z.ci_granica_tx, office("HR070238")},
           {zbpos_z.ci_gr_kontbr, "26DE00760100418821"},
           {zbpos_z.vrsta_provoznog_dokumenta, "T1"},
           {zbpos_z.oznaka_provoznog_dokumenta, "26DE00760100418821"},
           {zbpos_z.prijavljeno_posiljki, Decimal(2)},
           {zbpos_z.prijavljeno_koleta, Decimal(30)},
           {zbpos_z.prijavljeno_brutto, Decimal(4200)},
           {zbpos_z.logstatcode, "020"}},
          {{"AW-4471-1",
            "Agrovita_d.o.o.",
            "Jantar_špedicija_d.o.o.",
            "Alpenwerk_Maschinen_GmbH",
            "Dijelovi poljoprivrednih strojeva",
            18,
            2650.5_d,
            {{18400, "EUR"}},
            {{"13", 120}, {"6", 85}, {"12", 42.5_d}, {"19-1", 60}}},
           {"AW-4471-2",
            "Alatnica_Brezje_d.o.o.",
            "Kvarner_šped_d.o.o.",
            "Alpenwerk_Maschinen_GmbH",
            "Glodala i svrdla",
            12,
            1549.5_d,
            {{9650, "EUR"}, {1200, "CHF"}},
            {{"13", 120}, {"6", 55}, {"19-2", 95}}}});
    store(consolidatedDispatch,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.pozicija, "OT-2026-031"},
           {zbpos_z.inosped_id, "Bosnadrvo_d.o.o."},
           {zbpos_z.prev_id, "Panon_prijevoz_d.o.o."},
           {zbpos_z.vozilo_vrsta_id, "Kamion"},
           {zbpos_z.vozilo_regbr, "OS 552-KM"},
           {zbpos_z.vozac_id, "Ivan Barišić"}},
          {{"OT-31-1",
            "Bosnadrvo_d.o.o.",
            "Jantar_špedicija_d.o.o.",
            "Medilek_d.o.o.",
            "Dezinfekcijska sredstva, UN 1170",
            24,
            640,
            {{5230, "EUR"}},
            {{"5", 180}},
            true}});
    store(singleReceipt,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.inosped_id, "Sjever_tekstil_d.o.o."},
           {zbpos_z.prev_id, "Bura_transporti_d.o.o."},
           {zbpos_z.vozilo_regbr, "ZG 1187-EH"}},
          {{"",
            "Sjever_tekstil_d.o.o.",
            "Jantar_špedicija_d.o.o.",
            "Alpenwerk_Maschinen_GmbH",
            "Šivaći strojevi",
            4,
            380,
            {{7420, "EUR"}},
            {{"13", 80}, {"14", 35}}}});
    store(singleDispatch,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.inosped_id, "Istra_vina_i_ulja_d.o.o."},
           {zbpos_z.prev_id, "Panon_prijevoz_d.o.o."},
           {zbpos_z.vozilo_regbr, "PU 310-IV"}},
          {{"",
            "Bosnadrvo_d.o.o.",
            "Kvarner_šped_d.o.o.",
            "Istra_vina_i_ulja_d.o.o.",
            "Maslinovo ulje u bocama",
            40,
            820,
            {{6100, "EUR"}},
            {{"5", 150}}}});
}

} // namespace vestar
