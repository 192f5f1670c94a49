#include "shipments/contracts/editor.h"

#include "data/texts/party_text.h"

namespace vestar {

ContractServiceForm::ContractServiceForm() : Container("service") {
    setContent(Form{description});
}

ContractView::ContractView() {
    services.setPages({ugo_sta.tekst}, service);
    const Item header =
        Column{Form{mark, date, customer, currency, Labelled{validFrom.caption(), validFrom, "do", validTo},
                    Labelled{"1 m3=", kgPerCubicMetre, "kg"}, Labelled{"1 Lm=", kgPerLoadingMetre, "kg"}, countries},
               note};
    pages.addPages({Page{"pghead", "Osnovni podaci", header}, Page{"pgitem", "Usluge", services}});
    setContent(pages);
}

void ContractEditor::processNote(Note& note) {
    if (note.kind != Note::UpdateRuledObjects)
        return;
    const ContractView& view = viewAs<ContractView>();
    Cursor& contract = cursor(ugo_zagl);
    const Record& row = note.data;
    if (note.sender == &view.customer) {
        // A customer emptied or not found leaves no text behind.
        contract.set(ugo_zagl.tx_kupca.name, row.isEmpty() ? QString() : objectToNad(row));
    } else if (note.sender == &view.currency) {
        // An emptied currency takes its code and mark along; a chosen one without them leaves them as they were.
        if (row.isEmpty()) {
            contract.set(ugo_zagl.nid_val.name, QString());
            contract.set(ugo_zagl.kid_val.name, QString());
        }
        if (row.has("sifra"))
            contract.set(ugo_zagl.nid_val.name, row.at("sifra"));
        if (row.has("kozn"))
            contract.set(ugo_zagl.kid_val.name, row.at("kozn"));
    }
}

} // namespace vestar
