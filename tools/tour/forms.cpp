/*
 * Prints the forms into the forms folder, narrowed by VESTAR_TOUR_ONLY, and fails with whatever
 * lines come back.
 */
#include "tour.h"

#include "support/every_form.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST_F(Tour, EveryPrintForm) {
    EXPECT_EQ(printEveryForm(outputFolder("forms"), qEnvironmentVariable("VESTAR_TOUR_ONLY")).join('\n'), "");
}

} // namespace
} // namespace vestar
