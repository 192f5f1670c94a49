#include "legacy/controls/base_controls.h"

#include "legacy/shell_parts/main_form.h"
#include "platform/diagnostics/error.h"
#include "platform/settings/settings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

namespace vestar {
namespace {

// The kinds of control that take the theme, each its own way.
enum class Kind { None, Button, List, Edit, Combo, Label, Check, Text };

Kind kindOf(const QWidget& control) {
    // A tool button belongs to a bar, whose pictures are its captions; the box inside a combo or a spin box is theirs.
    if (qobject_cast<const QToolButton*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return Kind::None;
    if (qobject_cast<const QCheckBox*>(&control))
        return Kind::Check;
    if (qobject_cast<const QAbstractButton*>(&control))
        return Kind::Button;
    if (qobject_cast<const QLineEdit*>(&control))
        return qobject_cast<const QComboBox*>(control.parentWidget()) ||
                       qobject_cast<const QAbstractSpinBox*>(control.parentWidget())
                   ? Kind::None
                   : Kind::Text;
    if (qobject_cast<const QTextEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control))
        return Kind::Edit;
    if (qobject_cast<const QComboBox*>(&control))
        return Kind::Combo;
    if (qobject_cast<const QListView*>(&control))
        return Kind::List;
    if (qobject_cast<const QLabel*>(&control))
        return Kind::Label;
    return Kind::None;
}

/// A colour number: red + 256 × green + 65536 × blue; a text that is no number is black.
QColor colourOf(const QString& number) {
    const qint64 value = number.trimmed().toLongLong();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ControlLook lookOf(const QString& prefix) {
    ControlLook look;
    const auto given = [&](const char* name) -> std::optional<QString> {
        const QString value = setting("theme." + prefix + name);
        return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    if (const auto colour = given("BACKCOLORX"))
        look.backColor = colourOf(*colour);
    if (const auto colour = given("FORECOLORX"))
        look.foreColor = colourOf(*colour);
    if (const auto colour = given("BORDERCOLORX"))
        look.borderColor = colourOf(*colour);
    look.fontName = given("FONTNAMEX");
    if (const auto size = given("FONTSIZEX"))
        look.fontSize = QString(*size).replace(',', '.').trimmed().toDouble();
    if (const auto bold = given("FONTBOLDX"))
        look.bold = bold->trimmed() == "1";
    if (const auto italic = given("FONTITALICX"))
        look.italic = italic->trimmed() == "1";
    return look;
}

ThemeSettings readThemeSettings() {
    ThemeSettings theme{.forControls = !setting("theme.TXTE_BACKCOLORX").isEmpty(),
                        .forCheckBoxes = !setting("theme.TXTE_FORECOLORX").isEmpty()};
    if (!theme.forControls && !theme.forCheckBoxes)
        return theme;
    theme.enabled = lookOf("TXTE_");
    theme.disabled = lookOf("TXTD_");
    const QString effect = setting("theme.TXT_SPECIALEFFECTX").trimmed();
    theme.effect = effect == "3D"         ? ControlEffect::ThreeDimensional
                   : effect == "Plan"     ? ControlEffect::Flat
                   : effect == "Tracking" ? ControlEffect::Tracking
                                          : ControlEffect::Unchanged;
    return theme;
}

std::optional<ThemeSettings>& readSettings() {
    static std::optional<ThemeSettings> settings;
    return settings;
}

/// What a kind takes of a look; what it does not take, it keeps.
struct Parts {
    bool back = false, fore = false, font = false, border = false;
    bool fontNameAndSize = false; ///< a button's bold is its caption's
};

void setFont(QWidget& control, const ControlLook& look, bool whole) {
    QFont font = control.font();
    if (look.fontName)
        font.setFamily(*look.fontName);
    // A size of 0 is none that a font can take.
    if (look.fontSize && *look.fontSize > 0)
        font.setPointSizeF(*look.fontSize);
    if (whole && look.bold)
        font.setBold(*look.bold);
    if (whole && look.italic)
        font.setItalic(*look.italic);
    control.setFont(font);
}

QColor parentsBack(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole()) : control.palette().color(QPalette::Window);
}

/// The border colour shows where the control is drawn flat.
const char borderProperty[] = "themeBorderColor";

void setLook(QWidget& control, Kind kind, const ControlLook& look, Parts parts, std::optional<QColor> back) {
    if (parts.font || parts.fontNameAndSize)
        setFont(control, look, parts.font);
    QPalette palette = control.palette();
    if (parts.fore && look.foreColor)
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, *look.foreColor);
    if (parts.back && back) {
        if (kind == Kind::Label || kind == Kind::Check) {
            palette.setColor(QPalette::Window, *back);
            // A check box is transparent: it shows what lies behind it.
            control.setAutoFillBackground(kind == Kind::Label);
        } else {
            palette.setColor(QPalette::Base, *back);
            palette.setColor(QPalette::Button, *back);
        }
    }
    control.setPalette(palette);
    if (parts.border && look.borderColor)
        control.setProperty(borderProperty, *look.borderColor);
}

/// A button flat or raised, a box with a line of its border colour or the style's frame. A check box looks the same
/// either way.
void drawFlat(QWidget& control, bool flat) {
    if (auto* button = qobject_cast<QPushButton*>(&control))
        return button->setFlat(flat);
    if (qobject_cast<QCheckBox*>(&control))
        return;
    if (!flat)
        return control.setStyleSheet({});
    const QVariant border = control.property(borderProperty);
    const QColor colour = border.isValid() ? border.value<QColor>() : control.palette().color(QPalette::Mid);
    // Only the control itself, and not the parts that it is made of, such as a combo box's list.
    control.setProperty("themeFlat", true);
    control.setStyleSheet(QString("[themeFlat=\"true\"] { border: 1px solid %1; background-color: %2; }")
                              .arg(colour.name(), control.palette().color(QPalette::Base).name()));
}

/// Follows what the theme asks of a control after it was made: a label or a text box takes its look again when it
/// is enabled or disabled, a tracking control is three-dimensional under the mouse, and a combo box holds the
/// character-mode convention while it has the focus.
class Follower : public QObject {
public:
    static Follower& instance() {
        static Follower follower;
        return follower;
    }
    /// Once for each control.
    static void follow(QWidget& control) {
        if (control.property("themeFollowed").toBool())
            return;
        control.setProperty("themeFollowed", true);
        control.installEventFilter(&instance());
    }
    KeyboardConvention convention = KeyboardConvention::Windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void applyTheme(QWidget& control, Kind kind) {
    const ThemeSettings& theme = themeSettings();
    if (!(kind == Kind::Check ? theme.forCheckBoxes : theme.forControls))
        return;
    const bool readOnly = control.property("readOnly").toBool();
    const bool disabled =
        !control.isEnabled() || (readOnly && kind != Kind::List && kind != Kind::Button && kind != Kind::Label);
    const ControlLook& look = disabled ? theme.disabled : theme.enabled;
    const Parts all{.back = true, .fore = true, .font = true, .border = true};
    switch (kind) {
    case Kind::List:
        setLook(control, kind, look, disabled ? all : Parts{.font = true, .border = true}, look.backColor);
        break;
    case Kind::Edit:
    case Kind::Combo: setLook(control, kind, look, all, look.backColor); break;
    case Kind::Button: setLook(control, kind, look, {.fore = true, .fontNameAndSize = true}, {}); break;
    case Kind::Label:
        setLook(control, kind, look, {.back = true, .fore = true, .font = true},
                disabled ? parentsBack(control) : look.backColor);
        break;
    case Kind::Check:
        setLook(control, kind, look, {.back = true, .fore = true, .font = true}, look.backColor);
        control.setFixedHeight(17);
        break;
    case Kind::Text:
        setLook(control, kind, look, all, disabled ? parentsBack(control) : look.backColor);
        control.setFixedHeight(21);
        static_cast<QLineEdit&>(control).setTextMargins(2, 0, 2, 0);
        break;
    case Kind::None: return;
    }
    if (kind != Kind::Label && theme.effect != ControlEffect::Unchanged) {
        drawFlat(control, theme.effect != ControlEffect::ThreeDimensional);
        control.setAttribute(Qt::WA_Hover, theme.effect == ControlEffect::Tracking);
        control.setProperty("themeTracking", theme.effect == ControlEffect::Tracking);
    }
    if (kind == Kind::Label || kind == Kind::Text || theme.effect == ControlEffect::Tracking)
        Follower::follow(control);
}

bool Follower::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    const Kind kind = kindOf(*control);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (kind == Kind::Label || kind == Kind::Text)
            applyTheme(*control, kind);
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        if (control->property("themeTracking").toBool())
            drawFlat(*control, event->type() == QEvent::HoverLeave);
        break;
    case QEvent::FocusIn:
        if (kind == Kind::Combo)
            convention = KeyboardConvention::CharacterMode;
        break;
    case QEvent::FocusOut:
        if (kind == Kind::Combo)
            convention = KeyboardConvention::Windows;
        break;
    default: break;
    }
    return false;
}

/// Under the theme, a caption that begins with "Snimi" or "Ok" is bold and any other is not.
bool boldCaption(const QString& caption) {
    const QString plain = QString(caption).remove('&').trimmed().toUpper();
    return plain.startsWith("SNIMI") || plain.startsWith("OK");
}

void markCaption(QAbstractButton& button) {
    const QString caption = button.text();
    // The hot key serves the keyboard, on which all daily work is done, with the theme or without it.
    if (!caption.trimmed().isEmpty() && caption.trimmed() != "..." && !caption.contains('&')) {
        // Leading blanks are spacing, so the key is the first letter.
        const qsizetype first = caption.indexOf(QRegularExpression("\\S"));
        button.setText(QString(caption).insert(first, '&'));
    }
    if (themeSettings().forControls) {
        QFont font = button.font();
        font.setBold(boldCaption(caption));
        button.setFont(font);
    }
}

} // namespace

const ThemeSettings& themeSettings() {
    std::optional<ThemeSettings>& settings = readSettings();
    if (!settings)
        settings = readThemeSettings();
    return *settings;
}

void forgetThemeSettings() {
    readSettings().reset();
}

KeyboardConvention keyboardConvention() {
    return Follower::instance().convention;
}

void applyBaseLook(QWidget& control) {
    const Kind kind = kindOf(control);
    if (kind == Kind::None)
        return;
    applyTheme(control, kind);
    if (kind == Kind::Button)
        markCaption(static_cast<QAbstractButton&>(control));
    if (kind == Kind::Combo)
        Follower::follow(control);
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
