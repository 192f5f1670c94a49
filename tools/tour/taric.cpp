/*
 * Goes to one tariff number, enters a country and a preference, and saves the screen.
 */
#include "tour.h"

namespace vestar {

TEST_F(Tour, TaricMeasures) {
    const Screen browser = office.open("Carinska tarifa (TARIC)").select("Tar. broj", "7318159590");
    visit(browser.fill({{"Država", "CN"}, {"Preferencijal", "100"}}), "taric-mjere");
}

} // namespace vestar
