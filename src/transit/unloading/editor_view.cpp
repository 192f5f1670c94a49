/*
 * Lays out the window of the unloading editor. The fields are bound to their columns as members,
 * and the constructors only place them in rows and pages. The same group class shows both sides of
 * the consignment, told apart by its Side.
 */
#include "transit/unloading/editor_view.h"

namespace vestar {

ConsignmentGroup::ConsignmentGroup(Side side, const UnloadedConsignment& columns)
    : Group(headingOf(side), side == Side::Found ? "found" : "declared"),
      vehicle(columns.idtrmdep, columns.nattrmdep, ctl::trmDep), itemCount(columns.totalnumitems, ctl::totalNumItems),
      grossMass(columns.totalgrossmass, ctl::totalGrossMass) {
    setContent(Form{vehicle, itemCount, grossMass});
}

UnloadingView::UnloadingView() {
    setContent(Tabs{Page{"pghead", "Osnovni podaci", Row{Labelled{"Stanje pošiljke", status}, mrn, office},
                         Row{remarks, Column{trader, seals}}, Row{found, declared}, Stretch{}},
                    Page{"pgitem", "Imenovanja", items}});
}

} // namespace vestar
