#include "tour.h"

#include "framework/context/app.h"
#include "support/customs.h"
#include "transit/arrival/tables.h"

namespace vestar {

TEST_F(Tour, WalkingAMovementFromItsArrivalToItsRelease) {
    Customs customs{office};
    const Screen arrivals = office.open("Obavijesti o dolasku");

    // A lorry from Banja Luka at the office's authorised place, its MRN read off the accompanying document.
    const Screen arrival = arrivals.key("Ctrl+N").fill(
        {{gdarr.movrefnum, "26BA01010110004102"}, {gdarr.arrauthlocgoodscode, "HR-ACE-0417-01"}});
    // The office of presentation and the consignee are the office's own.
    EXPECT_EQ(arrival.text("prescustoffrefnum"), app().ou.declcustoffrefnum);
    EXPECT_EQ(arrival.text("desttradername"), app().company.naziv);
    visit(arrival.page("Osnovni podaci"), "dolazak-obavijest");
    arrival.key("Ctrl+S, Esc");
    EXPECT_FALSE(arrival.isOpen());
    EXPECT_EQ(arrivals.cell("MRN"), "26BA01010110004102");

    arrivals.key("Ctrl+G").key("Ctrl+F5");
    EXPECT_EQ(arrivals.within("gridg2bmsg").column("Vrsta"), QStringList({"CC007", "CC043"}));
    visit(arrivals, "dolazak-dozvola");

    // The remarks start from the permission's seals, lorry and two items.
    const Screen remarks = arrivals.key("Ctrl+Shift+F9");
    EXPECT_EQ(remarks.text("sealsid"), "BA204417;BA204418");
    EXPECT_EQ(remarks.text("idtrmdep"), remarks.text("declidtrmdep"));
    EXPECT_EQ(remarks.text("totalnumitems") + " " + remarks.text("decltotalnumitems"), "2 2");
    EXPECT_EQ(remarks.page("Imenovanja").within("items").rows(), 2);
    remarks.key("Alt+1, Ctrl+S");
    visit(remarks, "istovar-biljeske");
    remarks.key("Ctrl+G").key("Esc");
    EXPECT_FALSE(remarks.isOpen());

    arrivals.key("Ctrl+F5");
    EXPECT_EQ(arrivals.within("gridg2bmsg").column("Vrsta").last(), "CC025");
    visit(arrivals, "dolazak-pusteno");
}

} // namespace vestar
