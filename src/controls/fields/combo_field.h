#pragma once

#include "controls/fields/field.h"

#include <QComboBox>
#include <QElapsedTimer>

namespace vestar {

/// An entry of a drop-down list: what is shown, and the code that is stored.
struct Choice {
    Choice(const char* plain) : text(QString::fromUtf8(plain)), code(text) {}
    Choice(QString text, Value code) : text(std::move(text)), code(std::move(code)) {}

    QString text;
    Value code;
};

/// A drop-down list: `ComboField type{imenik.vrsta, {{"Domaći", "DO"}, {"Strani", "ST"}}}`. A stored code that is
/// not among the choices is shown as it is, and kept. An entry picked from the open list is chosen at once; one
/// reached with the arrow keys on the closed list only when the field is left, by Enter, Tab or the mouse, so that
/// passing over an entry that empties or locks other fields does nothing to them. Typed text finds the first entry
/// that begins with it, a space within it too, as "Zuv CSV" finds "Zuv CSV datoteka v1.0" and "00" the code 00; the
/// same letter again steps on only where no entry begins with the letters typed. A space alone opens the list.
class ComboField : public FieldWidget<QComboBox> {
public:
    explicit ComboField(FieldSource source, QList<Choice> choices = {}, FieldOptions options = {});

    void setItems(QList<Choice> choices);
    const QList<Choice>& items() const { return m_choices; }
    /// Lets the operator type a value that is not among the choices.
    void allowTyping();

    // The field's meaning of these, not the widget's.
    using Field::isEditable;
    using Field::setEditable;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void display(const Value& value) override;
    QString displayedText() const override;
    std::optional<Value> enteredValue() const override;
    void lock(bool locked) override;
    bool openOwnList() override;
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Finds the entry that begins with what was typed; false for a key that types nothing, or a space alone.
    bool searchTyped(const QKeyEvent& key);
    int widestChoice() const;

    QList<Choice> m_choices;
    QString m_unlisted;
    bool m_locked = false;
    bool m_browsing = false;      ///< the keys move over the entries of the closed list
    bool m_noChoiceShown = false; ///< the list was opened without a choice, and nothing has moved in it yet
    QString m_typed;              ///< the text typed to find an entry
    QElapsedTimer m_lastTyped;    ///< since the last key of it
    mutable std::optional<int> m_widestChoice; ///< in pixels, until the choices or the font change
};

} // namespace vestar
