#pragma once

#include "controls/containers/layout.h"

class QLayout;

namespace vestar {

class BorrowedWidgets;

/// Turns a layout expression into widgets and layouts on `surface`, which must have no layout yet.
QLayout* buildLayout(QWidget& surface, const Item& content, BorrowedWidgets& borrowed);

} // namespace vestar
