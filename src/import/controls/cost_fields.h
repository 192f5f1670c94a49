#pragma once

// The costs of box 44/1: on the header each in its own currency, on an item its share in national currency. Each
// amount is named for its cost, "fldcv010", and its currency after it, "fldcv010curr".
//
//     CostFields costs{aisgdheadspecmentval.costs, &aisgdheadspecmentval};
//     setContent(Page{"pgspecment", "Posebne napomene", costs.layOut()});

#include "controls/controls.h"
#include "import/controls/code_lists.h"
#include "import/controls/lookup_fields.h"

#include <memory>
#include <vector>

namespace vestar {

struct CostAmounts;
struct ValueMentionsLayout;

class CostFields {
public:
    /// With `currencies`, each amount but those of the temporary import and export has a currency beside it, and the
    /// further elements are two; otherwise three.
    CostFields(const CostAmounts& costs, const ValueMentionsLayout* currencies, const Number& vpup1,
               const Number& vpip1);

    /// The amount of a cost of `costCodes`, or "vpup1" and "vpip1".
    TextField& amount(const QString& cost) const;
    /// Null where it has none.
    CostCurrencyField* currency(const QString& cost) const;
    CostTypeField& type(int number) const { return *m_types.at(number - 1); }

    /// What a field of this family is: the amount, currency or type of the cost `cost` ("cv010", "cvxt1", "vpip1").
    struct Part {
        enum Kind { None, Amount, Currency, Type };
        Kind kind = None;
        QString cost;
    };
    /// Kind None for a field of no cost here.
    Part partOf(const Node* field) const;

    /// Additions, deductions and the rest side by side, under their headings; on the header, with the currencies, the
    /// rest under the deductions. The value of goods in temporary import and export is hidden on the header.
    Item layOut();

private:
    struct Line {
        QString cost;
        std::unique_ptr<TextField> amount;
        std::unique_ptr<CostCurrencyField> currency;
    };
    Item line(const Line& line) const;

    std::vector<Line> m_lines;
    std::vector<std::unique_ptr<CostTypeField>> m_types;
    bool m_onHeader;
};

} // namespace vestar
