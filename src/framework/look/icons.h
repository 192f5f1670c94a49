#pragma once

#include <QIcon>

#include <functional>

namespace vestar {

/// The picture `resources/icons/<name>.svg`; a folder, an extension and letter case in the name do not count.
/// An unknown name gives a null icon.
QIcon icon(const QString& name);

/// The icon in a picture file, read when it is first drawn.
QIcon iconFromFile(const QString& path);
/// The picture in a file, drawn at `size` (device-independent pixels) with its proportions kept.
QPixmap picture(const QString& path, const QSize& size, qreal devicePixelRatio);

/// Begins drawing the pictures, names of icons or paths of picture files, at `size` on a thread of their own, so that
/// the first paint of each at that size finds it drawn. Those that are not SVG files are drawn when first painted.
void drawAhead(const QStringList& pictures, const QSize& size, qreal devicePixelRatio);

/// Reads the sizes that the pictures' files give themselves, on the calling thread, so that the window that first lays
/// them out finds them read: it reads each file once in the run, whichever thread asks first.
void measureAhead(const QStringList& pictures);

/// Loads the plugin that draws the SVG pictures, as the start does on a thread of its own before the first is drawn.
/// Where it is missing the pictures are left out, and their first paint tells the operator so. Needs no application.
void openPictureLibrary();

/// An icon that `make` gives when it is first drawn, and not before.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace vestar
