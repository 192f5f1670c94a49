#include "framework/look/icons.h"

#include "platform/environment/resources.h"

#include <QFileInfo>
#include <QHash>
#include <QIconEngine>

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

} // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIcon(std::move(make)));
}

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend())
        return *found;

    const QString stem = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    const QString path = resourcePath("icons/" + stem + ".svg");
    return loaded[name] = QFileInfo::exists(path) ? deferredIcon([path] { return QIcon(path); }) : QIcon();
}

} // namespace vestar
