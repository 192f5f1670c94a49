#pragma once

#include "controls/commands/button.h"
#include "controls/containers/dialog_form.h"
#include "controls/containers/page_frame.h"

#include <QColor>
#include <QFont>

#include <optional>

namespace vestar {

/// What the theme settings give one kind of control; whatever is not set, the control keeps as it is.
struct ControlLook {
    std::optional<QFont> font;
    std::optional<QColor> foreColor, backColor;
};

/// The colours and fonts that a host gives the controls of the older forms.
struct ThemeSettings {
    ControlLook buttons; ///< command buttons and those of a command group
    ControlLook boxes;   ///< text, edit, combo and list boxes, check boxes and option groups
    ControlLook labels;  ///< labels, lines and pictures
};

/// None until the host sets them; then each control takes them when it is made, or, on an older form, when the form
/// is first shown.
std::optional<ThemeSettings>& themeSettings();

/// Gives a control of the older forms its base look: the theme settings of its kind, when there are any, and to a
/// command button a hot key on the first letter of a caption that has none (not on "...") and bold for "Snimi" and
/// "Ok". Controls of other kinds, such as grids, stay as they are.
void applyBaseLook(QWidget& control);
/// The same for the form and everything in it.
void applyBaseLookWithin(QWidget& form);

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
