/*
 * Provides the list, editor and data component of business units, and registers a unit as fiscal
 * premises. The list's command sends "FISKAL" to UnitList, which reads the chosen unit into a data
 * component of its own and passes the task on to UnitData. That one sends the report, marks the
 * unit as registered and saves it through UnitModel, after which the list reloads to show the
 * mark. The editor composes the full address from its parts, while the report takes the parts
 * themselves.
 */
#include "app/data/data_controller.h"
#include "app/editor/editor_view.h"
#include "app/list/browser_controller.h"
#include "framework/context/app.h"
#include "master/customs_offices/office_field.h"
#include "master/fiscal/fisko.h"
#include "master/office/administered_model.h"
#include "master/office/factories.h"
#include "master/office/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

// Only fills the message; sending it is left to the caller. The address is taken from its separate
// columns, so text typed into `adresa` alone does not reach the report.
void describePremises(const Record& unit, Fisko& fisko) {
    fisko.zaglavlje.datumVrijeme = now();
    fisko.racun.oib = app().company.oib;
    // The accounting code serves as the mark of the premises, not posl_id.
    fisko.racun.brRac.oznPosPr = unit[poslovnice.accntcode];
    fisko.racun.specNamj = setting("fiscal.produceroib");
    fisko.poslovniProstor = {.adresa = fiscal::Adresa{.ulica = unit[poslovnice.street],
                                                      .kucniBroj = unit[poslovnice.housenum],
                                                      .kucniBrojDodatak = unit[poslovnice.housenumsuff],
                                                      .brojPoste = unit[poslovnice.postbr],
                                                      .naselje = unit[poslovnice.mjesto],
                                                      .opcina = unit[poslovnice.opcina]},
                             .radnoVrijeme = unit[poslovnice.fisworktime],
                             .datumPocetkaPrimjene = unit[poslovnice.fisvalidfrom]};
}

const QString title = "Poslovnice";

struct UnitModel : AdministeredModel {
    UnitModel(DataSession& session, const Sources& sources)
        : AdministeredModel(session, sources, "mijenjati poslovnice", title) {}
};

struct UnitData : DataController {
    UnitData() {
        // The name must equal the one that UnitList passes to execTask().
        onTask("FISKAL", [this] { return doFiskal(); });
    }

    /// Registers the current unit as business premises, and tells the operator how that went.
    bool doFiskal() {
        // Refused before anything is sent, since the unit is marked as registered afterwards.
        if (!administratorMay("prijaviti poslovni prostor", title))
            return false;
        Cursor& unit = cursor(poslovnice);
        // The unit may have been deleted since the list was loaded.
        if (!unit.hasRow())
            throw Error("Poslovnica više ne postoji.");
        // Asked once and kept, so that the address and both messages speak of the same service.
        const bool test = usesFiscalTestService();
        if (test)
            notify("Fiskalni podaci se šalju na test server", 5s);

        // Made anew for each registration, so no error or refusal of an earlier one is left in it.
        Fisko fisko;
        fisko.setServerPath(fiscalServiceAddress(test));
        fisko.outXmlFile = "FIS_POS_PROS.XML";
        describePremises(unit.row(), fisko);
        fisko.sendXml(fisko.posProst());
        // A failed sending and a refusal by the service are told apart, and both leave before the
        // unit is marked.
        if (fisko.lastError())
            return false;
        if (!fisko.refusal().isEmpty())
            return fail("Porezna uprava nije prihvatila prijavu poslovnog prostora.\n" + fisko.refusal());

        // Comes after the service has accepted. A save that fails cannot take the registration
        // back, so its message says that the premises are registered and only the mark is missing.
        unit.set(poslovnice.fisreportdone, true);
        if (!model().dataSave())
            return fail("Poslovni prostor je prijavljen, ali oznaka o prijavi nije snimljena.\n" + model().lastError());
        notify(test ? "Poslovni prostor je prijavljen na test server." : "Poslovni prostor je prijavljen.", 5s);
        return true;
    }

    // Gives false, so that a step can report its failure and end the task in one statement.
    static bool fail(const QString& message) {
        tell(message, Question::Icon::Stop, "Prijava poslovnog prostora");
        return false;
    }
};

