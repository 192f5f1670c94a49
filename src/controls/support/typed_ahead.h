#pragma once

#include <QEvent>
#include <QList>
#include <QString>

class QWidget;

namespace vestar {

/// The keys that the operator typed while the program worked, before the notice or dialog that it now opens could
/// show. A window behind a modal one would drop them; taken here, none is lost. A notice or dialog that opens takes
/// them first, and gives on those meant for the form once it has closed.
class TypedAhead {
public:
    /// Takes the keys waiting to be delivered, so that no window receives them.
    static TypedAhead take();

    bool isEmpty() const { return m_keys.isEmpty(); }
    /// Removes the first Enter, which closes a notice; the keys before and after it stay.
    bool takeEnter();
    /// Removes Enter and Esc, which answer no question that the operator has not yet seen.
    void dropAnswers();
    /// Once the program is idle again, in the order typed, to the control that then has the focus in that window,
    /// as the field of a dialog that opens; without one, where the focus then is, as the form's field once a notice
    /// has closed.
    void deliverLater(QWidget* window = nullptr) &&;

    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

private:
    QList<Key> m_keys;
};

} // namespace vestar
