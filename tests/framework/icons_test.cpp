#include "framework/look/icons.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "support/test_support.h"

#include <QDir>
#include <QSvgRenderer>

namespace vestar {
namespace {

// What was drawn ahead on a thread must be what the first paint would have drawn itself, at the screen's pixel ratio.
TEST(Icons, APictureDrawnAheadIsTheOneThatThePaintWouldDraw) {
    const QString login = resourcePath("pictures/login.svg");
    struct Case {
        QStringList ahead;
        QString path;
        QSize size;
        qreal ratio;
    };
    const Case cases[] = {
        {{"list", "nepostoji", "slika.png"}, resourcePath("icons/list.svg"), {18, 18}, 1},
        {{"list"}, resourcePath("icons/list.svg"), {18, 18}, 2},
        {{login}, login, {260, 330}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead.join(' ').toStdString());
        drawAhead(c.ahead, c.size, c.ratio);
        const QPixmap ahead = picture(c.path, c.size, c.ratio);
        const QPixmap own = picture(c.path, c.size, c.ratio);
        EXPECT_EQ(ahead.devicePixelRatio(), c.ratio);
        EXPECT_EQ(ahead.size(), c.size * c.ratio);
        EXPECT_EQ(ahead.size(), own.size());
        EXPECT_EQ(ahead.toImage(), own.toImage());
    }
}

// An icon is sized without reading its whole file where its root states the size plainly, and must come out as the
// renderer would size it.
TEST(Icons, APictureIsSizedAsTheRendererSizesIt) {
    QStringList paths;
    for (const char* folder : {"icons", "pictures"})
        for (const QFileInfo& file : QDir(resourcePath(QString(folder))).entryInfoList({"*.svg"}))
            paths << file.filePath();
    const char* roots[] = {
        R"(viewBox="0 0 24 24")",
        R"(viewBox="0,0,30,20")",
        R"(viewBox="0 0 24.6 10.2")",
        R"(width="40" height="30" viewBox="0 0 24 24")",
        R"(width="40")",
        R"(width="10mm" height="5mm")",
        R"(width="50%" height="100%" viewBox="0 0 24 12")",
        R"(width="0" height="0" viewBox="0 0 16 8")",
        R"(width=" 12 " height="7.5")",
        "",
    };
    for (int i = 0; i < int(std::size(roots)); ++i) {
        paths << QString("slika%1.svg").arg(i);
        writeFile(paths.last(), QString(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" %1>)"
                                        R"(<rect width="5" height="5"/></svg>)")
                                    .arg(roots[i])
                                    .toUtf8());
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QSize room(100, 100);
        EXPECT_EQ(iconFromFile(path).actualSize(room),
                  QSvgRenderer(path).defaultSize().scaled(room, Qt::KeepAspectRatio));
    }
}

} // namespace
} // namespace vestar
