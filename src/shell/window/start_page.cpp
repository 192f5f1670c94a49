#include "shell/window/start_page.h"

#include "framework/look/icons.h"

namespace vestar {
namespace {

QLabel* centredLabel(const char* name, const char* style) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

} // namespace

StartPage::StartPage()
    : m_firm(centredLabel("firm", "color: #33445a; font-size: 20pt")),
      m_unit(centredLabel("unit", "color: #6b7889; font-size: 12pt")),
      m_problems(centredLabel("problems", "color: #b3261e")) {
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);

    QLabel* logo = centredLabel("logo", "");
    logo->setPixmap(icon("vestar").pixmap(88));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addStretch(4);
    for (QLabel* line : {logo, m_firm, m_unit, m_problems})
        column->addWidget(line);
    column->addStretch(5);
}

void StartPage::showOffice(const QString& firm, const QString& unit) {
    m_firm->setText(firm);
    m_unit->setText(unit);
}

void StartPage::addProblem(const QString& text) {
    m_problems->setText((m_problems->text() + '\n' + text).trimmed());
}

} // namespace vestar
