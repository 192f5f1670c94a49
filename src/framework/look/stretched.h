#pragma once

#include <functional>

class QPainter;
class QRect;
class QString;

namespace vestar {

/// What `draw` paints into a rect, for a look that is the same along each of its edges (a rounded frame, a panel
/// with a border): painted once for each look into a square of `corner` pixels each side of one, and then stretched
/// from its corners into `rect`. Stroking a rounded outline with antialiasing costs ten times that copy, and a form
/// paints dozens of them. `look` names everything that the drawing depends on. A painter that turns, shears, or
/// scales by other than the device's ratio, and a rect too small for the corners, are painted directly.
void drawStretched(QPainter& painter, const QRect& rect, const QString& look, int corner,
                   const std::function<void(QPainter&, const QRect&)>& draw);

} // namespace vestar
