#pragma once

#include <Qt>

#include <chrono>

namespace vestar {

// By the primary screen's resolution; not rounded.
double pixelsToTwips(double pixels, Qt::Orientation orientation);
double twipsToPixels(double twips, Qt::Orientation orientation);

/// Drops the key presses that are waiting in the program's event queue.
void clearKeyboardBuffer();

/// Sounds a tone. Outside Windows it is the desktop's own beep, which has no pitch or length.
void ton(int hertz = 100, std::chrono::milliseconds duration = std::chrono::milliseconds(500));

/// Hands memory that the program no longer uses back to the system.
void freeMemory();

} // namespace vestar
