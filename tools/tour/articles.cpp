#include "tour.h"

namespace vestar {

TEST_F(Tour, ArticleExchange) {
    auto list = office.open("Artikli").select("Šifra", "IM-M8X40");
    office.onDialog([&](Screen dialog) {
        visit(dialog.press("Sve artikle ovog proizvođača"), "artikli-izvoz");
        dialog.press("Snimi");
    });
    script().chooseFile("artikli.xml");
    list.press("cmdexport");

    office.onDialog([&](Screen dialog) {
        visit(dialog.fill("filepath", "artikli.xml"), "artikli-uvoz");
        dialog.press("Snimi");
    });
    office.onDialog([&](Screen preview) {
        visit(preview, "artikli-uvoz-pregled");
        preview.press("ODUSTANI");
    });
    list.press("cmdimport");
}

} // namespace vestar
