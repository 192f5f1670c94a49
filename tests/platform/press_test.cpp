#include "platform/environment/press.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vestar {
namespace {

// What runs inside a press is of that press, and a key that the operator presses inside it, in a window that blocks,
// begins another; so does each press that begins after the last one ended.
TEST(Presses, AKeyInsideAPressBeginsAnother) {
    EXPECT_EQ(currentPress(), std::nullopt);
    QLineEdit field;
    std::optional<quint64> first, inside, afterAKey, next;
    {
        const Press press;
        first = currentPress();
        {
            const Press nested;
            inside = currentPress();
            QTest::keyClick(&field, Qt::Key_A);
            afterAKey = currentPress();
        }
    }
    EXPECT_EQ(currentPress(), std::nullopt);
    {
        const Press press;
        next = currentPress();
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(inside, first);
    EXPECT_NE(afterAKey, first);
    EXPECT_NE(next, first);
    EXPECT_NE(next, afterAKey);
}

} // namespace
} // namespace vestar
