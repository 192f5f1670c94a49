#pragma once

namespace vestar {

/// Gives the application its style, palette, font and window icon: the same on every system, and always light,
/// since the colours of fields and statuses carry meaning.
void applyTheme();

} // namespace vestar
