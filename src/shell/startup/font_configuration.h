#pragma once

namespace vestar {

/// Reads the system's font configuration on a thread of its own. Qt would read it when the first text is laid out,
/// parsing a hundred kilobytes of XML; begun before the program's static objects and the application are made, the
/// reading overlaps those.
void readFontConfigurationAhead();
/// Waits until that reading is done; returns at once when none was begun. Before the first widget is made.
void awaitFontConfiguration();

} // namespace vestar
