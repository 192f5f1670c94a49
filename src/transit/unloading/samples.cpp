/*
 * Builds sample remarks through the model, as a user would: a new document, the permission taken
 * over, then the differences entered. The header gets a status that departs from declared, without
 * which reportedGoods() would list none of the items changed here.
 */
#include "transit/unloading/samples.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "transit/unloading/model.h"
#include "transit/unloading/tables.h"

namespace vestar {
namespace {

// Works on the current item, which is the first one after takeOver(). It has to run before
// reportSurplus(), whose added item becomes the current one.
void reportShortage(UnloadingModel& remarks) {
    remarks[gdunlitem].assign({{gdunlitem.shpstatcode, UnloadingStatus::differs},
                               {gdunlitem.found.grossmass, 2104.8_d},
                               {gdunlitem.found.nettomass, 1947}});
    remarks[gdunlitempackages].set(gdunlitempackages.packagesnum, 118);
    remarks[gdunlitemproddoccert].assignAt(1, {{gdunlitemproddoccert.docisprod, false}});
}

// The status and the number are not set here: UnloadingModel::addDataPrepare() gives a new item
// the undeclared status and the next number above the highest.
void reportSurplus(UnloadingModel& remarks) {
    remarks.dataAdd(gdunlitem);
    remarks[gdunlitem].assign({{gdunlitem.found.commodcode, "94036010"},
                               {gdunlitem.found.goodsdesc, "Blagovaonski stolovi od bukovine"},
                               {gdunlitem.found.grossmass, 84},
                               {gdunlitem.found.nettomass, 79.5_d}});
    remarks[gdunlitempackages].append({{gdunlitempackages.packageskind, "CT"},
                                       {gdunlitempackages.packagesnum, 2},
                                       {gdunlitempackages.packagesmarandnum, "NV 135-136"}});
}

} // namespace

void addSampleUnloadingRemarks() {
    DataSession session;
    UnloadingModel remarks(session, unloadingSources());
    remarks.dataAdd();
    remarks.takeOver(QString::fromUtf8(readFile(resourcePath("sample/messages/CC043A.xml"))));
    // On the day of the permission, and before the release that followed.
    remarks.cursor().assign({{gdunlhead.unldate, QDate(2026, 3, 9)},
                             {gdunlhead.shpstatcode, UnloadingStatus::differs},
                             {gdunlhead.conform, false},
                             {gdunlhead.unlrem, "Umjesto dva kartona stolica dopremljena su dva kartona stolova."}});
    reportShortage(remarks);
    reportSurplus(remarks);
    // Both reports changed found masses, and one added an item, so the header's totals from
    // takeOver() no longer fit until they are added up again.
    remarks.addUpItems();
    remarks.dataSaveOrThrow();
}

} // namespace vestar
