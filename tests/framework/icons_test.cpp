#include "framework/look/icons.h"
#include "platform/environment/resources.h"
#include "support/test_support.h"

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

} // namespace
} // namespace vestar
