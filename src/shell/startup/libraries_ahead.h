#pragma once

namespace vestar {

/// Opens SQLite's library and the XML library on a thread of its own, for the threads that read the work areas on
/// offer and open the proposed one (readAhead()), and then the plugin that draws the SVG pictures, for the first
/// window's icons (openPictureLibrary()). The program begins it from its first static constructor, where the opening
/// overlaps the making of its static objects: opened by those threads, the two held up the application's loading of
/// its platform plugin, since the system loads one library at a time.
void openLibrariesAhead();

} // namespace vestar
