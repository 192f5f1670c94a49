/*
 * Visits the screen that F5 gives once hr is typed as the country of a new location.
 */
#include "tour.h"

namespace vestar {

TEST_F(Tour, CountryPickList) {
    const auto editor = office.open("UN šifre lokacija").press("cmdnew").fill("loccode", "RJK");
    visit(editor.type("ctycode", "hr").key("F5"), "drzave-odabir");
}

} // namespace vestar
