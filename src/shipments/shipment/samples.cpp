/*
 * Fills the database with example shipments by way of ShipmentModel, the model that also serves
 * the overview, instead of writing table rows directly. addSampleShipments() first updates the
 * partner register and then calls store() once per shipment, with the header as a record and the
 * consignments as plain structs. Consignment::row() expands such a struct into table columns,
 * taking party and office texts from the registers and packing values and charges into XML. The
 * partners and customs offices must therefore be registered before this runs.
 */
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

// Builds the party text from the partner's register row, so a sample gives only the code and its
// memo cannot differ from the register.
QString party(const QString& code) {
    return objectToNad(registeredRow(imenik, imenik.skr_naziv, code));
}

QString office(const QString& code) {
    return registeredRow(carine, carine.offcode, code)[carine.tekst];
}

// The samples fill this aggregate by position, so the order of the fields is part of every call
// below. Importer, forwarder and sender are all strings: swapping them still compiles and only
// puts the wrong party in a column. New fields belong at the end, with a default.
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
    Decimal volume;
    Decimal chargedMass;
    Decimal loadingMetres;
    QString packaging;
    QString marks;
    QString documents;

    // Some columns share one field: the importer fills both `id_uvoz` and `id_koris`, and packages
    // and mass also fill the figures to unload, so nothing differs between announced and stored
    // goods. The customs office and the delivery terms are the same for all samples.
    Record row() const {
        QList<Record> valueRows, chargeRows;
        for (const auto& [amount, currency] : values)
            valueRows << Record{{pojpos_zfakvripos.fakvri, amount}, {pojpos_zfakvripos.cid_val, currency}};
        // A repeated service would simply become a second row, since the charges are a list of
        // pairs and not a map.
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
                {pojpos_z.volumen, volume},
                {pojpos_z.obr_kg, chargedMass},
                {pojpos_z.lade_m, loadingMetres},
                {pojpos_z.opikoleta, packaging},
                {pojpos_z.signo, marks},
                {pojpos_z.popr_dok, documents},
                {pojpos_z.fakvripos, rowsToXml(pojpos_zfakvripos.columnSpecs(), valueRows)},
                {pojpos_z.obracun, rowsToXml(pojpos_zobracun.columnSpecs(), chargeRows)}};
    }
};

// Enters a shipment in the order the model needs: header, party texts, consignments, totals, save.
// Each call has a session of its own and saves by itself, so an exception from one shipment keeps
// the later ones from being tried. The header must name both `inosped_id` and `prev_id`, whose
// party texts are looked up here.
void store(const ShipmentKind& kind, const Record& header, const QList<Consignment>& consignments) {
    DataSession session;
    ShipmentModel shipment(session, shipmentSources(&kind), kind);
    shipment.dataAdd();
    Cursor& head = shipment.cursor(zbpos_z);
    head.assign(header);
    head.set(zbpos_z.inosped_tx.name, party(header[zbpos_z.inosped_id]));
    head.set(zbpos_z.prev_tx.name, party(header[zbpos_z.prev_id]));
    Cursor& rows = shipment.cursor(pojpos_z);
    // The loop must go by reference, because the first consignment is recognised by its address; a
    // copy would never match and would get an additional row. With two consignments the first
    // fills the row that came with the header, if there is one, and the second adds its own. An
    // empty list never reaches front().
    for (const Consignment& consignment : consignments) {
        // The header came with its first consignment.
        if (&consignment != &consignments.front() || !rows.hasRow())
            shipment.dataAdd(pojpos_z);
        rows.assign(consignment.row());
        // A whole shipment's status is that of each of its consignments, as the status editor writes it.
        rows.set(pojpos_z.logstatcode.name, header.value(zbpos_z.logstatcode.name, QString()));
    }
    // Has to follow the loop, since the totals are summed from the rows entered there, and precede
    // the save, which stores them with the header.
    head.assign(consignmentTotals(rows.rows()));
    shipment.dataSaveOrThrow();
}

} // namespace

