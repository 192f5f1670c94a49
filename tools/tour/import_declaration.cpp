/*
 * Visits the result of checking an import declaration and the first two pages of the invoice
 * import wizard. The first test writes a header and an item straight into the tables, finds the
 * declaration in the list by its LRN and checks it from the editor.
 */
#include "tour.h"

#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "import/declaration/tables.h"

namespace vestar {

TEST_F(Tour, ImportDeclarationCheck) {
    const qint64 key = insertRow(db(), aisgdhead,
                                 {{"cguid", "T1"},
                                  {"locrefnum", "26HRAIS0000000012"},
                                  {"typeofdecl1", "IM"},
                                  {"typeofdecl2", "A"},
                                  {"exportername", "Shenzhen Gear Co."},
                                  {"consigneename", "Strojopromet d.o.o."},
                                  {"datatrancurr", "EUR"},
                                  {"reqproc", "40"},
                                  {"prevproc", "00"}});
    // The item is tied to its header twice, by the key that the first insert returned and by the
    // guid T1, so both must agree.
    insertRow(db(), aisgditem,
              {{"puq_id", key},
               {"pcguid", "T1"},
               {"itemnum", "1"},
               {"commodcode", "8483400000"},
               {"goodsdesc", "Zupčanici"}});
    const Screen editor = office.open("AIS - pregled").select("LRN", "26HRAIS0000000012").press("cmdedit");
    // Set before the button is pressed, since the dialog comes up during the press.
    office.onDialog([this](Screen result) {
        visit(result, "ais-rezultat-provjere");
        result.key("Esc");
    });
    editor.press("cmdvalidateall");
}

TEST_F(Tour, InvoiceImport) {
    const Component wizard = doCompFactory("import", "invimportfactory", "ais");
    wizard->show();
    const Screen files =
        office.front().choose("ctldataformat", "Zuv CSV datoteka v1.0").fill("ctldatafile", "racun.csv");
    visit(files, "ucitavanje-racuna");
    visit(files.press("cmdnext"), "ucitavanje-racuna-pocetak");
}

} // namespace vestar
