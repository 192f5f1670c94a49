#include "app/printing/tables.h"
#include "controls/controls.h"
#include "controls/older/data_formset.h"
#include "controls/older/lookup_box.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/lookup/lookup_cache.h"
#include "support/office.h"
#include "support/test_printers.h"

#include <QFile>

namespace vestar {
namespace {

struct Ports : Table {
    Ports() : Table("ports") {}
    Text name{this, "name", 20, {.caption = "Luka"}};
    Text country{this, "country", 2, {.caption = "Država"}};
};
const Ports ports;

struct Berths : Table {
    Berths() : Table("berths") {}
    Text code{this, "code", 10, {.caption = "Vez", .uniqueIndex = true}};
    Number depth{this, "depth", 6, 2, {.caption = "Dubina"}};
};
const Berths berths;

struct Voyages : Table {
    Voyages() : Table("voyages") {}
    Text port{this, "port", 20};
};
const Voyages voyages;

struct PortFields : Container {
    TextField name{ports.name};
    TextField country{ports.country};
    Grid berthGrid{berths, {.name = "berthgrid", .rows = 3}};
    PortFields() : Container("fields") {
        berthGrid.setColumns({GridColumn::editable(berths.code), GridColumn::editable(berths.depth)});
        setContent(Column{Row{name, country}, berthGrid});
    }
};

/// The least formset: ports, each with its berths, which are added, stored and deleted with it.
struct PortsFormset : DataFormset {
    PortsFormset() {
        attachModel(std::make_unique<Model>(
            session(), Sources{tableSource(ports).orderBy({ports.name}), itemSource(berths, ports)}));
        setForms(new PortFields, {.caption = "Luke", .cobrasci = "LUKE;NEMA"});
    }
    QStringList prepared;
    bool openPrintData(const QString& idObr) override { return prepared << idObr, true; }
};

/// A voyage whose port is chosen from the formset.
struct VoyageView : Container {
    LookupBox port{voyages.port, {.comment = "LOOKUP_ID='PORTS'\nLOOKUP_RETFLD='name'"}};
    VoyageView() : Container("voyage") { setContent(Column{port}); }
};
struct VoyageForm : FormController {
    VoyageForm() {
        attachModel(std::make_unique<Model>(session(), Sources{tableSource(voyages)}));
        setView(new VoyageView);
        dataReload();
        bindControls();
    }
};

void installPorts(Registry& registry) {
    registry.addTables({&ports, &berths, &voyages});
    registry.addForm("portsformset", [](const Record& parameters) {
        const Component formset = makeController<PortsFormset>();
        formset->parseParam(parameters);
        return formset;
    });
    registry.addForm("voyage", [](const Record&) { return makeController<VoyageForm>(); });
}

struct DataFormsets : testing::Test {
    Office office{{.module = installPorts}};
    TestPrinters printers;

    DataFormsets() {
        for (const auto& [name, country, berth] :
             {std::tuple{"Rijeka", "HR", "R1"}, {"Koper", "SI", "K1"}, {"Split", "HR", "S1"}}) {
            const qint64 port = insertRow(db(), ports, {{ports.name, name}, {ports.country, country}});
            const Record stored = db().rows(Sql{"SELECT cguid FROM ports WHERE uq_id = ?", {port}}).first();
            insertRow(db(), berths,
                      {{berths.code, berth},
                       {berths.depth, Decimal(9)},
                       {"pcguid", stored.value("cguid")},
                       {"puq_id", port}});
        }
    }

    Screen open() {
        withDialogs([] { doForm("portsformset"); });
        return office.front();
    }
    static QStringList stored(const char* statement) {
        QStringList rows;
        for (const Record& row : db().rows(Sql(statement)))
            rows << row.values().front().text();
        return rows;
    }
};

TEST_F(DataFormsets, NewPortIsStoredWithItsBerthOrNotAtAll) {
    auto screen = open();
    auto& formset = dynamic_cast<PortsFormset&>(*screen.control<Container>("formset").controller());
    EXPECT_EQ(screen.cell("Luka"), "Koper");
    screen.key("Ctrl+N");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_FALSE(formset.browseForm().isVisible());
    screen.fill("name", "Pula").fill("country", "HR");
    Cursor& berthRows = formset.cursor(berths);
    ASSERT_EQ(berthRows.count(), 1);
    berthRows.set(berths.code, "R1"); // Rijeka's: the database refuses a second

    expectLoggedError("UNIQUE constraint failed: berths.code");
    script().expectMessage("");
    screen.key("Ctrl+W");
    EXPECT_TRUE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Append);
    EXPECT_EQ(stored("SELECT name FROM ports ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    berthRows.set(berths.code, "P1");
    screen.key("Ctrl+W");
    EXPECT_FALSE(formset.inDataEntry());
    EXPECT_EQ(formset.dataManMode(), DataManMode::Browse);
    EXPECT_EQ(stored("SELECT p.name || ' ' || b.code FROM berths b JOIN ports p ON p.uq_id = b.puq_id WHERE b.code = "
                     "'P1'"),
              QStringList("Pula P1"));
}

TEST_F(DataFormsets, DeleteAsksAndTakesTheBerthsOrNothing) {
    auto screen = open();
    auto& formset = dynamic_cast<PortsFormset&>(*screen.control<Container>("formset").controller());
    screen.select("Luka", "Rijeka");
    script().answer("Želite obrisati podatak ?", "Ne");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "R1", "S1"}));

