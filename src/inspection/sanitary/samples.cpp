#include "inspection/sanitary/samples.h"

#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/values/decimal.h"

namespace vestar {

void addSampleSanitaryRequests() {
    const struct {
        const char* kind;
        const char* goods;
        const char* commodityCode;
        const char* adrClass;
        const char* poisonGroup;
    } samples[] = {{"SANHR", "Smrznuti filet oslića", "0304740000", "", ""},
                   {"SANOU", "Keramičko posuđe za pripremu hrane", "6912002900", "", ""},
                   {"SANOT", "Klorovodična kiselina 33 %", "2806100000", "8", "(2) II"},
                   {"SANIZ", "Zatvoreni izvor Cs-137 za mjerač razine", "2844400000", "7", "(1) I"}};
    int day = 2;
    for (const auto& sample : samples) {
        DataSession session;
        SanitaryModel model(session, sanitarySources());
        model.dataAdd();
        model.cursor().assign({{gdsanhead.doctype, QString(sample.kind)},
                               {gdsanhead.docdate, QDate(2026, 3, day++)},
                               {gdsanhead.gdlocrefnum, "26HR000000000000000052"},
                               {gdsanhead.declcustoffrefnum, "HR070173"},
                               {gdsanhead.declcustoffname, "Zagreb - Žitnjak"},
                               {gdsanhead.ctydispexpcode, "IT"},
                               {gdsanhead.ctydispexpname, "Italija"},
                               {gdsanhead.consignor.name, "Mare Nostrum S.p.A."},
                               {gdsanhead.consignor.city, "Ancona"},
                               {gdsanhead.consignor.ctycode, "IT"},
                               {gdsanhead.consignor.ctyname, "Italija"},
                               {gdsanhead.consignee.name, "Agrovitas d.d."},
                               {gdsanhead.consignee.city, "Osijek"},
                               {gdsanhead.consignee.ctycode, "HR"},
                               {gdsanhead.consignee.ctyname, "Hrvatska"},
                               {gdsanhead.expimp.name, "Agrovitas d.d."},
                               {gdsanhead.expimp.city, "Osijek"},
                               {gdsanhead.expimp.ctycode, "HR"},
                               {gdsanhead.expimp.ctyname, "Hrvatska"}});
        model.cursor(gdsanitem).assign({{gdsanitem.itemnum, 1},
                                        {gdsanitem.goodsdesc, QString(sample.goods)},
                                        {gdsanitem.commodcode, QString(sample.commodityCode)},
                                        {gdsanitem.packagesnum, 40},
                                        {gdsanitem.nettomass, Decimal(1200)},
                                        {gdsanitem.ctyorigincode, "IT"},
                                        {gdsanitem.ctyoriginname, "Italija"},
                                        {gdsanitem.manufact.name, "Mare Nostrum S.p.A."},
                                        {gdsanitem.manufact.city, "Ancona"},
                                        {gdsanitem.manufact.ctycode, "IT"},
                                        {gdsanitem.manufact.ctyname, "Italija"},
                                        {gdsanitem.adr_klasa, QString(sample.adrClass)},
                                        {gdsanitem.skupina, QString(sample.poisonGroup)}});
        model.dataSaveOrThrow();
    }
}

} // namespace vestar
