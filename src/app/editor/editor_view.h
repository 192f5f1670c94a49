#pragma once

#include "controls/controls.h"

namespace vestar {

class Layout;

/// The base of an editor's view.
///
///     struct DriverView : EditorView {
///         TextField code{vozac.sifra, {.readOnly = true}};
///         TextField name{vozac.ime};
///         DriverView() { setScrollingContent(Form{code, name}); }
///     };
class EditorView : public Container {
public:
    EditorView() : Container("view") {}
    /// A whole view whose fields nobody needs to reach: `Form{field(parit.sifra), field(parit.tekst)}`.
    explicit EditorView(const Item& content) : EditorView() { setScrollingContent(content); }
};

/// A new check box, edit box or text box, as the column's type asks. Its container owns it.
QWidget* field(const DeclaredColumn& column, FieldOptions options = {});
/// A Form with a field for each column but the record keys.
Item allFields(const Layout& layout);

/// Puts the focus into the first field in `area` that Tab would stop at.
void focusFirstField(const Node& area);

} // namespace vestar