    db().execute(Sql("CREATE TRIGGER keep BEFORE DELETE ON berths BEGIN SELECT RAISE(ABORT, 'vez je zauzet'); END"));
    script().answer("Želite obrisati podatak ?", "Da");
    expectLoggedError("vez je zauzet");
    script().expectMessage("");
    screen.key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM ports ORDER BY name"), QStringList({"Koper", "Rijeka", "Split"}));

    db().execute(Sql("DROP TRIGGER keep"));
    script().answer("Želite obrisati podatak ?", "Da");
    screen.select("Luka", "Rijeka").key("Ctrl+B");
    EXPECT_EQ(stored("SELECT name FROM ports ORDER BY name"), QStringList({"Koper", "Split"}));
    EXPECT_EQ(stored("SELECT code FROM berths ORDER BY code"), QStringList({"K1", "S1"}));
    EXPECT_EQ(formset.cursor()[ports.name], "Split");
}

TEST_F(DataFormsets, LookupFindsAsTypedAndHandsTheRowBackWithEnter) {
    insertRow(db(), *db().schema().find("lookup"), {{"lookup_id", "PORTS"}, {"formsetname", "portsformset"}});
    dbLookup().loadData();
    insertRow(db(), voyages, {});
    withDialogs([] { doForm("voyage"); });
    auto voyage = office.front();
    auto list = voyage.focus("port").key("F5");
    auto& formset = dynamic_cast<PortsFormset&>(*list.control<Container>("formset").controller());
    auto search = list.focus("browsegrid").key("F7");
    EXPECT_EQ(search.caption(), "Traženje");
    search.type("Sp");
    EXPECT_EQ(formset.cursor()[ports.name], "Split");
    search.key("Return");
    EXPECT_FALSE(formset.execTask("FINDDATA", SearchParam::byField("name", "Zadar").toRecord()));
    list.focus("browsegrid").key("Return");
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(voyage.text("port"), "");

    formset.execTask("FINDDATA", SearchParam::byField("name", "Split").toRecord());
    list.focus("browsegrid").key("Return");
    EXPECT_EQ(voyage.text("port"), "Split");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(DataFormsets, PrintFormListsTheTemplatesAndPrintsOnTheWorkstationsPrinter) {
    const QString report = QDir::current().filePath("luke.xml");
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<report title=\"Luke\"><table><column label=\"Luka\">{name}</column></table></report>");
    file.close();
    insertRow(db(), obrasci, {{obrasci.id_obr, "LUKE"}, {obrasci.naziv, "Popis luka"}, {obrasci.br_prim, Decimal(2)}});
    insertRow(
        db(), obl_obr,
        {{obl_obr.id_obr, "LUKE"}, {obl_obr.id_obl, "ETALON1"}, {obl_obr.tip, "GREPORT"}, {obl_obr.rptfile, report}});
    app().machineId = "RADNA1";

    auto screen = open();
    auto& formset = dynamic_cast<PortsFormset&>(*screen.control<Container>("formset").controller());
    auto print = screen.key("F2");
    EXPECT_EQ(print.rows(), 1);
    EXPECT_EQ(print.cell("Naziv"), "Popis luka");
    EXPECT_FALSE(formset.execTask("NEW"));
    print.press("Ispis");
    EXPECT_TRUE(printers.jobs.isEmpty());
    EXPECT_EQ(stored("SELECT owner_id || owner_type || id_obr FROM prn_path"), QStringList("RADNA1MLUKE"));
    EXPECT_EQ(formset.prepared, QStringList("LUKE"));

    screen.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 2); // two copies
    EXPECT_EQ(printers.jobs[0].printer, "Ured");
    EXPECT_THAT(printers.jobs[0].text(), Holds("Rijeka"));
    EXPECT_TRUE(formset.execTask("NEW"));
}

} // namespace
} // namespace vestar
