/*
 * Arranges the phytosanitary request's form and controls how a new request is filled from a
 * handed-over declaration. The view does layout alone; the controller checks the hand-over and
 * leaves the copying to PhytosanitaryModel.
 */
#include "inspection/phytosanitary/editor.h"

#include "inspection/phytosanitary/model.h"

namespace vestar {

PhytosanitaryView::PhytosanitaryView() {
    // The origin field is declared with a caption only, so its tooltip is set on the inner
    // control.
    origin.fldValue.setToolTip("Obavezan podatak - zemlja podrijetla");
    setScrollingContent(Column{
        Row{Form{number, date, place}, Form{lrn, certificate, unit, procedure}},
        Row{Column{principal, Form{declarant, phone, fax}}, Column{consignor, consignee}},
        Box{"Vrsta i oznaka prijevoznog sredstva", Form{transport, registration}},
        Form{origin},
        description,
        Box{"Pakiranja", Form{marks, Row{packageKind, packages}, packagesOther}},
        Labelled{"Količina", quantity, quantityDesc},
    });
}

PhytosanitaryEditor::PhytosanitaryEditor() {
    // A request is started from a declaration or from the list, never from another request.
    onKey(Qt::CTRL | Qt::Key_N, [] {});
}

bool PhytosanitaryEditor::importForm(const SourceRef&, const Record& handOver) {
    // The type is tested first, so "data" is read only from a "GD" hand-over. Any other type
    // leaves the request as it was, but the form is still refreshed and that result returned.
    if (handOver.value("type") == "GD" &&
        modelAs<PhytosanitaryModel>().takeTransitDeclaration(handOver.at("data").record()))
        setUpdatedStatus(true, this);
    return refreshForm();
}

} // namespace vestar
