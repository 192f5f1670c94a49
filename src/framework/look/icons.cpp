#include "framework/look/icons.h"

#include "platform/environment/resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <functional>

namespace vestar {
namespace {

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

/// A picture file of the program's own, read when it is first drawn and then kept with what was drawn of it. Qt's
/// engine for such files is a plugin, whose loading at the first paint cost more than a millisecond, and which reads
/// the file again for every size.
class SvgIcon : public QIconEngine {
public:
    explicit SvgIcon(QString path) : m_path(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIcon(m_path); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize pixels = fitted(size * scale);
        const QString key = QString("%1x%2:%3").arg(pixels.width()).arg(pixels.height()).arg(int(mode));
        if (const auto found = m_drawn.constFind(key); found != m_drawn.cend())
            return *found;
        if (pixels.isEmpty())
            return {};

        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer().render(&painter);
        painter.end();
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
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

private:
    QSvgRenderer& renderer() {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_path);
        return *m_renderer;
    }

    QSize fitted(const QSize& size) {
        QSize own = renderer().defaultSize();
        return own.isEmpty() ? size : own.scaled(size, Qt::KeepAspectRatio);
    }

    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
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

    const QString stem = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    const QString path = resourcePath("icons/" + stem + ".svg");
    return loaded[name] = QFileInfo::exists(path) ? iconFromFile(path) : QIcon();
}

} // namespace vestar
