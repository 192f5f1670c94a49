#pragma once

#include "legacy/shell_parts/main_form.h"

#include <QMainWindow>

#include <memory>

class QComboBox;

namespace vestar {

/// The menu program of the ribbon "Ribbon" with the font group: the tab "tabHome" ("Početna") and on it the group
/// "grpFont" with the combo boxes "cboFontName" and "cboFontSize". A host's own program builds on it.
void ribbonShell(CommandBarManager& manager, const QString& name);

/// A form under a ribbon that a menu program builds into the form's command bars. Its font group offers the installed
/// fonts, on the form's own when it is installed, and the sizes from 8 to 72, on the first.
class RibbonShellForm : public QMainWindow {
public:
    /// The form, or none without a menu program or when the program built no font group.
    static std::unique_ptr<RibbonShellForm> make(const MenuProgram& ribbonshell = ribbonShell);

    CommandBarManager CBM;

    QComboBox& fontNames() const { return *m_fontNames; }
    QComboBox& fontSizes() const { return *m_fontSizes; }
    /// Where the form's own content goes, under the ribbon.
    QWidget& body() const { return *m_body; }

private:
    RibbonShellForm();

    QComboBox* m_fontNames = nullptr;
    QComboBox* m_fontSizes = nullptr;
    QWidget* m_body;
};

} // namespace vestar
