#include "tour.h"

#include "support/customs.h"
#include "transit/arrival/tables.h"

namespace vestar {

TEST_F(Tour, WalkingAMovementFromItsArrivalToItsRelease) {
    Customs customs{office};
    const Screen arrivals = office.open("Obavijesti o dolasku");

    // A lorry from Banja Luka at the office's authorised place, its MRN read off the accompanying document.
    const Screen arrival = arrivals.press("cmdnew").fill(
        {{gdarr.movrefnum, "26BA01010110004102"}, {gdarr.arrauthlocgoodscode, "HR-ACE-0417-01"}});
    visit(arrival.page("Osnovni podaci"), "dolazak-obavijest");
    arrival.press("cmdsave").close();

    arrivals.press("cmdexpg2b_ie007").press("cmdreloadg2b");
    visit(arrivals, "dolazak-dozvola");

    const Screen remarks = arrivals.press("cmdnew044");
    remarks.press("cmdsave");
    visit(remarks, "istovar-biljeske");
    remarks.press("-> G2B").close();

    arrivals.press("cmdreloadg2b");
    EXPECT_EQ(arrivals.within("gridg2bmsg").column("Vrsta").last(), "CC025");
    visit(arrivals, "dolazak-pusteno");
}

} // namespace vestar
