#pragma once

#include "controls/fields/text_field.h"

namespace vestar {

/// The text box of the older forms. It is blue while it is typed into, and black again once its value has passed.
///
///     LookupBox city{imenik.sjedmje, {.comment = "LOOKUP_ID='MJESTA'\nLOOKUP_RETFLD='naziv'\nCCONVERTCODES='U'"}};
///
/// Besides a field's rules, its `comment` or else its dictionary rows may set CCONVERTCODES, NINSERTPOINT and
/// LOOKUP_CRITERIA, _SHOWMODE, _RETMODE, _STARTMODE, _SRCHORDER and _SHOWORDER.
class LookupBox : public TextField {
public:
    explicit LookupBox(FieldSource source, FieldOptions options = {});

    /// Applied in turn before the value is checked: see converted().
    QString convertCodes;
    /// Where the caret goes on entry: after so many characters, or when negative after the first blank. 0 selects all.
    int insertPoint = 0;

    void notifyParent(Note& note) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Record settings() const;
    void placeCaret();
};

/// "U" gives upper case and "D" lower case; "L", "R" and "C" put the text to the left, right or middle of `width`, or
/// of its own length when that is more, padding with blanks.
QString converted(QString text, const QString& codes, int width);

} // namespace vestar
