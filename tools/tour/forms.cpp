#include "tour.h"

#include "support/every_form.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST_F(Tour, EveryPrintForm) {
    EXPECT_EQ(printEveryForm(outputFolder("forms")).join('\n'), "");
}

} // namespace
} // namespace vestar
