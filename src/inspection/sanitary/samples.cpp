#include "inspection/sanitary/samples.h"

#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/values/decimal.h"

namespace vestar {

void addSampleSanitaryRequests() {
    struct Party {
        const char* name;
        const char* street;
        const char* postcode;
        const char* city;
        const char* country;
        const char* countryName;
    };
    const struct {
        const char* kind;
        const char* lrn;
        Party consignor;
        Party consignee;
        const char* goods;
        const char* commodityCode;
        int packages;
        Decimal mass;
        const char* adrClass;
        const char* poisonGroup;
        const char* licenceClass;
        const char* licenceNumber;
        const char* route;
        const char* radiationIndex;
        const char* entryOffice;
        const char* entryOfficeName;
    } samples[] = {{"SANHR",
                    "4718205936326ZG0000911",
                    {"Mare Nostrum S.p.A.", "Via del Porto 18", "60121", "Ancona", "IT", "Italija"},
                    {"Agrovita d.o.o.", "Vukovarska cesta 214", "31000", "Osijek", "HR", "Hrvatska"},
                    "Smrznuti filet oslića",
                    "0304740000",
                    40,
                    Decimal(1200),
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""},
                   {"SANOU",
                    "4718205936326ZG0000912",
                    {"Ceramiche Adriatiche S.r.l.", "Via Flaminia 240", "61121", "Pesaro", "IT", "Italija"},
                    {"Pržionica Zrno d.o.o.", "Heinzelova 60", "10000", "Zagreb", "HR", "Hrvatska"},
                    "Keramičko posuđe za pripremu hrane",
                    "6912002900",
                    120,
                    Decimal(960),
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""},
                   {"SANOT",
                    "4718205936326ZG0000913",
                    {"Hemprom a.d.", "Spoljnostarčevačka 199", "26000", "Pančevo", "RS", "Srbija"},
                    {"Čelik-mont d.d.", "Industrijska 17", "35000", "Slavonski Brod", "HR", "Hrvatska"},
                    "Klorovodična kiselina 33 %",
                    "2806100000",
                    16,
                    Decimal(17600),
                    "8",
                    "(2) II",
                    "UP/I-543-03/26-01/112",
                    "534-07-1-2-26-3",
                    "Pančevo - Beograd - Batrovci - Bajakovo - Zagreb",
                    "",
                    "HR030139",
                    "Bajakovo"},
                   {"SANIZ",
                    "4718205936326ZG0000914",
                    {"Aare Technik AG", "Fabrikstrasse 27", "3012", "Bern", "CH", "Švicarska"},
                    {"Dalmaplast d.o.o.", "Put Mostina 8", "21000", "Split", "HR", "Hrvatska"},
                    "Zatvoreni izvor Cs-137 za mjerač razine",
                    "2844400000",
                    1,
                    Decimal(28),
                    "7",
                    "(1) I",
                    "UP/I-543-04/26-02/37",
                    "542-03-2-26-4",
                    "Bern - Basel - München - Ljubljana - Bregana - Zagreb",
                    "0,4",
                    "HR070173",
                    "Zagreb - Žitnjak"}};
    int day = 2;
    for (const auto& sample : samples) {
        const bool dangerous = *sample.adrClass != 0;
        const QDate date(2026, 3, day++);
        DataSession session;
        SanitaryModel model(session, sanitarySources());
        model.dataAdd();
        Cursor& head = model.cursor();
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
                     {gdsanhead.trtype, "1"}});
        const auto setParty = [&](const Trader& trader, const Party& party) {
            head.assign({{trader.name, QString(party.name)},
                         {trader.strandnum, QString(party.street)},
                         {trader.postcode, QString(party.postcode)},
                         {trader.city, QString(party.city)},
                         {trader.ctycode, QString(party.country)},
                         {trader.ctyname, QString(party.countryName)}});
        };
        setParty(gdsanhead.consignor, sample.consignor);
        setParty(gdsanhead.consignee, sample.consignee);
        setParty(gdsanhead.expimp, sample.consignee);
        setParty(gdsanhead.carrier,
                 {"Bura transporti d.o.o.", "Kukuljanovo 312", "51227", "Kukuljanovo", "HR", "Hrvatska"});
        if (dangerous) {
            head.assign({{gdsanhead.carriertrlicrefnum, QString("ADR-HR-26-%1").arg(day * 73)},
                         {gdsanhead.implicclass, QString(sample.licenceClass)},
                         {gdsanhead.implicrefnum, QString(sample.licenceNumber)},
                         {gdsanhead.transdir, QString(sample.route)},
                         {gdsanhead.entrycustoffrefnum, QString(sample.entryOffice)},
                         {gdsanhead.entrycustoffname, QString(sample.entryOfficeName)},
                         {gdsanhead.transtime, date.addDays(-1).toString("dd.MM.yyyy") + " 06:00"},
                         {gdsanhead.cmrrefnum, QString("CMR %1").arg(day * 20431)},
                         {gdsanhead.trindrad, QString(sample.radiationIndex)}});
        }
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
                                        {gdsanitem.adr_klasa, QString(sample.adrClass)},
                                        {gdsanitem.skupina, QString(sample.poisonGroup)}});
        model.dataSaveOrThrow();
    }
}

} // namespace vestar
