#pragma once

#include <QStringList>

class QWidget;

namespace vestar::driver {

/// What of a screen cannot be read whole where it stands, a line each: the screen itself when it needs more room
/// than it has (a window more than the screen) and does not scroll, and each caption or value in sight that is cut
/// or lies past the edge of what holds it. A page that scrolls down is read by scrolling; one that scrolls sideways
/// leaves what lies right of it past the edge. Grids and lists are left to their own scrolling.
QStringList unreadable(const QWidget& shown);

} // namespace vestar::driver
