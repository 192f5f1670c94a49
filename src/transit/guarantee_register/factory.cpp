/*
 * Sets up two modules over the one table `kontroln`: one fills the register for a period, the
 * other refreshes statuses for a period. Both derive from RegisterFactory, whose constructor plans
 * the common list and editor before the derived one adds its own job. A job consists of a
 * parameter view and a PeriodJob with a function that handles a single day.
 * installGuaranteeRegister() makes the table, both modules and the sample maker known to the
 * registry.
 */
#include "transit/guarantee_register/factory.h"

#include "app/screens.h"
#include "transit/guarantee_register/fill.h"
#include "transit/guarantee_register/period_job.h"
#include "transit/guarantee_register/samples.h"
#include "transit/guarantee_register/statuses.h"
#include "transit/guarantee_register/tables.h"
#include "transit/reports/factory.h"

namespace vestar {
namespace {

// Each task name goes both to the view that starts the job and to the PeriodJob that describes it.
// The two must agree, so they share the constant.
constexpr char fillTask[] = "CONC";
constexpr char statusTask[] = "UPDG2BSTAT";
constexpr char periodCaption[] = "period izrade dokumenata";

Item registerForm() {
    const auto captioned = [](const DeclaredColumn& column, const char* caption) {
        return field(column, {.caption = caption});
    };
    return Form{captioned(kontroln.locrefnum, "LRN/FRN:"),
                captioned(kontroln.movrefnum, "MRN:"),
                Labelled{"Otpremna CI:", field(kontroln.depcustoffrefnum), field(kontroln.depcustoffname)},
                Labelled{"Odredišna CI:", field(kontroln.destcustoffrefnum), field(kontroln.destcustoffname)},
                captioned(kontroln.guarefnum, "Jamstvo (GRN):"),
                captioned(kontroln.goodsvalue, "Vrijednost robe (Kn):"),
                captioned(kontroln.guaamtconc, "Iznos mogućeg duga (Kn):"),
                captioned(kontroln.grossmass, "Bruto težina (kg):"),
                captioned(kontroln.decldate, "Datum otpreme:"),
                captioned(kontroln.reldate, "Datum razduženja:"),
                captioned(kontroln.typeofdecl, "Vrsta deklaracije:")};
}

/// The list, the editor and the data component, which both modules have.
struct RegisterFactory : StandardFactory {
    RegisterFactory() : StandardFactory(kontroln, "Kontrolnik izdanih provoznih jamstava") {
        // Entries of the same date are ordered by their reference, also descending. The document
        // and the list use the same keys, so that they agree on the order.
        const OrderKeys newestFirst{descending(kontroln.decldate), descending(kontroln.locrefnum)};
        setDocument({tableSource(kontroln).orderBy(newestFirst).keyOnly()});
        // The list stops at 300 rows, and with this order it is the oldest entries that are left
        // out.
        viewer().from({tableSource(kontroln).orderBy(newestFirst).limit(300)});
        editor().showing(registerForm);
    }
};

struct FillView : ParameterView {
    FillView() { setJobFields(Form{period(periodCaption)}, fillTask); }
};

struct GuaranteeRegisterFactory : RegisterFactory {
    GuaranteeRegisterFactory() {
        // The function ignores the parameters, since the period is all that this job asks for; the
        // day comes as its own argument.
        const PeriodJob fill{fillTask, "Popunjavanje kontrolnika",
                             "Kontrolnik nije potpun. Broj jamstava koja nisu upisana: %1.",
                             [](QDate day, const Record&) { return fillRegister(day); }};
        plan("kontfill").controlledBy<PeriodJobController>(fill).shownIn<FillView>().titled(fill.activity);
        addSpecifications(*this, {"specgua"});
    }
};

// Describes the one parameter that the status job has besides its period. The check box in
// StatusView is made from this column and refreshDay() reads the answer by it, so both have to use
// this same object.
struct StatusParameters : Layout {
    StatusParameters() : Layout("statusparameters") {}
    Logical nostat{this, "nostat"};
} const statusParameters;

struct StatusView : ParameterView {
    CheckField blankOnly{ColumnSpec(statusParameters.nostat), {.caption = "Samo predmeti bez statusa"}};

    StatusView() {
        // Ticked at the start, so unless the operator clears it only entries without a status are
        // refreshed.
        blankOnly.assign(true);
        setJobFields(Form{period(periodCaption), blankOnly}, statusTask);
    }
};

int refreshDay(QDate day, const Record& parameters) {
    // A ticked box gives StatusScope::Blank, a cleared one StatusScope::All.
    return refreshStatuses(day, parameters[statusParameters.nostat] ? StatusScope::Blank : StatusScope::All);
}

struct StatusFactory : RegisterFactory {
    StatusFactory() {
        const PeriodJob refresh{statusTask, "Ažuriranje statusa", "Broj prijava kojima status nije ažuriran: %1.",
                                refreshDay};
        plan("g2bstatfill")
            .controlledBy<PeriodJobController>(refresh)
            .shownIn<StatusView>()
            .titled("Popunjavanje statusa  prijava");
    }
};

} // namespace

void installGuaranteeRegister(Registry& registry) {
    // Registered once here, although both factories below work on it.
    registry.addTables({&kontroln});
    registry.addFactory<GuaranteeRegisterFactory>("kontroln");
    registry.addFactory<StatusFactory>("g2bstatus");
    registry.addSampleMaker(addSampleCharges);
}

} // namespace vestar
