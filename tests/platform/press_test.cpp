#include "platform/environment/press.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace vestar {
namespace {

// What runs inside a press is of that press, and tells once what it tells; what runs in a window that blocks inside
// it, in an event loop of its own, is another press, after which the first goes on as it was. Each press that begins
// after the last one ended is another too.
TEST(Presses, AWindowThatBlocksInsideAPressIsAnother) {
    EXPECT_EQ(currentPress(), std::nullopt);
    EXPECT_FALSE(toldInPress("x"));
    std::optional<quint64> first, nested, blocking, after, next;
    bool toldInTheWindow = true, toldAgainInTheWindow = false;
    {
        const OperatorPress press;
        first = currentPress();
        EXPECT_FALSE(toldInPress("x"));
        EXPECT_TRUE(toldInPress("x"));
        {
            const OperatorPress inside;
            nested = currentPress();
            QEventLoop window;
            QTimer::singleShot(0, [&] {
                const OperatorPress inWindow;
                blocking = currentPress();
                toldInTheWindow = wasToldInPress("x");
                toldAgainInTheWindow = !toldInPress("x") && toldInPress("x");
                window.quit();
            });
            window.exec();
        }
        after = currentPress();
        EXPECT_TRUE(wasToldInPress("x"));
    }
    EXPECT_EQ(currentPress(), std::nullopt);
    {
        const OperatorPress press;
        next = currentPress();
        EXPECT_FALSE(wasToldInPress("x"));
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(nested, first);
    EXPECT_NE(blocking, first);
    EXPECT_FALSE(toldInTheWindow);
    EXPECT_TRUE(toldAgainInTheWindow);
    EXPECT_EQ(after, first);
    EXPECT_NE(next, first);
}

} // namespace
} // namespace vestar
