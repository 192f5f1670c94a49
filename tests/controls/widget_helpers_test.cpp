/*
 * Checks helpers that disable and restore a form's boxes, find the first one in the tab order and
 * pad a number with zeros.
 */
#include "controls/support/widget_helpers.h"
#include "support/test_support.h"

#include <QLineEdit>

namespace vestar {
namespace {

TEST(WidgetHelpers, RestoreTheStatesOfTheFirstCall) {
    QWidget form;
    auto* open = new QLineEdit(&form);
    auto* locked = new QLineEdit(&form);
    locked->setEnabled(false);
    returnEnabledF(form, form);
    // The second call finds both boxes disabled and must not save that as their state.
    returnEnabledF(form, form);
    EXPECT_FALSE(open->isEnabled());
    restoreEnabledF(form, form);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(locked->isEnabled());

    // Click focus takes this box out of the tab order.
    open->setFocusPolicy(Qt::ClickFocus);
    EXPECT_EQ(getFrstTabIndex(form), locked);
}

TEST(WidgetHelpers, PadToTheLengthOfTheBox) {
    QLineEdit box(" 42");
    script().expectMessage("maxlength");
    EXPECT_FALSE(btoz(box));
    box.setMaxLength(5);
    EXPECT_EQ(btoz(box), "00042");
}

} // namespace
} // namespace vestar
