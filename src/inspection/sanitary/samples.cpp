/*
 * Fills the database with four invented requests, one of each kind, dated on consecutive days. A
 * table of literals holds what differs between them; the loop adds the values they share and those
 * it computes from a running day number. Each request goes through a SanitaryModel in a session of
 * its own: a new row is added, then head, parties, driver and item are filled, and last it is
 * saved. Because the model does the saving, its own preparation and numbering apply as they do to
 * a request that an operator enters.
 */
#include "inspection/sanitary/samples.h"

#include "data/database/sample_rows.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/values/decimal.h"

namespace vestar {

// A request that cannot be saved throws and ends the loop, so the ones after it in the table are
// not added.
void addSampleSanitaryRequests() {
    // Filled by position in the table below, so the order of the members matters: two swapped
    // members would still compile, since all are text. The tax number comes last with a default
    // because the foreign consignors leave it out.
    struct Party {
        const char* name;
        const char* street;
        const char* postcode;
        const char* city;
        const char* country;
        const char* countryName;
        const char* tin = "";
    };
    // What only poisons and radiation sources need. The defaults are "" and not null, because the
    // loop reads the first character of the ADR class and makes strings of the others; the food
    // and general-use samples can therefore leave the whole member out.
    struct Dangerous {
        // Also the mark of a dangerous sample: when it is empty, the loop skips the permit, route
        // and entry office altogether.
        const char* adrClass = "";
        const char* poisonGroup = "";
        const char* licenceClass = "";
        const char* licenceNumber = "";
        const char* route = "";
        const char* entryOffice = "";
        const char* entryOfficeName = "";
        const char* radiationIndex = "";
    };
    // The entries name their members, and the language wants those names in the order of
    // declaration, so a new member has to be added at the same place in both. The code in kind
    // decides which layout the request XML takes.
    const struct {
        const char* kind;
        const char* lrn;
        const char* invoice;
        const char* contact;
        const char* phone;
        Party consignor;
        Party consignee;
        const char* goods;
        const char* commodityCode;
        int packages;
        Decimal mass;
        Dangerous dangerous;
    } samples[] = {
        {.kind = "SANHR",
         .lrn = "4718205936326ZG0000911",
         .invoice = "MN-2026/0311",
         .contact = "Josip Marić",
         .phone = "031 555 138",
         .consignor = {"Mare Nostrum S.p.A.", "Via del Porto 18", "60121", "Ancona", "IT", "Italija"},
         .consignee = {"Agrovita d.o.o.", "Vukovarska cesta 214", "31000", "Osijek", "HR", "Hrvatska", "HR36018159080"},
         .goods = "Smrznuti filet oslića",
         .commodityCode = "0304740000",
         .packages = 40,
         .mass = Decimal(1200)},
        {.kind = "SANOU",
         .lrn = "4718205936326ZG0000912",
         .invoice = "CA-118/26",
         .contact = "Petra Jurić",
         .phone = "01 555 886",
         .consignor = {"Ceramiche Adriatiche S.r.l.", "Via Flaminia 240", "61121", "Pesaro", "IT", "Italija"},
         .consignee = {"Pržionica Zrno d.o.o.", "Heinzelova 60", "10000", "Zagreb", "HR", "Hrvatska", "HR75075291705"},
         .goods = "Keramičko posuđe za pripremu hrane",
         .commodityCode = "6912002900",
         .packages = 120,
         .mass = Decimal(960)},
        {.kind = "SANOT",
         .lrn = "4718205936326ZG0000913",
         .invoice = "HP-26-0472",
         .contact = "Mirela Šarić",
         .phone = "035 555 199",
         .consignor = {"Hemprom a.d.", "Spoljnostarčevačka 199", "26000", "Pančevo", "RS", "Srbija"},
         .consignee = {"Čelik-mont d.d.", "Industrijska 17", "35000", "Slavonski Brod", "HR", "Hrvatska",
                       "HR91948219935"},
         .goods = "Klorovodična kiselina 33 %",
         .commodityCode = "2806100000",
         .packages = 16,
         .mass = Decimal(17600),
         .dangerous = {.adrClass = "8",
                       .poisonGroup = "(2) II",
                       .licenceClass = "UP/I-543-03/26-01/112",
                       .licenceNumber = "534-07-1-2-26-3",
                       .route = "Pančevo - Beograd - Batrovci - Bajakovo - Zagreb",
                       .entryOffice = "HR030139",
                       .entryOfficeName = "Bajakovo"}},
        {.kind = "SANIZ",
         .lrn = "4718205936326ZG0000914",
         .invoice = "AT-2026-0095",
         .contact = "Ante Radić",
         .phone = "021 555 699",
         .consignor = {"Aare Technik AG", "Fabrikstrasse 27", "3012", "Bern", "CH", "Švicarska"},
         .consignee = {"Dalmaplast d.o.o.", "Put Mostina 8", "21000", "Split", "HR", "Hrvatska", "HR91909378650"},
         .goods = "Zatvoreni izvor Cs-137 za mjerač razine",
         .commodityCode = "2844400000",
         .packages = 1,
         .mass = Decimal(28),
         .dangerous = {.adrClass = "7",
                       .poisonGroup = "(1) I",
                       .licenceClass = "UP/I-543-04/26-02/37",
                       .licenceNumber = "542-03-2-26-4",
                       .route = "Bern - Basel - München - Ljubljana - Bregana - Zagreb",
                       .entryOffice = "HR070173",
                       .entryOfficeName = "Zagreb - Žitnjak",
                       .radiationIndex = "0,4"}}};
    // Counts on through the samples and gives both the dates and the made-up numbers, which keeps
    // them different from one request to the next.
    int day = 2;
    for (const auto& sample : samples) {
        const Dangerous& dangerous = sample.dangerous;
        // The date takes the day before it is raised, and everything below sees the raised one.
        // The first sample is dated 2 March 2026 while day is already 3, which gives
        // "GSI-2026-00413", the declaration number "26HR07017300003351" (3 * 1117 = 3351, filled
        // up to six digits) and a plate with 4463.
        const QDate date(2026, 3, day++);
        DataSession session;
        SanitaryModel model(session, sanitarySources());
        // Must come before anything is assigned: it adds the new request whose row the cursor then
        // fills.
        model.dataAdd();
        Cursor& head = model.cursor();
        // Among these are values that the request writer reports when they are empty: the
        // declaration's office and number, the arrival date, and the kind and mark of the vehicle.
        // The traffic type "1" is one of the two that a permit accepts.
        head.assign({{gdsanhead.doctype, QString(sample.kind)},
                     {gdsanhead.docdate, date},
                     {gdsanhead.gsirefnum, QString("GSI-2026-%1").arg(day + 410, 5, 10, QChar('0'))},
                     {gdsanhead.gdlocrefnum, QString(sample.lrn)},
                     {gdsanhead.gdrefnum, QString("26HR07017300%1").arg(day * 1117, 6, 10, QChar('0'))},
                     {gdsanhead.gddate, date},
                     {gdsanhead.declcustoffrefnum, "HR070173"},
                     {gdsanhead.declcustoffname, "Zagreb - Žitnjak"},
                     {gdsanhead.arrivaldate, date},
                     {gdsanhead.brdtransmeancode, "30"},
                     {gdsanhead.brdtransmeanname, "Cestovni promet"},
                     {gdsanhead.currgoodsloc, QString("RI %1-BT").arg(4460 + day)},
                     {gdsanhead.ctydispexpcode, QString(sample.consignor.country)},
                     {gdsanhead.ctydispexpname, QString(sample.consignor.countryName)},
                     {gdsanhead.trtype, "1"},
                     {gdsanhead.commrefnum, QString(sample.invoice)},
                     {gdsanhead.expimprep, QString(sample.contact)},
                     {gdsanhead.expimptel, QString(sample.phone)},
                     {gdsanhead.futuregoodsloc, "Skladište Jantar špedicije, Slavonska avenija 52, Zagreb"}});
        // A Trader names the columns of one party, so the same steps serve every role. A party
        // without a tax number gets an empty one, for which the request XML has no element.
        const auto setParty = [&](const Trader& trader, const Party& party) {
            head.assign({{trader.name, QString(party.name)},
                         {trader.strandnum, QString(party.street)},
                         {trader.postcode, QString(party.postcode)},
                         {trader.city, QString(party.city)},
                         {trader.ctycode, QString(party.country)},
                         {trader.ctyname, QString(party.countryName)},
                         {trader.tin, QString(party.tin)}});
        };
        setParty(gdsanhead.consignor, sample.consignor);
        setParty(gdsanhead.consignee, sample.consignee);
        // The consignee is the importer as well, so the request XML names the same firm in both
        // places.
        setParty(gdsanhead.expimp, sample.consignee);
        // One domestic carrier serves all the samples.
        setParty(gdsanhead.carrier, {"Bura transporti d.o.o.", "Kukuljanovo 312", "51227", "Kukuljanovo", "HR",
                                     "Hrvatska", "HR19960308249"});
        // The driver's values are first mapped to the driver columns of the head; the type is then
        // set on that record, before the whole is assigned.
        head.assign(driverAsParty(registeredRow(vozac, vozac.vozac, "Nikola Matijević"), gdsanhead.driver)
                        .set(gdsanhead.driver.type, TraderType::domestic));
        // An empty text starts with its terminating zero, so food and general use skip this block.
        // For the poison sample day is 5 here: the carrier's licence ends in 365 (5 * 73), the
        // waybill is "CMR 102155" (5 * 20431), and the transport starts on 3 March at 06:00, the
        // day before the request's date of 4 March.
        if (*dangerous.adrClass != 0) {
            head.assign({{gdsanhead.carriertrlicrefnum, QString("ADR-HR-26-%1").arg(day * 73)},
                         {gdsanhead.implicclass, QString(dangerous.licenceClass)},
                         {gdsanhead.implicrefnum, QString(dangerous.licenceNumber)},
                         {gdsanhead.transdir, QString(dangerous.route)},
                         {gdsanhead.entrycustoffrefnum, QString(dangerous.entryOffice)},
                         {gdsanhead.entrycustoffname, QString(dangerous.entryOfficeName)},
                         {gdsanhead.transtime, date.addDays(-1).toString("dd.MM.yyyy") + " 06:00"},
                         {gdsanhead.cmrrefnum, QString("CMR %1").arg(day * 20431)},
                         {gdsanhead.trindrad, QString(dangerous.radiationIndex)}});
        }
        // The consignor stands as the manufacturer too, and its country as the origin; that
        // country code is what the request XML needs for the manufacturer. ADR class and group are
        // empty for food and general use, where the request writer does not read them.
        model.cursor(gdsanitem).assign({{gdsanitem.itemnum, 1},
                                        {gdsanitem.goodsdesc, QString(sample.goods)},
                                        {gdsanitem.commodcode, QString(sample.commodityCode)},
                                        {gdsanitem.packagesnum, sample.packages},
                                        {gdsanitem.nettomass, sample.mass},
                                        {gdsanitem.ctyorigincode, QString(sample.consignor.country)},
                                        {gdsanitem.ctyoriginname, QString(sample.consignor.countryName)},
                                        {gdsanitem.manufact.name, QString(sample.consignor.name)},
                                        {gdsanitem.manufact.city, QString(sample.consignor.city)},
                                        {gdsanitem.manufact.ctycode, QString(sample.consignor.country)},
                                        {gdsanitem.manufact.ctyname, QString(sample.consignor.countryName)},
                                        {gdsanitem.adr_klasa, QString(dangerous.adrClass)},
                                        {gdsanitem.skupina, QString(dangerous.poisonGroup)}});
        // Saves once head and item are both filled. A failure comes as an exception, so it cannot
        // pass unnoticed as an ignored result would.
        model.dataSaveOrThrow();
    }
}

} // namespace vestar
