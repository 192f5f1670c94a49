/*
 * Defines the import declaration's fields whose value comes from a code list: units, currencies,
 * customs offices, countries, transport modes and delivery terms. The classes add conversions that
 * run on the typed value, turning a short unit code or a numeric currency code into the form that
 * is stored, and leaving it as typed when no match is found. The constants in `ctl` pair a code
 * field's options with the name of the list column that describes the code.
 */
#include "import/controls/lookup_fields.h"

#include "framework/codes/customs_codes.h"
#include "framework/procedures/data_access.h"
#include "import/declaration/tables.h"
#include "master/code_lists/tables.h"

namespace vestar {

// A unit of exactly two characters is taken for a CN code and translated to its TARIC unit, padded
// with blanks to four. Any other length, or a code without a translation, is returned just as
// typed.
UnitField::UnitField(const Text& code, const Text& name, const NamedCodeOptions& options)
    : CodeAndName(options.code.caption.value_or(""), code, name, options.nameInList, options.code) {
    fldValue.dataConvert = [](const Value& value) -> Value {
        const QString typed = value.text().trimmed();
        const QString unit = typed.size() == 2 ? cn2TaricMea(typed) : QString();
        return unit.isEmpty() ? value : Value(unit.leftJustified(4));
    };
    // Clears the name when the row found has no description, so that the name of the previous unit
    // does not stay beside a new code. A row that has one is left alone here.
    fldValue.updateRuledObjects = [this](const Record& row) {
        if (!row.has(taric_mea_unt.hr_desc.name))
            fldName.setValue("");
    };
}

// Lets the user type the numeric code: if `valuta` lists 978 with the letters EUR, typing 978
// gives EUR.
InvoiceCurrencyField::InvoiceCurrencyField(const Text& column)
    : TextField(column,
                {.caption = "22. Valuta", .name = "ctldatatrancurr", .mask = "NNN", .format = "!T", .maxLength = 3}) {
    dataConvert = [](const Value& value) -> Value {
        const QString typed = value.text().trimmed();
        // The test for an empty text must come first, since front() may not be called on an empty
        // string. Letters skip the query altogether.
        if (typed.isEmpty() || !typed.front().isDigit())
            return value;
        // A number that the table lacks yields empty letters, and the typed value is then kept.
        const Record currency = dbGetDataByFieldValue("valuta", valuta.sifra, typed);
        const QString letters = currency.value(valuta.tekst.name, QString()).text().trimmed();
        return letters.isEmpty() ? value : Value(letters);
    };
}

// The name is a parameter because there is one such field per cost. It may stay empty, but a code
// that is filled in must be in the list. Unlike the invoice currency, it sets no conversion of
// numeric codes.
CostCurrencyField::CostCurrencyField(const Text& column, const QString& name)
    : TextField(column, {.caption = "",
                         .name = name,
                         .mask = "XXX",
                         .tabStop = false,
                         .rules = FieldRules{.lookup = {.id = "VALUTA", .retFld = "tekst", .templateName = "CVALUTA"},
                                             .canBeEmpty = true,
                                             .mustBeInLookup = true}}) {}

namespace ctl {
namespace {

// The names of the lists' fields are written out, since these rows are made before the lists' own globals.

NamedCodeOptions office(const QString& name, const QString& caption) {
    // The inner braces are the code field's options, the last string the column that holds the
    // office's name. As plain text it is not checked by the compiler, so a renamed column must be
    // changed here by hand.
    return {{.caption = caption,
             .name = name,
             .toolTip = "Obavezan podatak - otpremna carinarnica",
             .mask = "UU999999",
             .format = "!T",
             .maxLength = 8,
             .pickMode = PickMode::Filtered},
            "tekst"};
}

NamedCodeOptions country(const QString& name, const QString& caption) {
    return {{.caption = caption, .name = name, .mask = "XX", .format = "!", .maxLength = 2}, "naziv"};
}

NamedCodeOptions transportMode(const QString& name, const QString& caption) {
    return {{.caption = caption, .name = name, .mask = "XX", .maxLength = 2}, "opis"};
}

NamedCodeOptions unit(const QString& name, const QString& caption, const QString& toolTip = {}) {
    // The four characters match the padding in UnitField; the two must change together.
    return {{.caption = caption, .name = name, .toolTip = toolTip, .mask = "XXXX", .maxLength = 4}, "hr_desc"};
}

} // namespace

const NamedCodeOptions impCustOff = office("ctlimpcustoff", "Carinarnica uvoza:"),
                       entCustOff = office("ctlentcustoff", "29. Carinarnica ulaza"),
                       mrpImpCustOff = office("ctlmrpimpcustoff", "Carinarnica uvoza:");

// Item and invoice line have the same caption for the country of origin, and only the names keep
// them apart.
const NamedCodeOptions importCtyDispExp = country("ctlctydispexp", "15. Otpr./Izv. zemlja"),
                       importCtyDest = country("ctlctydest", "17. Zemlja odredišta"),
                       ctyOrig = country("ctlctyorig", "34. Zemlja podrijetla"),
                       itemCtyOrig = country("ctlitemctyorig", "34. Zemlja podrijetla"),
                       invItemCtyOrig = country("ctlinvitemctyorig", "34. Zemlja podrijetla");

const NamedCodeOptions importBrdTransMode = transportMode("ctlbrdtransmode", "25. Vrst.prom na gran."),
                       importInlTransMode = transportMode("ctlinltransmode", "26. Vr. prom. u unutaš.");

const NamedCodeOptions dlvTerm{
    {.caption = "20. Uvjeti isporuke", .name = "ctldlvterm", .mask = "UUU", .format = "T", .maxLength = 3}, "tekst"};

// The item's calculation units have no caption of their own, unlike the invoice line's, which also
// explains in a tooltip when it is filled in.
const NamedCodeOptions invItemGoodsMea = unit("ctlinvitemgoodsmea", "mjera"),
                       invItemGoodsSu1Mea = unit("ctlinvitemgoodssu1mea", "41. Posebna mjerna jedinica"),
                       invItemCalcSu1Mea =
                           unit("ctlinvitemcalcsu1mea", "Obračunska mjerna jedinica",
                                "Popunjava se samo ako je potrebno za obračun davanja (npr cigarete,..)"),
                       itemGoodsSu1Mea = unit("ctlitemgoodssu1mea", "41. Posebna mjerna jedinica"),
                       itemCalcSu1Mea = unit("ctlitemcalcsu1mea", ""), itemCalcSu2Mea = unit("ctlitemcalcsu2mea", "");

} // namespace ctl
} // namespace vestar
