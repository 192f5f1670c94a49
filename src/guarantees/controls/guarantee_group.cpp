/*
 * Connects the fields of a guarantee, and two such lines in one group. An accepted reference sends
 * its register row through DeclaredGuarantee::takenFrom, and apply puts the resulting changes into
 * the fields. An amount fills in a missing currency, and for the first line the value of the goods
 * does so too. The handlers capture the line and its columns by reference, so a line must stay
 * where it was constructed and its columns must outlive it.
 */
#include "guarantees/controls/guarantee_group.h"

namespace vestar {
namespace {

// A field is matched by the column it is bound to, and one whose column is not among the changes
// keeps its value. It therefore has to be bound to the same column that takenFrom writes.
void apply(const Record& changes, std::initializer_list<Field*> fields) {
    for (Field* field : fields) {
        if (const ColumnSpec& column = field->source().shape; changes.has(column))
            field->setValue(changes.at(column.name));
    }
}

} // namespace

GuaranteeLine::GuaranteeLine(const DeclaredGuarantee& columns)
    : fldRefNum(columns.refnum),
      fldAccCode(columns.acccode, {.toolTip = "Pristupna šifra - obavezan podatak ", .mask = "XXXX", .password = true}),
      fldAmtConc(columns.amtconc, {.toolTip = "Iznos mogućeg duga", .width = 13}),
      fldCurr(columns.curr, {.toolTip = "Šifra valute", .mask = "XXX", .format = "!"}),
      fldType(columns.type, {.toolTip = "Vrsta garancije", .mask = "X", .format = "!"}),
      fldOthRef(columns.othref, {.toolTip = "Druge oznake"}) {
    fldRefNum.updateRuledObjects = [this, &columns](const Record& guarantee) {
        // The comparison of currencies uses what the field shows now, not a stored row. If the
        // register row is empty, no changes come back and no field is touched.
        const Record shown{{columns.curr, fldCurr.value().text()}};
        apply(columns.takenFrom(guarantee, shown), {&fldAccCode, &fldType, &fldCurr, &fldAmtConc});
        fldRefNum.setUpdatedStatus(false, &fldRefNum); // or merely passing through it would take them over again
    };
    defaultCurrencyFor(fldAmtConc);
}

// May be called for several amounts, as each gets its own handler; the amount must live as long as
// this line. An amount of 500 with no currency brings the default, while a currency that is
// already there stays.
void GuaranteeLine::defaultCurrencyFor(Field& amount) {
    amount.updateRuledObjects = [this, &amount](const Record&) {
        if (!isEmpty(amount.value()) && isEmpty(fldCurr.value()))
            fldCurr.setValue(defaultGuaranteeCurrency);
    };
}

GuaranteeGroup::GuaranteeGroup(const DeclaredGuarantee& firstColumns, const DeclaredGuarantee& secondColumns,
                               const Number& totalGoodsValue)
    : Group("Jamstvo", "ctlgua"), first(firstColumns), second(secondColumns),
      fldTotalGoodsValue(
          totalGoodsValue,
          {.caption = "Vrijednost robe (Kn)", .toolTip = " Ukupna vrijednost robe (Kn)", .readOnly = true}) {
    first.defaultCurrencyFor(fldTotalGoodsValue);
    // The answer is worked out from the current type whenever it is asked for, so the next line
    // has the reference refreshed when the type changes. Otherwise it could go on showing the
    // state of the former type.
    first.fldRefNum.isExempt = [this] { return first.fldType.value() == Value(tirCarnet); };
    first.fldType.onValueChanged = [this] { first.fldRefNum.refreshNode(); };

    // The columns take their captions from the first line; the second line's fields are wrapped in
    // Bare, and its reference has an empty label.
    setContent(
        Column{Row{Column{Labelled{first.fldRefNum.caption(), "1.", first.fldRefNum, first.fldOthRef},
                          Labelled{"", "2.", second.fldRefNum, second.fldOthRef}},
                   Column{first.fldAccCode, Bare{second.fldAccCode}}, Column{first.fldAmtConc, Bare{second.fldAmtConc}},
                   Column{first.fldCurr, Bare{second.fldCurr}}, Column{first.fldType, Bare{second.fldType}}},
               Form{fldTotalGoodsValue}});

    // The table is laid out by columns, so that they line up, but is filled line by line.
    QWidget* previous = nullptr;
    // Links the five visible fields of the first line, then those of the second, so the first
    // line's type leads to the second line's reference. It follows setContent because Qt expects
    // both widgets of a pair to be in the same window.
    for (GuaranteeLine* line : {&first, &second}) {
        line->fldOthRef.hide();
        for (QWidget* field :
             {&line->fldRefNum, &line->fldAccCode, &line->fldAmtConc, &line->fldCurr, &line->fldType}) {
            if (previous)
                setTabOrder(previous, field);
            previous = field;
        }
    }
}

} // namespace vestar
