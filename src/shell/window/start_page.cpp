/*
 * Builds a white page with a centred logo above three lines of text: the firm, the unit and the
 * problems. The text lines start empty and are filled after construction, the first two by
 * replacing and the last by appending. The labels are made without a parent and pass to the page
 * when its column layout takes them in.
 */
#include "shell/window/start_page.h"

#include "framework/look/icons.h"
#include "framework/look/theme.h"

#include <QApplication>

namespace vestar {
namespace {

constexpr int logoSize = 88;

QFont unitFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(12);
    return font;
}

/// Coloured through its palette rather than a style sheet, which would make the page slower to show.
QLabel* centredLabel(const char* name, QColor colour = {}, const QFont& font = QApplication::font()) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->setFont(font);
    return label;
}

} // namespace

StartPage::StartPage()
    : m_firm(centredLabel("firm", QColor(0x33, 0x44, 0x5a), titleFont())),
      m_unit(centredLabel("unit", QColor(0x6b, 0x78, 0x89), unitFont())),
      m_problems(centredLabel("problems", QColor(0xb3, 0x26, 0x1e))) {
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);

    QLabel* logo = centredLabel("logo");
    logo->setPixmap(icon("vestar").pixmap(logoSize));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    // The two stretches share the spare height 4 to 5, so the block sits a little above the
    // middle: of 90 spare pixels, 40 go above and 50 below.
    column->addStretch(4);
    for (QLabel* line : {logo, m_firm, m_unit, m_problems})
        column->addWidget(line);
    column->addStretch(5);
}

void StartPage::drawLogoAhead() {
    drawAhead({"vestar"}, {logoSize, logoSize}, qApp->devicePixelRatio());
}

void StartPage::showOffice(const QString& firm, const QString& unit) {
    m_firm->setText(firm);
    m_unit->setText(unit);
}

void StartPage::addProblem(const QString& text) {
    // Before the first problem the old text is empty, so the join starts with a newline; trimming
    // drops it, and later problems each begin a new line.
    m_problems->setText((m_problems->text() + '\n' + text).trimmed());
}

} // namespace vestar
