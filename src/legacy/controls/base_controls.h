#pragma once

#include "controls/commands/button.h"
#include "controls/containers/dialog_form.h"
#include "controls/containers/page_frame.h"

#include <QColor>
#include <QFont>

#include <optional>

namespace vestar {

/// One look of the theme, enabled or disabled: what its settings give, and nothing where a setting is unset.
struct ControlLook {
    std::optional<QColor> backColor, foreColor, borderColor;
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold, italic;
};

/// How the controls but labels are drawn: "3D", "Plan" (flat) or "Tracking" (flat, and three-dimensional under the
/// mouse); any other setting leaves them as they are.
enum class ControlEffect { Unchanged, ThreeDimensional, Flat, Tracking };

/// The theme of the older forms' controls, from the settings `theme.TXTE_...` (enabled), `theme.TXTD_...` (disabled)
/// and `theme.TXT_SPECIALEFFECTX` of vestar.ini. Without `TXTE_BACKCOLORX` no control takes it, but check boxes,
/// which ask for `TXTE_FORECOLORX`.
struct ThemeSettings {
    bool forControls = false;
    bool forCheckBoxes = false;
    ControlLook enabled, disabled;
    ControlEffect effect = ControlEffect::Unchanged;
};

/// Read once, when a control first asks.
const ThemeSettings& themeSettings();
/// Has the next control read the settings anew.
void forgetThemeSettings();

/// Gives a control of the older forms its base look: the theme, where the settings give one, and to a command button
/// a hot key on the first letter of a caption that has none (not on "..."), with the theme or without it. Under the
/// theme a button whose caption begins with "Snimi" or "Ok" is bold and any other is not; a label and a text box take
/// their look again whenever they are enabled or disabled. A combo box holds the character-mode keyboard convention
/// while it has the focus. Controls of other kinds, such as grids, stay as they are.
void applyBaseLook(QWidget& control);
/// The same for the form and everything in it.
void applyBaseLookWithin(QWidget& form);

/// The keyboard convention of the whole program. Nothing reads it: the keys work as everywhere under both.
enum class KeyboardConvention { Windows, CharacterMode };
KeyboardConvention keyboardConvention();

/// A command button of the older forms, in its base look from the start.
class BaseButton : public Button {
public:
    explicit BaseButton(const QString& name, const QString& caption = {}, std::function<void()> onClick = {});
};

/// A plain button that a using form programs: "novi" ("Novi"), "izmjena" ("Izmjena"), "brisanje" ("brisanje") or
/// "odustajem" ("Odustajem"). Another name throws Error.
std::unique_ptr<BaseButton> plainButton(const QString& name);

/// Makes a window an older form's: its caption bar is a small one without a close box or a minimise button, so that
/// the form is left by its own buttons and keys.
void makeBaseForm(QWidget& form);

/// A dialog of the older forms, whose controls take their base look when it is first shown.
class BaseForm : public DialogForm {
public:
    explicit BaseForm(const QString& caption = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_looked = false;
};

/// A page frame of the older forms. While the program keeps a main form, each page takes the page colour of the main
/// form's theme, and again whenever the operator chooses another theme.
class BasePageFrame : public PageFrame {
public:
    explicit BasePageFrame(const QString& name = "pgframe1") : PageFrame(name) {}

protected:
    void tabInserted(int index) override;
};

} // namespace vestar