struct UnitList : BrowserController {
    UnitList() {
        onTask("FISKAL", [this] { return doFiskal(); });
    }

    // Works on the current row of the list and does nothing when there is none.
    bool doFiskal() {
        if (!cursor().hasRow())
            return false;
        grid().setFocus();
        // Found under the name that installOffice() registers. The component is separate from the
        // list's, so the unit is read again and the report does not rest on columns loaded
        // earlier.
        const Component unit = doCompFactory("data", "factory", "poslovnice");
        // The task runs only when the read succeeded, since it works on the row that the read
        // leaves in the cursor.
        const bool registered = unit->dataRead({}, getObjId()) && unit->execTask("FISKAL");
        // The reload stands first, so that it also happens after a failed registration; the other
        // way round, && would skip it.
        return reloadWithNotes() && registered;
    }
};

struct UnitView : EditorView {
    TextField address{poslovnice.adresa, {.caption = "Adresa:", .width = 60}};
    TextField street{poslovnice.street, {.width = 40}};
    TextField number{poslovnice.housenum, {.toolTip = "Kućni broj"}};
    TextField suffix{poslovnice.housenumsuff, {.toolTip = "Dodatak kućnom broju"}};
    CustomsOfficeField office{poslovnice.declcustoffrefnum, poslovnice.declcustoffname,
                              "Matična CI:", "Matični carinski ured"};

    UnitView() {
        // The three parts share one handler, so whichever of them triggers it, the whole address
        // is composed anew.
        for (TextField* part : {&street, &number, &suffix})
            part->updateRuledObjects = [this](const Record&) { composeAddress(); };
        office.fldName.setEditable(true);

        const auto& unit = poslovnice;
        setContent(Tabs{Page{"pgbasic", "Osnovni podaci",
                             Form{field(unit.posl_id, {.caption = "Šifra:"}), field(unit.naziv, {.caption = "Naziv:"}),
                                  Labelled{"Ulica:", street, "broj", number, "dodatak", suffix}, address,
                                  Labelled{"Mjesto:", field(unit.postbr, {.toolTip = "Poštanski broj", .width = 7}),
                                           field(unit.mjesto)},
                                  field(unit.tel1, {.caption = "Tel.:"}), field(unit.fax1, {.caption = "Fax.:"})}},
                        Page{"pgother", "Ostali podaci",
                             Form{office, field(unit.accntcode, {.caption = "Šifra u računovodstvu:"}),
                                  field(unit.fisworktime, {.caption = "Radno vrijeme:", .width = 60}),
                                  field(unit.fisvalidfrom, {.caption = "Prijavljen od:"})}}});
        // Other operators can open the form, but only to read it.
        setEditable(app().user.isAdmin);
    }

    // Replaces the whole address, including what was typed into it by hand. Street "Ilica", number
    // "12" and suffix "a" give "Ilica 12a": a blank follows the street, none the number.
    void composeAddress() {
        const auto part = [](const Field& field) { return field.value().text().trimmed(); };
        address.setValue(part(street) + ' ' + part(number) + part(suffix));
    }
};

} // namespace

UnitFactory::UnitFactory() : OfficeFactory(poslovnice, title) {
    // The viewer needs UnitList as its controller, because that is where the command's "FISKAL" is
    // handled; the data component gets UnitData for the same task.
    const auto& unit = poslovnice;
    viewer()
        .controlledBy<UnitList>()
        .columns({unit.posl_id, unit.naziv, GridColumn(unit.adresa).wide(26), unit.postbr, unit.mjesto, unit.accntcode,
                  unit.fisreportdone, unit.fisvalidfrom, unit.declcustoffrefnum, unit.declcustoffname, unit.tel1,
                  unit.fax1, unit.fisworktime, unit.street, unit.housenum, unit.housenumsuff, unit.opcina})
        .addCommands(
            {"|", Command::pictured("cmdfiskal", "send", "Prijavi poslovni prostor").titled("FIS").sending("FISKAL")});
    editor().modelledBy<UnitModel>().shownIn<UnitView>();
    data().modelledBy<UnitModel>().controlledBy<UnitData>();
}

} // namespace vestar
