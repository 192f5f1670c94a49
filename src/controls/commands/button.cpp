/*
 * Gives a push button an action whose errors are logged and told, and a key that its tool tip
 * names. Mouse, keyboard and shortcut all end in the one clicked handler, which runs onClick. The
 * key is the one given to showKey() or else the caption's mnemonic, and event() puts it back
 * whenever the tip changes. BarButton adds the flat look and its own size.
 */
#include "controls/commands/button.h"

#include "framework/lookup/lookup_cache.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionButton>

namespace vestar {

Button::Button(const QString& name, const QString& caption, std::function<void()> action)
    : QPushButton(caption), onClick(std::move(action)) {
    setObjectName(name);
    // In a dialog Qt makes push buttons auto-default, and Enter in a field could then press this
    // one.
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (key())
        showKeyInToolTip();
    connect(this, &QPushButton::clicked, this, [this] {
        try {
            // A copy, since the action may end the button.
            if (const auto action = onClick)
                action();
        } catch (const std::exception& error) {
            logError(error);
            tell(QString::fromUtf8(error.what()), Question::Icon::Stop);
        }
    });
}

void Button::parseParam(const Record& parameters) {
    const Record given = withTemplateApplied(parameters);
    m_parameters.merge(given);
    if (given.has("Caption")) {
        setText(given.at("Caption").text());
        if (key())
            showKeyInToolTip();
    }
    if (given.has("ToolTipText"))
        setToolTip(given.at("ToolTipText").text());
    if (given.has("Enabled"))
        setEnabled(given.at("Enabled").logical());
    // Showing a widget without a parent would open it as a window of its own, so only hiding is
    // done before there is one.
    if (given.has("Visible") && (parentWidget() || !given.at("Visible").logical()))
        setVisible(given.at("Visible").logical());
}

void Button::setKey(QKeyCombination key) {
    showKey(key);
    // Qt passes a key over while the button is hidden or disabled, so a panel behind another takes none.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, &QPushButton::click);
}

// Names the key but does not take it; something else must handle the press, unless setKey() was
// called. A mnemonic already in the tip stays: "&Ispis" with Ctrl+P gives "Ispis (Alt+I)
// (Ctrl+P)".
void Button::showKey(QKeyCombination key) {
    m_key = key;
    showKeyInToolTip();
}

std::optional<QKeyCombination> Button::key() const {
    if (m_key)
        return m_key;
    // Qt presses the button by its mnemonic itself.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    return mnemonic.isEmpty() ? std::nullopt : std::optional(mnemonic[0]);
}

// Call it only when key() has a value. setToolTip() comes back here through event(); by then the
// tip contains the key, which ends the round.
void Button::showKeyInToolTip() {
    const QString keyText = QKeySequence(*key()).toString(QKeySequence::NativeText);
    QString tip = toolTip();
    if (tip.isEmpty() && !text().isEmpty())
        tip = QString(text()).remove('&');
    // Some texts give the key already, spaced their own way.
    if (!QString(tip).remove(' ').contains(QString(keyText).remove(' ')))
        setToolTip(tip.isEmpty() ? keyText : tip + " (" + keyText + ")");
}

bool Button::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange && key())
        showKeyInToolTip();
    return QPushButton::event(event);
}

// With auto-default off, QPushButton would not click on Enter.
void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

BarButton::BarButton(const QString& name, const QString& caption, std::function<void()> action)
    : Button(name, caption, std::move(action)) {
    setFocusPolicy(Qt::NoFocus);
    setToolTip("Ovo je command button");
    setIconSize({18, 18});
    // Repaints the button as the pointer enters or leaves, which the flat look in
    // initStyleOption() depends on.
    setAttribute(Qt::WA_Hover);
}

// An icon 18 wide and a caption of 40 without a menu give 24 + 46 + 0 + 6 = 76; an absent part
// takes no padding either.
QSize BarButton::sizeHint() const {
    constexpr int padding = 6;
    const int picture = icon().isNull() ? 0 : iconSize().width() + padding;
    const int caption = text().isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, text()).width() + padding;
    const int arrow = menu() ? 2 * padding : 0;
    return {picture + caption + arrow + padding, std::max(iconSize().height(), fontMetrics().height()) + 10};
}

void BarButton::initStyleOption(QStyleOptionButton* option) const {
    Button::initStyleOption(option);
    option->features.setFlag(QStyleOptionButton::Flat, !(isEnabled() && underMouse()));
}

} // namespace vestar
