#include "tour.h"

namespace vestar {

TEST_F(Tour, InvoiceImportWizard) {
    const Screen list = office.open("Računi za INTRASTAT obrazac");
    const Screen wizard = list.press("cmdimport");
    visit(wizard.choose("dataformat", "Zuv XML datoteka v1.0").fill("datafile", "racuni.xml"), "uvoz-racuna-datoteka");
    visit(wizard.press("pgfilecho/Cmdnext1"), "uvoz-racuna-pocetak");
    wizard.press("pgfinish/Cmdcancel1");

    const Screen editor = list.select("Broj računa", "2026-0417").press("cmdedit");
    visit(editor.press("cmdimport").choose("dataformat", "KORVA").fill("datafile", "korva.txt"),
          "uvoz-stavaka-datoteka");
}

} // namespace vestar
