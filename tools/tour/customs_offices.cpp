/*
 * Selects the customs office HR070173 in the list and visits its information window.
 */
#include "tour.h"

namespace vestar {

TEST_F(Tour, CustomsOfficeInformation) {
    visit(office.open("Carinarnice").select("Šifra", "HR070173").press("cmdinfo"), "carinarnice-informacije");
}

} // namespace vestar
