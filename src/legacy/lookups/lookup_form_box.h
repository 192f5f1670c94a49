#pragma once

#include "controls/containers/container.h"
#include "legacy/forms/table_form.h"

namespace vestar {

class Button;
class TextField;

/// A read-only box with a button that opens a look-up form (F5 does the same) and shows a field of the row chosen
/// there, copying the stored values on. A look-up left without a choice changes nothing.
class LookupFormBox : public Container, public LookupCaller {
public:
    explicit LookupFormBox(const QString& name = "lookup_doform");

    /// Runs the look-up form modally on the request; usually a TableForm.
    std::function<void(const LookupRequest& request)> clookupform;
    QString clookuptable, clookuporder, clookupfilter;
    QString clookupreturnvalue; ///< the field shown
    QString storedvalues;       ///< "field=this.parent.box,...", see storeValues()

    Record& returnarray() override { return m_returned; }
    TextField& ltxt() const { return *m_text; }
    void lookup();
    void addstoredvalues();

private:
    Record m_returned;
    TextField* m_text;
    Button* m_command;
};

} // namespace vestar
