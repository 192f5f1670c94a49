#pragma once

class QFont;

namespace vestar {

/// Gives the application its style, palette, font and window icon: the same on every system, and always light,
/// since the colours of fields and statuses carry meaning.
void applyTheme();

/// The two fonts that screens use beside the application's own. Every size and weight is a font that the start must
/// load and draw on its own, so a screen takes one of these rather than making another.
QFont titleFont(); ///< bold and large: a window's or the office's name
QFont tagFont();   ///< bold and small: a heading over entries, a badge

} // namespace vestar
