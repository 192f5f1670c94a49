// The plugin that draws SVG pictures, the program's icons among them. It alone links Qt's SVG library, which the
// program's start loads on a thread of its own (openLibrariesAhead()), so that the dynamic loader binds its symbols
// there and not before `main`.

#include "platform/environment/svg_picture.h"

#include <QSvgRenderer>

namespace {

class RenderedPicture : public vestar::SvgPicture {
public:
    explicit RenderedPicture(const QString& path) : m_renderer(path) {}

    QSize defaultSize() const override { return m_renderer.defaultSize(); }
    void render(QPainter& painter) override { m_renderer.render(&painter); }

private:
    QSvgRenderer m_renderer;
};

} // namespace

extern "C" Q_DECL_EXPORT vestar::SvgPicture* vestarReadSvg(const QString& path) {
    return new RenderedPicture(path);
}
