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
    } samples[] = {{"SANHR", "Smrznuti filet oslića", "0304740000"},
                   {"SANOU", "Keramičko posuđe za pripremu hrane", "6912002900"},
                   {"SANOT", "Klorovodična kiselina 33 %", "2806100000"},
                   {"SANIZ", "Zatvoreni izvor Cs-137 za mjerač razine", "2844400000"}};
    int day = 2;
    for (const auto& sample : samples) {
        DataSession session;
        SanitaryModel model(session, sanitarySources());
        model.dataAdd();
        model.cursor().assign({{gdsanhead.doctype, QString(sample.kind)},
                               {gdsanhead.docdate, QDate(2026, 3, day++)},
                               {gdsanhead.gdlocrefnum, "26HR000000000000000052"},
                               {gdsanhead.declcustoffrefnum, "HR030007"},
                               {gdsanhead.ctydispexpcode, "IT"},
                               {gdsanhead.ctydispexpname, "Italija"},
                               {gdsanhead.consignor.name, "Mare Nostrum S.p.A."},
                               {gdsanhead.consignor.city, "Ancona"},
                               {gdsanhead.consignor.ctycode, "IT"},
                               {gdsanhead.consignee.name, "Agrovitas d.d."},
                               {gdsanhead.consignee.city, "Osijek"},
                               {gdsanhead.consignee.ctycode, "HR"},
                               {gdsanhead.expimp.name, "Agrovitas d.d."},
                               {gdsanhead.expimp.city, "Osijek"},
                               {gdsanhead.expimp.ctycode, "HR"}});
        model.cursor(gdsanitem).assign({{gdsanitem.itemnum, 1},
                                        {gdsanitem.goodsdesc, QString(sample.goods)},
                                        {gdsanitem.commodcode, QString(sample.commodityCode)},
                                        {gdsanitem.packagesnum, 40},
                                        {gdsanitem.nettomass, Decimal(1200)},
                                        {gdsanitem.ctyorigincode, "IT"},
                                        {gdsanitem.manufact.name, "Mare Nostrum S.p.A."},
                                        {gdsanitem.manufact.city, "Ancona"},
                                        {gdsanitem.manufact.ctycode, "IT"}});
        if (!model.dataSave())
            throw Error(model.lastError());
    }
}

} // namespace vestar
