/*
 * Builds a stored Intrastat form for tests through the data controller and its model instead of by
 * direct inserts, so that the model computes the totals itself.
 */
#pragma once

#include "app/data/data_controller.h"
#include "framework/component/component.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"

#include <gtest/gtest.h>

namespace vestar {

/// Stores the Intrastat form of this number and of one item of this invoiced amount, in the edition "MIRDAN".
inline void storeIntrastatForm(const Decimal& invoiced, const QString& number = "0000001") {
    const auto data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on without a form.
    ASSERT_TRUE(data->execTask("NEW"));
    auto& form = data->modelAs<IntrastatModel>();
    Cursor& head = form.cursor(insthead);
    // The period is February 2026 for every form; a test that needs distinct months updates the
    // row afterwards.
    const Record values{{"declrefnum", number},           {"typeofdecl", "I"},        {"goodsflowdir", "1"},
                        {"refperyear", "2026"},           {"refpermonth", "02"},      {"psipartyname", "Drvo d.o.o."},
                        {"psipartytin", "HR58310274961"}, {"psipartycity", "Čakovec"}};
    for (const QString& name : values.names())
        head.set(name, values.value(name));
    Cursor& item = form.cursor(institem);
    item.set(institem.cn8code, "44071190");
    item.set(institem.ctydispexpcode, "AT");
    item.set(institem.nettomass, 120_d);
    item.set(institem.goodsinvvalue, invoiced);
    // Must follow the item's values and precede the save, or the stored totals would miss the
    // item.
    form.sumItems();
    ASSERT_TRUE(form.dataSave());
}

} // namespace vestar
