#pragma once

#include "controls/containers/layout.h"
#include "controls/fields/text_field.h"

namespace vestar {

/// A code with its name beside it, under one caption. The name cannot be typed: it follows the row that the code's
/// look-up finds, is emptied with the code, and stays as it is when nothing is found.
///
///     CodeAndName mode{"25. Vrsta prometa", gdhead.brdtransmode, gdhead.brdtransmodedesc, "opis"};
///     setContent(Form{lrn, mode});
class CodeAndName {
public:
    /// `nameInList` is the code list's field that holds the name.
    CodeAndName(QString caption, FieldSource code, FieldSource name, const QString& nameInList,
                FieldOptions codeOptions = {}, FieldOptions nameOptions = {});

    Value value() const { return fldValue.value(); }
    /// Sets the code as if it were typed, so the name follows.
    bool setValue(const Value& code) { return fldValue.setValue(code); }
    void setEditable(bool editable) { fldValue.setEditable(editable); }
    void setVisible(bool visible);

    operator Item() { return Labelled{m_caption, fldValue, fldName}; }

    TextField fldValue;
    TextField fldName;

private:
    QString m_caption;
};

/// A country: two capitals and its name. The code's column has `countryLookup`. It sends no UpdateRuledObjects note.
struct CountryField : CodeAndName {
    CountryField(FieldSource code, FieldSource name, QString caption = "država", FieldOptions nameOptions = {});
};

} // namespace vestar
