/*
 * Pairs a code field that can be edited with a name field that cannot, and lets the code's look-up
 * fill the name.
 */
#include "master/code_lists/code_and_name.h"

#include "master/code_lists/tables.h"

namespace vestar {
namespace {

// Overwrites whatever the caller chose for `readOnly`, so `nameOptions` may restyle the name but
// cannot unlock it.
FieldOptions shownOnly(FieldOptions options) {
    options.readOnly = true;
    return options;
}

} // namespace

CodeAndName::CodeAndName(QString caption, FieldSource code, FieldSource name, const QString& nameInList,
                         FieldOptions codeOptions, FieldOptions nameOptions)
    : fldValue(std::move(code), std::move(codeOptions)), fldName(std::move(name), shownOnly(std::move(nameOptions))),
      m_caption(std::move(caption)) {
    // `nameInList` is a column of the looked-up list, not of the edited row: `CountryField` passes
    // `naziv` whatever column receives the name.
    fldValue.fills(fldName, nameInList);
}

void CodeAndName::setVisible(bool visible) {
    fldValue.setVisible(visible);
    fldName.setVisible(visible);
}

CountryField::CountryField(FieldSource code, FieldSource name, QString caption, FieldOptions nameOptions)
    : CodeAndName(std::move(caption), std::move(code), std::move(name), drzave.naziv.name,
                  {.toolTip = "Obavezan podatak - zemlja odredišta\nOstaviti prazno ako se popunjava na stavkama",
                   .format = "!",
                   .maxLength = 2},
                  std::move(nameOptions)) {
    fldValue.updateRuledObjects = [](const Record&) {};
}

} // namespace vestar
