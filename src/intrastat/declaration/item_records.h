#pragma once

#include "platform/schema/table.h"

#include <QHash>

namespace vestar {

class Cursor;

/// The items that every reader of item files gives, one row each, before they reach a declaration. The names and
/// descriptions stay empty on import; the grouping fills them from the code lists.
struct CurInstItem : Layout {
    CurInstItem() : Layout("curinstitem") {}

    Text cn8code{this, "cn8code", 8};
    Text goodsdesc{this, "goodsdesc", 254};
    Number nettomass{this, "nettomass", 11, 3};
    Text ctydispexpcode{this, "ctydispexpcode", 2}; ///< of dispatch on arrivals, of destination on dispatches
    Text ctydispexpname{this, "ctydispexpname", 40};
    Text ctyorigcode{this, "ctyorigcode", 2};
    Text ctyorigname{this, "ctyorigname", 40};
    Number goodsinvvalue{this, "goodsinvvalue", 12, 0};
    Number goodsstatvalue{this, "goodsstatvalue", 12, 0};
    Number cn8quantity{this, "cn8quantity", 11, 3};
    Text cn8meacode{this, "cn8meacode", 2}; ///< a customs unit code, empty for none, "??" when unconfirmed
    Text cn8meadesc{this, "cn8meadesc", 20};
    Text transmodecode{this, "transmodecode", 2};
    Text transmodedesc{this, "transmodedesc", 80};
    Text transactcode{this, "transactcode", 2};
    Text transactdesc{this, "transactdesc", 80};
    Text dlvtermcode{this, "dlvtermcode", 3};
    Text dlvplacecode{this, "dlvplacecode", 1};
    Text dlvtermdesc{this, "dlvtermdesc", 80};
};

extern const CurInstItem curinstitem;

/// Marks a unit that `cn8_jmj` does not confirm.
inline constexpr char unconfirmedUnit[] = "??";

/// The supplementary unit of each CN8 code, from `cn8_jmj` as it was when made. A table that cannot be read is logged
/// and confirms no unit.
class Cn8Units {
public:
    Cn8Units();

    /// What to do with the quantity of an item without a unit whose code has one.
    enum class BlankUnit { keepsQuantity, dropsQuantity };

    /// A code that the table lacks gets "??" and keeps its quantity; a code without a unit loses unit and quantity;
    /// a blank unit takes the code's; another unit than the code's becomes "??" without quantity.
    void check(Record& item, BlankUnit blank) const;

private:
    QHash<QString, QString> m_units;
};

/// The import data object of the rows of `curinstitem`: their item records under `items`, each fitted to its column.
Record importData(const Cursor& items);

/// An item record of the given values, each taken by the name of its column in any case and fitted to it, and blank
/// where they have none.
Record itemRecord(const Record& values);

} // namespace vestar
