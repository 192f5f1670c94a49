#include "legacy/controls/base_controls.h"

#include "legacy/shell_parts/main_form.h"
#include "platform/diagnostics/error.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

namespace vestar {
namespace {

enum class Kind { None, Button, Box, Label };

Kind kindOf(const QWidget& control) {
    // A tool button belongs to a bar, whose pictures are its captions.
    if (qobject_cast<const QToolButton*>(&control))
        return Kind::None;
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return Kind::Box;
    if (qobject_cast<const QAbstractButton*>(&control))
        return Kind::Button;
    if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
        qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
        qobject_cast<const QAbstractSpinBox*>(&control) || qobject_cast<const QListView*>(&control))
        return Kind::Box;
    if (qobject_cast<const QLabel*>(&control))
        return Kind::Label;
    if (const auto* frame = qobject_cast<const QFrame*>(&control);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return Kind::Label;
    return Kind::None;
}

void applyTheme(QWidget& control, const ControlLook& look, Kind kind) {
    if (look.font)
        control.setFont(*look.font);
    if (!look.foreColor && !look.backColor)
        return;
    QPalette palette = control.palette();
    if (look.foreColor)
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, *look.foreColor);
    if (look.backColor) {
        palette.setColor(QPalette::Base, *look.backColor);
        palette.setColor(QPalette::Button, *look.backColor);
        if (kind == Kind::Label) {
            palette.setColor(QPalette::Window, *look.backColor);
            control.setAutoFillBackground(true);
        }
    }
    control.setPalette(palette);
}

bool boldCaption(const QString& caption) {
    const QString plain = QString(caption).remove('&').trimmed().toUpper();
    return plain == "SNIMI" || plain == "OK";
}

void markCaption(QAbstractButton& button) {
    const QString caption = button.text();
    if (!caption.trimmed().isEmpty() && caption.trimmed() != "..." && !caption.contains('&')) {
        // Leading blanks are spacing, so the key is the first letter.
        const qsizetype first = caption.indexOf(QRegularExpression("\\S"));
        button.setText(QString(caption).insert(first, '&'));
    }
    if (boldCaption(caption)) {
        QFont bold = button.font();
        bold.setBold(true);
        button.setFont(bold);
    }
}

} // namespace

std::optional<ThemeSettings>& themeSettings() {
    static std::optional<ThemeSettings> settings;
    return settings;
}

void applyBaseLook(QWidget& control) {
    const Kind kind = kindOf(control);
    if (kind == Kind::None)
        return;
    if (const std::optional<ThemeSettings>& theme = themeSettings())
        applyTheme(control,
                   kind == Kind::Button ? theme->buttons
                   : kind == Kind::Box  ? theme->boxes
                                        : theme->labels,
                   kind);
    if (kind == Kind::Button)
        markCaption(static_cast<QAbstractButton&>(control));
}

void applyBaseLookWithin(QWidget& form) {
    applyBaseLook(form);
    for (QWidget* control : form.findChildren<QWidget*>())
        applyBaseLook(*control);
}

BaseButton::BaseButton(const QString& name, const QString& caption, std::function<void()> onClick)
    : Button(name, caption, std::move(onClick)) {
    applyBaseLook(*this);
}

std::unique_ptr<BaseButton> plainButton(const QString& name) {
    static const std::pair<const char*, const char*> plain[] = {
        {"novi", "Novi"}, {"izmjena", "Izmjena"}, {"brisanje", "brisanje"}, {"odustajem", "Odustajem"}};
    for (const auto& [buttonName, caption] : plain)
        if (name == buttonName)
            return std::make_unique<BaseButton>(buttonName, caption);
    throw Error("Gumb \"" + name + "\" ne postoji.");
}

void makeBaseForm(QWidget& form) {
    // A tool window's caption bar is the small one, and without the hints it has no buttons.
    form.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        (form.windowFlags() & Qt::WindowStaysOnTopHint));
}

BaseForm::BaseForm(const QString& caption) : DialogForm(caption) {
    makeBaseForm(*this);
}

void BaseForm::showEvent(QShowEvent* event) {
    if (!std::exchange(m_looked, true))
        applyBaseLookWithin(*this);
    DialogForm::showEvent(event);
}

void BasePageFrame::tabInserted(int index) {
    PageFrame::tabInserted(index);
    if (MainForm* main = mainForm())
        main->cbm.paintPage(*widget(index));
}

} // namespace vestar
