#pragma once

#include "app/editor/document_controller.h"
#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "master/partners/trader_block.h"
#include "shipments/contracts/tables.h"

namespace vestar {

/// One contracted service.
struct ContractServiceForm : Container {
    ContractServiceForm();

    TextField description{ugo_sta.tekst};
};

/// A contract's header, and its services on the page "Usluge".
struct ContractView : EditorView {
    ContractView();

    TextField mark{ugo_zagl.ozn_ugo};
    TextField date{ugo_zagl.datum_ugo};
    PartnerIdField customer{ugo_zagl.id_kupca, "Kupac:"};
    TextField currency{ugo_zagl.cid_val, {.mask = "XXX", .format = "!"}};
    TextField validFrom{ugo_zagl.vrijedi_od};
    TextField validTo{ugo_zagl.vrijedi_do};
    TextField kgPerCubicMetre{ugo_zagl.volkg};
    TextField kgPerLoadingMetre{ugo_zagl.lademKg};
    TextField countries{ugo_zagl.cdrzlist};
    EditField note{ugo_zagl.napomena, {.lines = 4}};

    ContractServiceForm service;
    ItemFrame services{ugo_sta, {.name = "services"}};
    PageFrame pages;
};

/// The editor of a contract: the customer's choice writes its party text, the currency's its numeric code and mark.
class ContractEditor : public DocumentController {
protected:
    void processNote(Note& note) override;
};

} // namespace vestar
