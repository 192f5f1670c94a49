#pragma once

#include "app/list/browser_view.h"
#include "controls/containers/splitter.h"
#include "tariff/taric/browser/code_panel.h"
#include "tariff/taric/browser/measure_tree_view.h"

namespace vestar {

/// The nomenclature above the measures of its current line. The measures' texts are long, so they get the whole width.
struct TaricView : BrowserView {
    TextField origin{ColumnSpec{"fldctyorigcode", ColumnType::Text, 2},
                     {.caption = "Država",
                      .toolTip = "Šifra zemlje podrijetla/odredišta",
                      .mask = "UU",
                      .format = "T",
                      .tabStop = false}};
    TextField preference{ColumnSpec{"fldpref", ColumnType::Text, 3},
                         {.caption = "Preferencijal", .mask = "999", .tabStop = false}};
    MeasureTreeView meaTree;
    TaricCodePanel codes;

protected:
    Item content(const Item& grids) override {
        return Column{new Splitter(Qt::Vertical, {grids, meaTree}, {4, 6}), Row{Form{Row{origin, preference}}, codes}};
    }
};

} // namespace vestar
