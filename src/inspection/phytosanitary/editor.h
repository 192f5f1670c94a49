/*
 * Binds the form of a phytosanitary request to the table gdfito and declares the controller that
 * runs it. Captions and choices are written in place here, not taken from shared control
 * descriptions. The fields work on the same row that PhytosanitaryModel prepares, numbers and
 * fills.
 */
#pragma once

#include "app/editor/editor_controller.h"
#include "app/editor/editor_view.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/edit_field.h"
#include "inspection/phytosanitary/tables.h"
#include "master/code_lists/code_and_name.h"
#include "master/partners/trader_block.h"

namespace vestar {

struct PhytosanitaryView : EditorView {
    PhytosanitaryView();

    // Read-only because the model assigns the number when the request is saved without one.
    TextField number{gdfito.docrefnum, {.readOnly = true}};
    TextField date{gdfito.docdate, {.caption = "Datum", .toolTip = "Obavezan podatak - datum podnošenja"}};
    TextField place{gdfito.docplace, {.caption = "Mjesto", .toolTip = "Obavezan podatak - mjesto podnošenja"}};
    TextField lrn{gdfito.gdlocrefnum, {.caption = "LRN"}};
    TextField certificate{gdfito.fitocertrefnum, {.caption = "Broj certifikata"}};
    TextField unit{gdfito.fitoouname, {.caption = "Područna jedinica"}};
    // The column holds the choice's whole text, code included: the sample request stores "04 -
    // Provoz za uvoz". Rewording a choice would leave stored requests with a text that is no
    // longer in the list.
    ComboField procedure{gdfito.custprocname,
                         {"01 - Provoz za izvoz", "04 - Provoz za uvoz", "06 - Provoz", "09 - Provoz unutar zemlje"},
                         {.caption = "Carinski postupak", .toolTip = "Obavezan podatak\nVrsta carinske procedure"}};

    TraderBlock principal{gdfito.principal, {"Otpremnik"}};
    TextField declarant{gdfito.principalrep, {.caption = "Deklarant"}};
    TextField phone{gdfito.principaltel, {.caption = "telefon"}};
    TextField fax{gdfito.principalfax, {.caption = "fax"}};
    TraderBlock consignor{gdfito.consignor, {"Pošiljatelj"}};
    TraderBlock consignee{gdfito.consignee, {"Primatelj"}};

    // A transit declaration supplies the code from its country of dispatch, and the name is then
    // looked up, so the user may have to correct the origin.
    CountryField origin{gdfito.ctyorigincode, gdfito.ctyoriginname, "Zemlja podrijetla"};
    CodeAndName transport{"vrsta prij. sredstva", gdfito.brdtransmeancode, gdfito.brdtransmeanname, "opis"};
    TextField registration{gdfito.idtrmcrossbrd, {.caption = "registracija"}};
    EditField description{gdfito.goodsdesc, {.caption = "Opis robe", .lines = 4}};
    TextField marks{gdfito.packagesmarandnum, {.caption = "broj i oznake"}};
    TextField packageKind{gdfito.packageskind, {.caption = "vrsta", .format = "!"}};
    TextField packages{gdfito.packagesnum, {.caption = "broj koleta"}};
    TextField packagesOther{gdfito.packagesothref, {.caption = "ostalo"}};
    // The mask leaves seven places before the point and two after it, so the sample's 18000 fits
    // and 10000000 doesn't.
    TextField quantity{gdfito.goodsquantity, {.caption = "Količina", .mask = "9999999.99"}};
    // Free text beside the quantity, such as the sample's "kg"; nothing here checks it against a
    // list of units.
    TextField quantityDesc{gdfito.goodsquantitydesc, {.caption = ""}};
};

/// The editor of a phytosanitary request. After "NEW" it takes a transit declaration handed over as
/// {`type` "GD", `data`: its document object}, and marks it changed when it did, so that it can be saved at once.
class PhytosanitaryEditor : public EditorController {
public:
    PhytosanitaryEditor();

    // Returns the result of refreshing the form, not whether the hand-over was taken.
    bool importForm(const SourceRef& source, const Record& handOver) override;
};

} // namespace vestar
