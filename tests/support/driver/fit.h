#pragma once

#include <QStringList>

class QWidget;

namespace vestar::driver {

/// What of a screen cannot be read whole where it stands, a line each: the screen itself when it needs more room
/// than it has (a window more than the screen) and does not scroll, each caption or value in sight that is cut or lies
/// past the edge of what holds it, and each column header of a grid or list in sight that is narrower than its text
/// as the header's style draws it, less its margins and sort indicator. A page that scrolls down is read by
/// scrolling; one that scrolls sideways leaves what lies right of it past the edge. A grid or list in sight whose
/// columns are wider than its view by less than a few letters counts too, since the scroll bar that it shows for them
/// hides a row; one wider still is read by scrolling it sideways, and its rows are left to their own scrolling.
QStringList unreadable(const QWidget& shown);

} // namespace vestar::driver
