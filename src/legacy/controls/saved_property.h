#pragma once

#include <QString>

class QWidget;

namespace vestar {

/// Stores a property of a control in the settings table, under the user and the program: "Value" is a field's value,
/// any other name a property of the widget. The control is known by its window's name and the names from the window
/// down to it. One row per control property is rewritten at each call; with `rowPerValue` there is one row for each
/// value, found by the very same text, and storing a value again rewrites only its own row.
void saveControlProperty(QWidget& control, const QString& property = "Value", bool rowPerValue = false);

} // namespace vestar
