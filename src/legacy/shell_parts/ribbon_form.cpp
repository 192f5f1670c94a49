/*
 * Builds the ribbon with the font group and the form that carries it. make() creates the form,
 * lets a menu program fill its command bars, then finds the two combo boxes again by object name
 * and fills them. The object names are therefore the only link between a menu program and the
 * form.
 */
#include "legacy/shell_parts/ribbon_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTabWidget>

namespace vestar {

void ribbonShell(CommandBarManager& manager, const QString& name) {
    QWidget& home = manager.ribbonTab(manager.ribbon(name), "tabHome", "Početna");
    auto* fontName = new QComboBox;
    fontName->setObjectName("cboFontName");
    auto* fontSize = new QComboBox;
    fontSize->setObjectName("cboFontSize");
    manager.addRibbonGroup(home, "grpFont", "Font", {fontName, fontSize});
}

RibbonShellForm::RibbonShellForm() : CBM(*this), m_body(new QWidget) {
    setObjectName("ribbonshellform");
    setCentralWidget(m_body);
}

std::unique_ptr<RibbonShellForm> RibbonShellForm::make(const MenuProgram& ribbonshell) {
    if (!ribbonshell)
        return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<RibbonShellForm> form(new RibbonShellForm);
    ribbonshell(form->CBM, "Ribbon");
    // The search goes through all descendants, so it has to follow the menu program. When either
    // box is missing, returning destroys the half-built form, and fontNames() and fontSizes()
    // never dereference null.
    form->m_fontNames = form->findChild<QComboBox*>("cboFontName");
    form->m_fontSizes = form->findChild<QComboBox*>("cboFontSize");
    if (!form->m_fontNames || !form->m_fontSizes)
        return nullptr;

    form->m_fontNames->addItems(QFontDatabase::families());
    // findText() gives -1 for a family that is not in the list, and that index leaves the box
    // without a selection.
    form->m_fontNames->setCurrentIndex(form->m_fontNames->findText(form->font().family()));
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        form->m_fontSizes->addItem(QString::number(size));
    form->m_fontSizes->setCurrentIndex(0);
    return form;
}

} // namespace vestar
