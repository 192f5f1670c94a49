/*
 * Turns key names, text and clicks into synthetic Qt events. pressKeys() and typeText() both end
 * in sendKey(), which looks up the target for each key, so that later keys follow a focus that an
 * earlier one moved. Clicks go straight to the widget they are given.
 */
#include "support/driver/input.h"

#include "platform/values/format.h"
#include "support/screen.h"

#include <QTest>

namespace vestar::driver {
namespace {

QWidget& keyTarget() {
    // As the window system does: an open popup takes the keys, in its own focused widget.
    QWidget* popup = QApplication::activePopupWidget();
    // A popup without a focused widget takes the key itself; without a popup this is null and the
    // loop falls through to the focus, then the active window.
    QWidget* inPopup = popup && popup->focusWidget() ? popup->focusWidget() : popup;
    for (QWidget* target : {inPopup, QApplication::focusWidget(), QApplication::activeWindow()})
        if (target)
            return *target;
    throw DriverError("No window takes keys");
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The target is asked for twice, as the press may move the focus or close the window.
    QTest::simulateEvent(&keyTarget(), true, key, modifiers, text, false);
    // Without a focused widget the release is dropped.
    if (QWidget* focus = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(focus, &release);
    }
}

QString textOfKey(QKeyCombination key) {
    static const QMap<Qt::Key, QString> controls{
        {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backspace, "\b"}};
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    // Shortcuts carry no text, so that Ctrl+S cannot type an "s" into a field.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    // Qt numbers its special keys from Key_Escape upwards, beyond the character codes. Those
    // outside the table, such as Down, give an empty text.
    if (key.key() >= Qt::Key_Escape)
        return controls.value(key.key());
    const QChar letter(char16_t(key.key()));
    // Key codes of letters are upper case: "A" types "a" and "Shift+A" types "A".
    return modifiers & Qt::ShiftModifier ? letter : letter.toLower();
}

/// A button that is pressed by its access key stays down for a moment before it acts.
void awaitAccessKey() {
    const auto isDown = [](const QWidget* widget) {
        const auto* button = dynamic_cast<const QAbstractButton*>(widget);
        return button && button->isVisible() && button->isDown();
    };
    // Gives up after 100 waits of 10 ms, about a second, so that a button held down for good
    // cannot hang the test.
    for (int waited = 0; waited < 100 && std::ranges::any_of(QApplication::allWidgets(), isDown); ++waited)
        QTest::qWait(10);
}

} // namespace

void pressKeys(const QString& keys) {
    // The separator includes the blank, so "Down, Return" gives two keys.
    for (const QString& name : keys.split(", ")) {
        const QKeySequence sequence(name, QKeySequence::PortableText);
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            throw DriverError(QString("\"%1\" is no key").arg(name));
        sendKey(sequence[0].key(), textOfKey(sequence[0]), sequence[0].keyboardModifiers());
        QApplication::processEvents();
        if (sequence[0].keyboardModifiers() & Qt::AltModifier)
            awaitAccessKey();
    }
}

void typeText(const QString& text) {
    for (const QChar letter : text) {
        if (letter == '\n')
            pressKeys("Return");
        else if (letter == '\t')
            pressKeys("Tab");
        else if (letter != '\r')
            sendKey(Qt::Key(letter.toUpper().unicode()), letter, Qt::NoModifier);
    }
}

void click(QWidget& widget, QPoint position) {
    const QPointer<QWidget> alive = &widget;
    QTest::mousePress(&widget, Qt::LeftButton, {}, position);
    // The press may have deleted the widget.
    if (alive)
        QTest::mouseRelease(alive, Qt::LeftButton, {}, position);
}

void doubleClick(QWidget& widget, QPoint position) {
    const QPointer<QWidget> alive = &widget;
    click(widget, position);
    if (alive)
        QTest::mouseDClick(alive, Qt::LeftButton, {}, position);
}

QString asTyped(const Value& value) {
    if (value.isNull())
        return {};
    // Ungrouped, so 1250 is typed as "1250" without a thousands separator.
    return value.is(Value::Type::Number) ? displayNumber(value.number(), -1, Grouping::None) : display(value);
}

void overtype(const QString& text) {
    // Called by name, so it serves whatever field class has a selectAll slot. The first key typed
    // then replaces the selection.
    QMetaObject::invokeMethod(&keyTarget(), "selectAll");
    // Typing an empty text would send no key and leave the old value standing.
    if (text.isEmpty())
        pressKeys("Del");
    else
        typeText(text);
}

} // namespace vestar::driver
