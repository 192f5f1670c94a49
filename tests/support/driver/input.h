#pragma once

#include "platform/values/value.h"

#include <QWidget>

// Key and mouse events. Keys go to the widget that has the focus.
namespace vestar::driver {

/// "Ctrl+S", or several as "Down, Return".
void pressKeys(const QString& keys);
void typeText(const QString& text);
void click(QWidget& widget, QPoint position);
void doubleClick(QWidget& widget, QPoint position);

/// What an operator would type for the value.
QString asTyped(const Value& value);
/// Replaces the text of the field that has the focus.
void overtype(const QString& text);

} // namespace vestar::driver
