#include "support/harbours.h"

#include "app/printing/tables.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"

#include <QFile>

namespace vestar {

const Harbours harbours;
const Berths berths;
const Crossings crossings;

HarbourFields::HarbourFields() : Container("fields") {
    berthGrid.setColumns({GridColumn::editable(berths.code), GridColumn::editable(berths.depth)});
    setContent(Column{Row{name, country}, berthGrid});
}

HarbourFormset::HarbourFormset() {
    attachModel(std::make_unique<Model>(
        session(), Sources{tableSource(harbours).orderBy({harbours.name}), itemSource(berths, harbours)}));
    setForms(new HarbourFields, {.caption = "Luke", .cobrasci = "LUKE;NEMA"});
}

bool HarbourFormset::openPrintData(const QString& idObr) {
    prepared << idObr;
    return true;
}

CrossingView::CrossingView() : Container("crossing") {
    setContent(Column{harbour});
}

namespace {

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
    registry.addForm("harbours", [](const Record& parameters) {
        const Component formset = makeController<HarbourFormset>();
        formset->parseParam(parameters);
        return formset;
    });
    registry.addForm("crossing", [](const Record&) { return makeController<CrossingForm>(); });
}

void addHarbours(const QString& reportFile) {
    for (const auto& [name, country, berth] :
         {std::tuple{"Rijeka", "HR", "R1"}, {"Koper", "SI", "K1"}, {"Split", "HR", "S1"}}) {
        const qint64 harbour = insertRow(db(), harbours, {{harbours.name, name}, {harbours.country, country}});
        const Value cguid =
            db().rows(Sql{"SELECT cguid FROM harbours WHERE uq_id = ?", {harbour}}).first().value("cguid");
        insertRow(db(), berths,
                  {{berths.code, berth}, {berths.depth, Decimal(9)}, {"pcguid", cguid}, {"puq_id", harbour}});
    }
    insertRow(db(), crossings, {});
    insertRow(db(), *db().schema().find("lookup"), {{"lookup_id", "HARBOURS"}, {"formsetname", "harbours"}});
    dbLookup().loadData();

    QFile file(reportFile);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Predložak luka nije moguće zapisati.");
    file.write("<report title=\"Luke\"><table><column label=\"Luka\">{name}</column>"
               "<column label=\"Država\" width=\"20\">{country}</column></table></report>");
    file.close();
    insertRow(db(), obrasci, {{obrasci.id_obr, "LUKE"}, {obrasci.naziv, "Popis luka"}, {obrasci.br_prim, Decimal(2)}});
    insertRow(db(), obl_obr,
              {{obl_obr.id_obr, "LUKE"},
               {obl_obr.id_obl, "ETALON1"},
               {obl_obr.tip, "GREPORT"},
               {obl_obr.rptfile, reportFile}});
}

} // namespace vestar
