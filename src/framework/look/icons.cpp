#include "framework/look/icons.h"

#include "platform/environment/resources.h"

#include <QFileInfo>
#include <QHash>
#include <QIconEngine>

namespace vestar {
namespace {

/// Parses its file when it is first drawn. Most icons stand in menus that are never opened.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(QString path) : m_path(std::move(path)) {}

    QIconEngine* clone() const override { return new DeferredIcon(m_path); }
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        parsed().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return parsed().pixmap(size, 1, mode, state);
    }

private:
    const QIcon& parsed() {
        if (m_icon.isNull())
            m_icon = QIcon(m_path);
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
};

} // namespace

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend())
        return *found;

    const QString stem = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    const QString path = resourcePath("icons/" + stem + ".svg");
    return loaded[name] = QFileInfo::exists(path) ? QIcon(new DeferredIcon(path)) : QIcon();
}

} // namespace vestar
