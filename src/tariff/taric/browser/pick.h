#pragma once

#include "tariff/taric/measures/measure.h"

#include <array>

// What an item's editor exchanges with the browser that F5 opens in a field with `taricLookup`:
//
//     if (note.kind == Note::CallLookup && note.sender == &commodityCode)
//         addToSearch(note.data, taricDataOfItem(), GoodsFlow::Import);
//     if (note.kind == Note::Callback)
//         if (const auto chosen = chosenTaricData(*note.callback)) ...

namespace vestar {

struct TaskCallback;

struct TaricData {
    QString ctyCode;
    QString pref;
    std::array<QString, 2> euCodes; ///< additional codes
    std::array<QString, 2> hrCodes;
    QStringList prodDocCert; ///< document codes; the browser keeps only the TARIC certificates

    bool operator==(const TaricData&) const = default;
};

/// Adds `ctycode`, `pref`, `addcode`, `proddoccert`, `import` and `export` to a look-up's search parameter.
void addToSearch(Record& search, const TaricData& item, GoodsFlow flow);

/// What the operator chose beside the code. Nothing unless this is a TARIC browser's "SELECTIONDONE".
std::optional<TaricData> chosenTaricData(const TaskCallback& callback);

} // namespace vestar
