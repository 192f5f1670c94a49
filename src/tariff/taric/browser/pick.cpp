/*
 * Carries an item's data into the browser's search parameter and the operator's choice back out of
 * the callback.
 */
#include "tariff/taric/browser/pick.h"

#include "tariff/taric/browser/taric_browser.h"

namespace vestar {

void addToSearch(Record& search, const TaricData& item, GoodsFlow flow) {
    const Record codes{
        {"EU1", item.euCodes[0]}, {"EU2", item.euCodes[1]}, {"HR1", item.hrCodes[0]}, {"HR2", item.hrCodes[1]}};
    // For GoodsFlow::Both, import and export are both false; the browser reads two equal flags as
    // Both again.
    search.merge({{"ctycode", item.ctyCode},
                  {"pref", item.pref},
                  {"addcode", codes},
                  {"proddoccert", QList<Value>(item.prodDocCert.begin(), item.prodDocCert.end())},
                  {"import", flow == GoodsFlow::Import},
                  {"export", flow == GoodsFlow::Export}});
}

std::optional<TaricData> chosenTaricData(const TaskCallback& callback) {
    // A callback from another kind of sender makes the cast null and yields nothing.
    const auto* browser = dynamic_cast<const TaricBrowser*>(&callback.id);
    if (!browser || callback.task != "SELECTIONDONE" || !callback.succeeded)
        return std::nullopt;
    return browser->taricData();
}

} // namespace vestar
