#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace vestar {

/// Disables the direct members of a container. The first call for a form also saves their states in it, by name.
void returnEnabledF(QWidget& container, QWidget& form);
/// Gives the members of that name in this container the saved states.
void restoreEnabledF(QWidget& container, const QWidget& form);

/// The container's member that comes first in the tab order; its last member when none takes the focus.
QWidget* getFrstTabIndex(const QWidget& container);

/// The box's text, trimmed and filled up with zeros on the left to its length. For a box without a length the
/// operator is told and there is nothing.
std::optional<QString> btoz(const QLineEdit& box);
/// The same for a text, to its own length.
QString btoz(const QString& text);

} // namespace vestar
