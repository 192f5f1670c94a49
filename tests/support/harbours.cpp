/*
 * Provides harbours, berths and crossings as a small module, with forms built on the older formset
 * classes and rows to show in them. installHarbours() makes the tables and forms known to a
 * registry; addHarbours() fills the tables, which must exist in the database by then. The formsets
 * share the table constants and mostly the same view, and differ in their base class and in what
 * they record for a test.
 */
#include "support/harbours.h"

#include "app/printing/tables.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"

#include <QFile>

namespace vestar {

// The extern declarations in the header give these constants external linkage, so fields, sources
// and the registry refer to the same objects.
const Harbours harbours;
const Berths berths;
const Crossings crossings;

HarbourFields::HarbourFields() : Container("fields") {
    berthGrid.setColumns({GridColumn::editable(berths.code), GridColumn::editable(berths.depth)});
    setContent(Column{Row{name, country}, berthGrid});
}

// Sorted by name, the sample rows come as Koper, Rijeka, Split, although addHarbours() inserts
// Rijeka first.
HarbourFormset::HarbourFormset() {
    attachModel(std::make_unique<Model>(
        session(), Sources{tableSource(harbours).orderBy({harbours.name}), itemSource(berths, harbours)}));
    setForms(new HarbourFields, {.caption = "Luke", .cobrasci = "LUKE;NEMA"});
}

HarbourLookup::HarbourLookup() {
    attachModel(std::make_unique<Model>(
        session(), Sources{tableSource(harbours).orderBy({harbours.name}), itemSource(berths, harbours)}));
    setForms(new HarbourFields, {.caption = "Luke"});
}

HarbourPrintFormset::HarbourPrintFormset() {
    attachModel(std::make_unique<Model>(
        session(), Sources{tableSource(harbours).orderBy({harbours.name}), itemSource(berths, harbours)}));
    setForms(new HarbourFields, {.caption = "Luke"});
}

namespace {

struct HarbourCard : Container {
    TextField name{harbours.name};
    TextField country{harbours.country};
    HarbourCard() : Container("card") { setContent(Form{name, country}); }
};

} // namespace

// Attaches no model of its own, unlike the formsets above, and gives a list and a card as two
// separate forms.
HarbourMemory::HarbourMemory() {
    setForms(new OlderGrid(harbours), new HarbourCard);
}

// The call is noted before the throw, so `heard` also shows a save that failed here.
bool HarbourMemory::beforeSave(const SourceRef& list) {
    heard << "beforeSave " + list.alias;
    if (failBeforeSave)
        throw Error("Provjera nije uspjela.");
    return true;
}

void HarbourMemory::afterSave(const SourceRef& list, bool succeeded) {
    heard << QString(succeeded ? "afterSave " : "afterFailSave ") + list.alias;
}

// Only notes the template and agrees; no print data is prepared.
bool HarbourFormset::openPrintData(const QString& idObr) {
    prepared << idObr;
    return true;
}

CrossingView::CrossingView() : Container("crossing") {
    setContent(Column{harbour});
}

namespace {

// Each opening builds a new formset, and the parameters are parsed once its constructor is done.
template <class Formset>
void addFormset(Registry& registry, const char* name) {
    registry.addForm(name, [](const Record& parameters) {
        const Component formset = makeController<Formset>();
        formset->parseParam(parameters);
        return formset;
    });
}

// The model and the view must both be there before the data is loaded and the controls are bound
// to it.
struct CrossingForm : FormController {
    CrossingForm() {
        attachModel(std::make_unique<Model>(session(), Sources{tableSource(crossings)}));
        setView(new CrossingView);
        setCaption("Prijelaz");
        dataReload();
        bindControls();
    }
};

} // namespace

void installHarbours(Registry& registry) {
    registry.addTables({&harbours, &berths, &crossings});
    addFormset<HarbourFormset>(registry, "harbours");
    addFormset<HarbourLookup>(registry, "harbourlookup");
    addFormset<HarbourPrintFormset>(registry, "harbourprint");
    addFormset<HarbourMemory>(registry, "harbourmemory");
    registry.addForm("crossing", [](const Record&) { return makeController<CrossingForm>(); });
}

void addHarbours(const QString& reportFile) {
    for (const auto& [name, country, berth] :
         {std::tuple{"Rijeka", "HR", "R1"}, {"Koper", "SI", "K1"}, {"Split", "HR", "S1"}}) {
        const qint64 harbour = insertRow(db(), harbours, {{harbours.name, name}, {harbours.country, country}});
        // A berth carries both the id and the cguid of its harbour. The insert gives back only the
        // id, so the cguid is read from the stored row.
        const Value cguid =
            db().rows(Sql{"SELECT cguid FROM harbours WHERE uq_id = ?", {harbour}}).first().value("cguid");
        insertRow(db(), berths,
                  {{berths.code, berth}, {berths.depth, Decimal(9)}, {"pcguid", cguid}, {"puq_id", harbour}});
    }
    // The harbour is left unset, for a test to look up.
    insertRow(db(), crossings, {});
    // The formset name must be the one under which installHarbours() registers the look-up form.
    insertRow(db(), *db().schema().find("lookup"), {{"lookup_id", "HARBOURS"}, {"formsetname", "harbourlookup"}});
    // Look-ups are answered from a cache, which has to be loaded again to know the new row.
    dbLookup().loadData();

    QFile file(reportFile);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Predložak luka nije moguće zapisati.");
    file.write("<report title=\"Luke\"><table><column label=\"Luka\">{name}</column>"
               "<column label=\"Država\" width=\"20\">{country}</column></table></report>");
    file.close();
    // The two rows belong together by the id "LUKE": the first describes the form, the second
    // leads to its report file. "NEMA" gets neither.
    insertRow(db(), obrasci, {{obrasci.id_obr, "LUKE"}, {obrasci.naziv, "Popis luka"}, {obrasci.br_prim, Decimal(2)}});
    insertRow(db(), obl_obr,
              {{obl_obr.id_obr, "LUKE"},
               {obl_obr.id_obl, "ETALON1"},
               {obl_obr.tip, "GREPORT"},
               {obl_obr.rptfile, reportFile}});
}

} // namespace vestar