// The register is updated before the first store(), so that party() reads the importers' rows with
// their forwarders already in them. In all the consignments below, the charged mass is the larger
// of the mass and 333 times the volume, worked out by hand: 4.8 * 333 = 1598.4 against 1549.5, but
// 2650.5 against 7.2 * 333 = 2397.6. Nothing here recomputes it, so a changed mass or volume needs
// a new figure.
void addSampleShipments() {
    // The importers name the forwarders who clear their goods, so that a consignment entered for them gets its own.
    for (const auto& [importer, forwarder] : {std::pair{"Agrovita_d.o.o.", "Jantar_špedicija_d.o.o."},
                                              {"Alatnica_Brezje_d.o.o.", "Kvarner_šped_d.o.o."},
                                              {"Sjever_tekstil_d.o.o.", "Jantar_špedicija_d.o.o."}})
        updateRows(db(), imenik, {{imenik.id_otpr, forwarder}}, equals(imenik.skr_naziv, importer));
    // The declared figures agree with the consignments: 2 of them, 18 + 12 = 30 packages and
    // 2650.5 + 1549.5 = 4200 of mass. One is charged "19-1" and the other "19-2", so the two
    // totals of the transport-cost print differ: 307.5 and 247.5 for the first consignment, 175
    // and 270 for the second. The second also has values in two currencies. Dated a day before the
    // others, this shipment sorts below them in lists that put the latest first.
    store(consolidatedReceipt,
          {{zbpos_z.datum_izrade, today().addDays(-1)},
           {zbpos_z.issuerrep, "Ana Horvat"},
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
           {zbpos_z.ci_gr_datum, today().addDays(-1)},
           {zbpos_z.ci_prijave_id, "HR070068"},
           {zbpos_z.ci_prijave_tx, office("HR070068")},
           {zbpos_z.ci_pr_kontbr, "26HR07006800014735"},
           {zbpos_z.ci_pr_datum, today().addDays(-1)},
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
            {{"13", 120}, {"6", 85}, {"12", 42.5_d}, {"19-1", 60}},
            false,
            7.2_d,
            2650.5_d,
            0,
            "Drveni sanduci",
            "AGV 1-18",
            "Račun 2026-0418, CMR 118422"},
           {"AW-4471-2",
            "Alatnica_Brezje_d.o.o.",
            "Kvarner_šped_d.o.o.",
            "Alpenwerk_Maschinen_GmbH",
            "Glodala i svrdla",
            12,
            1549.5_d,
            {{9650, "EUR"}, {1200, "CHF"}},
            {{"13", 120}, {"6", 55}, {"19-2", 95}},
            false,
            4.8_d,
            1598.4_d,
            0,
            "Kartonske kutije na dvije palete",
            "AB 1-12",
            "Račun 2026-0419, CMR 118422"}});
    // The sample for dangerous goods, the only one with the `adr` flag set, and the only one that
    // names a driver. Its header gives no status, so store() writes an empty one to the
    // consignment.
    store(consolidatedDispatch,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.issuerrep, "Marko Kovačević"},
           {zbpos_z.pozicija, "OT-2026-031"},
           {zbpos_z.inosped_id, "Bosnadrvo_d.o.o."},
           {zbpos_z.inosped_pozicija, "Bosn/0931"},
           {zbpos_z.prev_id, "Panon_prijevoz_d.o.o."},
           {zbpos_z.vozilo_vrsta_id, "Kamion"},
           {zbpos_z.vozilo_regbr, "OS 552-KM"},
           {zbpos_z.vozac_id, "Ivan Barišić"},
           {zbpos_z.ci_granica_id, "HR030163"},
           {zbpos_z.ci_granica_tx, office("HR030163")},
           {zbpos_z.ci_prijave_id, "HR070068"},
           {zbpos_z.ci_prijave_tx, office("HR070068")},
           {zbpos_z.ci_pr_kontbr, "26HR07006800015039"},
           {zbpos_z.ci_pr_datum, today()},
           {zbpos_z.vrsta_provoznog_dokumenta, "T1"},
           {zbpos_z.oznaka_provoznog_dokumenta, "26HR07006800015039"},
           {zbpos_z.prijavljeno_posiljki, Decimal(1)},
           {zbpos_z.prijavljeno_koleta, Decimal(24)},
           {zbpos_z.prijavljeno_brutto, Decimal(640)}},
          {{"OT-31-1",
            "Bosnadrvo_d.o.o.",
            "Jantar_špedicija_d.o.o.",
            "Medilek_d.o.o.",
            "Dezinfekcijska sredstva, UN 1170",
            24,
            640,
            {{5230, "EUR"}},
            {{"5", 180}},
            true,
            3.6_d,
            1198.8_d,
            2.4_d,
            "Plastični kanistri na paletama",
            "MED 1-24",
            "Račun 26-1187, izjava o opasnoj robi"}});
    // The consignment's own number is left empty: a single shipment's is that of its header, which
    // is given only by the first save. The same holds for the dispatch below.
    store(singleReceipt,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.issuerrep, "Ana Horvat"},
           {zbpos_z.pozicija, "PR-2026-121"},
           {zbpos_z.inosped_id, "Sjever_tekstil_d.o.o."},
           {zbpos_z.inosped_pozicija, "Sjev/0118"},
           {zbpos_z.prev_id, "Bura_transporti_d.o.o."},
           {zbpos_z.vozilo_vrsta_id, "Kombi"},
           {zbpos_z.vozilo_regbr, "ZG 1187-EH"},
           {zbpos_z.ci_prijave_id, "HR070068"},
           {zbpos_z.ci_prijave_tx, office("HR070068")},
           {zbpos_z.ci_pr_kontbr, "26HR07006800015046"},
           {zbpos_z.ci_pr_datum, today()},
           {zbpos_z.prijavljeno_posiljki, Decimal(1)},
           {zbpos_z.prijavljeno_koleta, Decimal(4)},
           {zbpos_z.prijavljeno_brutto, Decimal(380)}},
          {{"",
            "Sjever_tekstil_d.o.o.",
            "Jantar_špedicija_d.o.o.",
            "Alpenwerk_Maschinen_GmbH",
            "Šivaći strojevi",
            4,
            380,
            {{7420, "EUR"}},
            {{"13", 80}, {"14", 35}},
            false,
            2.1_d,
            699.3_d,
            0,
            "Drveni sanduci",
            "ST 1-4",
            "Račun 2026-0422"}});
    // This header names no customs office, yet its consignment has one, because Consignment::row()
    // sets it for every sample. The charged mass equals the mass here, as 2.4 * 333 = 799.2 stays
    // below 820.
    store(singleDispatch,
          {{zbpos_z.datum_izrade, today()},
           {zbpos_z.issuerrep, "Marko Kovačević"},
           {zbpos_z.pozicija, "OT-2026-034"},
           {zbpos_z.inosped_id, "Istra_vina_i_ulja_d.o.o."},
           {zbpos_z.inosped_pozicija, "Istr/0412"},
           {zbpos_z.prev_id, "Panon_prijevoz_d.o.o."},
           {zbpos_z.vozilo_vrsta_id, "Kamion"},
           {zbpos_z.vozilo_regbr, "PU 310-IV"},
           {zbpos_z.prijavljeno_posiljki, Decimal(1)},
           {zbpos_z.prijavljeno_koleta, Decimal(40)},
           {zbpos_z.prijavljeno_brutto, Decimal(820)}},
          {{"",
            "Bosnadrvo_d.o.o.",
            "Kvarner_šped_d.o.o.",
            "Istra_vina_i_ulja_d.o.o.",
            "Maslinovo ulje u bocama",
            40,
            820,
            {{6100, "EUR"}},
            {{"5", 150}},
            false,
            2.4_d,
            820,
            1.6_d,
            "Kartonske kutije na paletama",
            "IVU 1-40",
            "Račun 2026-0431"}});
}

} // namespace vestar
