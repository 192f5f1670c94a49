#include "framework/look/icons.h"

#include "platform/diagnostics/error_log.h"
#include "platform/environment/plugins.h"
#include "platform/environment/prompts.h"
#include "platform/environment/resources.h"
#include "platform/environment/svg_picture.h"
#include "platform/environment/work_ahead.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <future>
#include <optional>

namespace vestar {
namespace {

QSize fittedTo(const QSize& own, const QSize& size) {
    return own.isEmpty() ? size : own.scaled(size, Qt::KeepAspectRatio);
}

/// The size that a picture file gives itself, read from the whole numbers of its root's width and height or, when it
/// has neither, of its view box: the size that the renderer gives it, without reading the rest of the file. Invalid
/// when it says it otherwise, for the renderer to tell.
QSize readStatedSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement() || reader.name() != u"svg")
        return {};
    const QXmlStreamAttributes root = reader.attributes();
    const auto whole = [](QStringView text) {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok);
        return ok && number > 0 ? number : -1;
    };
    if (root.hasAttribute("width") || root.hasAttribute("height"))
        return {whole(root.value("width")), whole(root.value("height"))};
    static const QRegularExpression separator("[\\s,]+");
    const QStringList box = root.value("viewBox").toString().split(separator, Qt::SkipEmptyParts);
    return box.size() == 4 ? QSize(whole(box[2]), whole(box[3])) : QSize();
}

QString iconPath(const QString& name) {
    const QString stem = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    return resourcePath("icons/" + stem + ".svg");
}

/// readStatedSize(), once in the run for each file, by whichever thread asks first.
QSize statedSize(const QString& path) {
    static QMutex mutex;
    static QHash<QString, QSize> read;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = read.constFind(path); found != read.cend())
            return *found;
    }
    const QSize size = readStatedSize(path);
    const QMutexLocker lock(&mutex);
    read.insert(path, size);
    return size;
}

/// The SVG files of the pictures, names of icons or paths of picture files, each once.
QStringList svgFiles(const QStringList& pictures) {
    QStringList paths;
    for (const QString& picture : pictures) {
        const QString path = picture.contains('.') ? QString(picture).replace('\\', '/') : iconPath(picture);
        if (path.endsWith(".svg", Qt::CaseInsensitive) && !paths.contains(path) && QFileInfo::exists(path))
            paths << path;
    }
    return paths;
}

/// The plugin's reader of picture files, or why it could not be loaded.
struct SvgLibrary {
    ReadSvg read = nullptr;
    std::optional<Error> failure;
};

const SvgLibrary& svgLibrary() {
    static const SvgLibrary library = [] {
        SvgLibrary loaded;
        try {
            loaded.read = pluginFunction<ReadSvg>(svgPlugin, readSvgFunction, "prikaz ikona");
        } catch (const Error& error) {
            loaded.failure = error;
        }
        return loaded;
    }();
    return library;
}

/// Null when the plugin is missing: the pictures are then left out.
std::unique_ptr<SvgPicture> readPicture(const QString& path) {
    const ReadSvg read = svgLibrary().read;
    return std::unique_ptr<SvgPicture>(read ? read(path) : nullptr);
}

/// Logs and tells, once in the run and from the event loop after the paint that found it, that the pictures cannot be
/// drawn. What runs no event loop, as the making of a work area, goes on without them untold.
void tellPicturesMissing() {
    static bool told = false;
    if (std::exchange(told, true))
        return;
    QTimer::singleShot(0, qApp, [failure = *svgLibrary().failure] {
        logError(failure);
        tell(failure.message(), Question::Icon::Warning);
    });
}

/// Null when there is no picture to draw it from.
QImage drawnAt(SvgPicture* picture, const QSize& pixels) {
    if (!picture)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture->render(painter);
    return image;
}

QString drawingKey(const QString& path, const QSize& pixels) {
    return QString("%1x%2:").arg(pixels.width()).arg(pixels.height()) + path;
}

