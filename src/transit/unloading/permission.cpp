/*
 * Turns a received unloading permission into values for new remarks, without storing anything. The
 * loaded permission is mapped once for the header and once for each item, and every mapping of
 * goods or consignment runs twice, into the found columns and into the declared ones. The found
 * side therefore starts as a copy that the user corrects, while the declared side keeps what
 * customs stated.
 */
#include "transit/unloading/permission.h"

#include "framework/lookup/lookup_cache.h"
#include "g2b/notices/unloading_permission.h"
#include "master/office/document_defaults.h"
#include "transit/unloading/tables.h"

namespace vestar {
namespace {

Record consignmentOf(const Record& permission, const UnloadedConsignment& side) {
    return {{side.idtrmdep, permission[gdunphead.idtrmdep]},
            {side.nattrmdep, permission[gdunphead.nattrmdep]},
            {side.totalnumitems, permission[gdunphead.totalnumitems]},
            {side.totalnumpackages, permission[gdunphead.totalnumpackages]},
            {side.totalgrossmass, permission[gdunphead.totalgrossmass]}};
}

// The sensitive goods columns are not filled here, on either side. Packages and documents go over
// as whole embedded lists.
Record goodsOf(const Record& item, const UnloadedGoods& side) {
    return {{side.commodcode, item[gdunpitem.commodcode]},  {side.goodsdesc, item[gdunpitem.goodsdesc]},
            {side.grossmass, item[gdunpitem.grossmass]},    {side.nettomass, item[gdunpitem.nettomass]},
            {side.containers, item[gdunpitem.containers]},  {side.packages, item[gdunpitem.packages]},
            {side.proddoccert, item[gdunpitem.proddoccert]}};
}

Record traderOf(const Record& permission) {
    const Trader& trader = gdunlhead.desttrader;
    // Customs names the party without a type: it is the one that the arrival notification gave, entered freely.
    Record values = trader.copyOf(gdunphead.desttrader, permission).set(trader.type, TraderType::freeEntry);
    // The name is looked up by the country's two-letter code. When no country matches, the values
    // stay as copied from the permission.
    if (const auto country = dbGetLookupRec(countryLookup.id, drzave.isoa2.name, values[trader.ctycode]))
        values.set(trader.ctyname, (*country)[drzave.naziv]);
    return values;
}

Record headOf(const Record& permission) {
    const QString office = permission[gdunphead.prescustoffrefnum];
    return Record{{gdunlhead.movrefnum, permission[gdunphead.movrefnum]},
                  {gdunlhead.shpstatcode, UnloadingStatus::asDeclared},
                  {gdunlhead.prescustoffrefnum, office},
                  {gdunlhead.prescustoffname, customsOfficeName(office)},
                  {gdunlhead.sealsnum, permission[gdunphead.sealsnum]},
                  {gdunlhead.sealsid, permission[gdunphead.sealsid]}}
        .merge(consignmentOf(permission, gdunlhead.found))
        .merge(consignmentOf(permission, gdunlhead.declared))
        .merge(traderOf(permission));
}

// The permitted mark is what UnloadingModel::numberItems() goes by to let an item keep its
// declared number; an item without it would be renumbered above the declared count as soon as
// another item has the mark.
Record itemOf(const Record& permitted) {
    return goodsOf(permitted, gdunlitem.found)
        .merge(goodsOf(permitted, gdunlitem.declared))
        .set(gdunlitem.shpstatcode, UnloadingStatus::asDeclared)
        .set(gdunlitem.permitted, true);
}

} // namespace

std::optional<PermittedUnloading> unloadingPermittedBy(const QString& received) {
    const auto permission = loadUnloadingPermission(received);
    if (!permission)
        return std::nullopt;

    PermittedUnloading unloading{headOf(permission->head), {}};
    for (const Record& item : permission->items)
        unloading.items += itemOf(item);
    return unloading;
}

} // namespace vestar
