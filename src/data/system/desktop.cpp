#include "data/system/desktop.h"

#include <QApplication>
#include <QScreen>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#elif defined(__GLIBC__)
#include <dlfcn.h>
#include <malloc.h>
#endif

namespace vestar {

namespace {

constexpr double twipsPerInch = 1440;

double pixelsPerInch(Qt::Orientation orientation) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return orientation == Qt::Horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

double pixelsToTwips(double pixels, Qt::Orientation orientation) {
    return pixels * twipsPerInch / pixelsPerInch(orientation);
}

double twipsToPixels(double twips, Qt::Orientation orientation) {
    return twips / twipsPerInch * pixelsPerInch(orientation);
}

void clearKeyboardBuffer() {
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
}

void ton([[maybe_unused]] int hertz, [[maybe_unused]] std::chrono::milliseconds duration) {
#ifdef Q_OS_WIN
    Beep(DWORD(hertz), DWORD(duration.count()));
#else
    QApplication::beep();
#endif
}

void freeMemory() {
#ifdef Q_OS_WIN
    SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1));
#elif defined(__GLIBC__)
    // The program's executables allocate through mimalloc, the tests through the C library.
    using Collect = void (*)(bool);
    if (const auto collect = reinterpret_cast<Collect>(dlsym(RTLD_DEFAULT, "mi_collect")))
        collect(true);
    else
        malloc_trim(0);
#endif
}

} // namespace vestar