/// Pictures being drawn on other threads, each under drawingKey() of the size that was asked for, until their
/// first paint takes them. A drawing of several holds them by their paths.
QHash<QString, std::shared_future<QHash<QString, QImage>>>& drawingAhead() {
    static QHash<QString, std::shared_future<QHash<QString, QImage>>> drawings;
    return drawings;
}

/// Makes its icon when it is first drawn. Most icons stand in menus that are never opened, and reading the first
/// file of a kind loads that kind's plugins.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QIconEngine* clone() const override { return new DeferredIcon(m_make); }
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1, mode, state);
    }

private:
    const QIcon& made() {
        if (m_icon.isNull())
            m_icon = m_make();
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

/// A picture file of the program's own, read when it is first drawn and then kept with what was drawn of it, drawn by
/// the program's SVG plugin (`vestar-svg`), which the start loads ahead. Qt's engine for such files is a plugin, whose
/// loading at the first paint cost more than a millisecond, and which reads the file again for every size.
class SvgIcon : public QIconEngine {
public:
    explicit SvgIcon(QString path) : m_path(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIcon(m_path); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    /// `size` in the device's pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // What was drawn ahead at this size saves reading the file here.
        QImage image;
        if (const auto ahead = drawingAhead().take(drawingKey(m_path, size)); ahead.valid())
            image = ahead.get().value(m_path);
        const QSize pixels = image.isNull() ? fitted(size) : image.size();
        const QString key = QString("%1x%2:%3").arg(pixels.width()).arg(pixels.height()).arg(int(mode));
        if (const auto found = m_drawn.constFind(key); found != m_drawn.cend())
            return *found;
        if (pixels.isEmpty())
            return {};

        if (image.isNull())
            image = drawnAt(svg(), pixels);
        if (image.isNull())
            return {};
        QPixmap drawn = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        drawn.setDevicePixelRatio(scale);
        return m_drawn[key] = drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    /// Null when the plugin that draws them is missing.
    SvgPicture* svg() {
        if (!std::exchange(m_read, true)) {
            m_picture = readPicture(m_path);
            if (!m_picture)
                tellPicturesMissing();
        }
        return m_picture.get();
    }

    QSize fitted(const QSize& size) {
        if (!m_ownSize.isValid())
            m_ownSize = statedSize(m_path);
        if (!m_ownSize.isValid() && svg())
            m_ownSize = svg()->defaultSize();
        return fittedTo(m_ownSize, size);
    }

    QString m_path;
    bool m_read = false;
    std::unique_ptr<SvgPicture> m_picture;
    QSize m_ownSize;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

QIcon iconFromFile(const QString& path) {
    if (path.endsWith(".svg", Qt::CaseInsensitive))
        return QIcon(new SvgIcon(path));
    return deferredIcon([path] { return QIcon(path); });
}

QPixmap picture(const QString& path, const QSize& size, qreal devicePixelRatio) {
    return iconFromFile(path).pixmap(size, devicePixelRatio);
}

QIcon deferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIcon(std::move(make)));
}

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend())
        return *found;

    const QString path = iconPath(name);
    return loaded[name] = QFileInfo::exists(path) ? iconFromFile(path) : QIcon();
}

void openPictureLibrary() {
    svgLibrary();
}

void measureAhead(const QStringList& pictures) {
    for (const QString& path : svgFiles(pictures))
        statedSize(path);
}

void drawAhead(const QStringList& pictures, const QSize& size, qreal devicePixelRatio) {
    const QStringList paths = svgFiles(pictures);
    if (paths.isEmpty())
        return;

    const QSize pixels = size * devicePixelRatio;
    const std::shared_future<QHash<QString, QImage>> drawing =
        runAhead([paths, pixels] {
            QHash<QString, QImage> images;
            for (const QString& path : paths) {
                const std::unique_ptr<SvgPicture> picture = readPicture(path);
                images.insert(path,
                              drawnAt(picture.get(), fittedTo(picture ? picture->defaultSize() : QSize(), pixels)));
            }
            return images;
        }).share();
    for (const QString& path : paths)
        drawingAhead().insert(drawingKey(path, pixels), drawing);
}

} // namespace vestar
