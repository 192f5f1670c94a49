/*
 * Arranges the controls of the arrival editor on two pages, one for the basic data and one for
 * what happened on the way. The controls are members, already constructed and bound when the
 * constructor body runs.
 */
#include "transit/arrival/editor_view.h"

namespace vestar {

ArrivalView::ArrivalView() {
    events.setColumns({GridColumn::editable(gdarrare.arectycode).masked("XX", "!").pixelsWide(26),
                       GridColumn::editable(gdarrare.areplace).pixelsWide(257)});

    const Form arrival{mrn, date, place, office, subPlace, agreedPlaceCode, agreedPlace, authorisedPlace, simplified};
    setContent(Tabs{Page{"pgosnovno", "Osnovni podaci", Row{Column{arrival, trader}, Stretch{}}, Stretch{}},
                    Page{"pginctrsh", "Događaji na putu",
                         Row{Column{events, alreadyInNcts, incident}, Column{seals, transhipment, containers}}}});
}

} // namespace vestar
