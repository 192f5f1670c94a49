#include "legacy/shell_parts/ribbon_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vestar {

RibbonShellForm::RibbonShellForm() : m_fontNames(new QComboBox), m_fontSizes(new QComboBox), m_body(new QWidget) {
    setObjectName("ribbonshellform");
    auto* ribbon = new QTabWidget;
    ribbon->setObjectName("Ribbon");
    auto* home = new QWidget;
    home->setObjectName("tabHome");
    auto* font = new QGroupBox("Font");
    font->setObjectName("grpFont");
    m_fontNames->setObjectName("cboFontName");
    m_fontSizes->setObjectName("cboFontSize");

    m_fontNames->addItems(QFontDatabase::families());
    m_fontNames->setCurrentIndex(m_fontNames->findText(this->font().family()));
    for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_fontSizes->addItem(QString::number(size));
    m_fontSizes->setCurrentIndex(0);

    auto* group = new QHBoxLayout(font);
    group->addWidget(m_fontNames);
    group->addWidget(m_fontSizes);
    auto* tab = new QHBoxLayout(home);
    tab->addWidget(font);
    tab->addStretch();
    ribbon->addTab(home, "Početna");
    ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(ribbon);
    column->addWidget(m_body, 1);
}

} // namespace vestar
