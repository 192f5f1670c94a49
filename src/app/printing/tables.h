#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The print forms.
struct PrintFormTable : Table {
    PrintFormTable() : Table("obrasci") { addIndex({{&id_obr}, true, "Obrazac s tom šifrom već postoji."}); }
    Text id_obr{this, "id_obr", 20, {.caption = "Obrazac"}};
    Text naziv{this, "naziv", 80, {.caption = "Naziv dokumenta"}};
    // These three serve only the print path of the older forms.
    Number br_prim{this, "br_prim", 2, 0, {.caption = "Prim."}};
    Text tip{this, "tip", 10, {.caption = "Vrsta"}};
    Memo dataenv{this, "dataenv"};
};
extern const PrintFormTable obrasci;

/// The variants of a form, one template each.
struct PrintVariantTable : Table {
    PrintVariantTable() : Table("obl_obr") {}
    Text id_obr{this, "id_obr", 20, {.caption = "Obrazac"}};
    Text id_obl{this, "id_obl", 20, {.caption = "Oblik"}};
    Text tip{this, "tip", 10, {.caption = "Vrsta"}};         ///< "GREPORT" or "PDFPRINT"
    Memo rptfile{this, "rptfile", {.caption = "Predložak"}}; ///< see templatePath()
    Memo obr_data{this, "obr_data"}; ///< paper lines that override the template's; see PageSetup::apply()
};
extern const PrintVariantTable obl_obr;

/// The variant and the printer with which one owner prints one form.
struct PrinterChoiceTable : Table {
    PrinterChoiceTable() : Table("prn_path") {}
    Text owner_id{this, "owner_id", 64, {.caption = "Vlasnik"}}; ///< an operator's id or a workstation's name
    Text owner_type{this, "owner_type", 1};                      ///< "M" for a workstation
    Text id_obr{this, "id_obr", 20, {.caption = "Obrazac"}};
    Text id_obl{this, "id_obl", 20, {.caption = "Oblik"}};
    Text id_prn{this, "id_prn", 254, {.caption = "Pisač"}};
};
extern const PrinterChoiceTable prn_path;

/// The chooser's list.
struct OfferedFormLayout : Layout {
    OfferedFormLayout() : Layout("printman_obr") {}
    Logical recsel{this, "recsel"};
    Text naziv{this, "naziv", 80};
    Text id_obr{this, "id_obr", 20};
    Number copies{this, "copies", 2, 0};
};
extern const OfferedFormLayout printman_obr;

} // namespace vestar
