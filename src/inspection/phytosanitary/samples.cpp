/*
 * Creates one complete phytosanitary request, for apples from Serbia to a consignee in Croatia. It
 * goes through the model, not straight into the table, so the row is prepared, numbered and
 * stamped by the same rules as a user's request.
 */
#include "inspection/phytosanitary/samples.h"

#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/values/decimal.h"

namespace vestar {

void addSamplePhytosanitaryRequest() {
    // Declared before the model that uses it, so it is destroyed after the model.
    DataSession session;
    PhytosanitaryModel model(session, phytosanitarySources());
    // The row has to be added before it can be filled. The document type and the principal aren't
    // in the list below, because the model sets them for a new row.
    model.dataAdd();
    // The number is left out too, so the save draws it from the counter "FITO". Country names are
    // written beside their codes, since the lookup in takeTransitDeclaration() isn't used here.
    // The figures agree: marks 1-1200 for 1200 packages.
    model.cursor().assign({{gdfito.docdate, QDate(2026, 3, 10)},
                           {gdfito.fitoouname, "Fitosanitarna inspekcija, granični prijelaz Bajakovo"},
                           {gdfito.custprocname, "04 - Provoz za uvoz"},
                           {gdfito.gdlocrefnum, "4718205936326ZG0000910"},
                           {gdfito.declcustoffrefnum, "HR030139"},
                           {gdfito.brdtransmeancode, "30"},
                           {gdfito.brdtransmeanname, "Cestovni promet"},
                           {gdfito.idtrmcrossbrd, "BG4417KT"},
                           {gdfito.goodsdesc, "Svježe jabuke, sorta Zlatni delišes"},
                           {gdfito.ctyorigincode, "RS"},
                           {gdfito.ctyoriginname, "Srbija"},
                           {gdfito.goodsquantity, Decimal(18000)},
                           {gdfito.goodsquantitydesc, "kg"},
                           {gdfito.packagesmarandnum, "VOĆE-RS 1-1200"},
                           {gdfito.packageskind, "CT"},
                           {gdfito.packagesnum, 1200},
                           {gdfito.consignor.name, "Voćar d.o.o."},
                           {gdfito.consignor.strandnum, "Segedinski put 77"},
                           {gdfito.consignor.postcode, "24000"},
                           {gdfito.consignor.city, "Subotica"},
                           {gdfito.consignor.ctycode, "RS"},
                           {gdfito.consignor.ctyname, "Srbija"},
                           {gdfito.consignee.name, "Agrovita d.o.o."},
                           {gdfito.consignee.strandnum, "Vukovarska cesta 214"},
                           {gdfito.consignee.postcode, "31000"},
                           {gdfito.consignee.city, "Osijek"},
                           {gdfito.consignee.ctycode, "HR"},
                           {gdfito.consignee.ctyname, "Hrvatska"},
                           {gdfito.consignee.tin, "HR36018159080"}});
    // Nothing is stored until this call, and a failed save throws instead of passing unnoticed.
    model.dataSaveOrThrow();
}

} // namespace vestar
