/*
 * Follows guarantees from the register's list and editor down to the stored rows, above all who
 * may change, rename or delete one that has a threshold in authamt. The rule is tried through the
 * windows and again through data components without a window. Operator "1" acts as administrator
 * and "2" does not; a test sets operatorId, restarts the office and opens the register again.
 * GuaranteeRights and GuaranteeHolders run on the engines that BothEngines supplies and create
 * their own Office and rows.
 */
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/controller/form_controller.h"
#include "framework/procedures/data_access.h"
#include "guarantees/declaration_module.h"
#include "guarantees/register/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "support/both_engines.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace vestar {
namespace {

using testing::ElementsAre;

using GuaranteeRegister = DeclarationOffice;

TEST_F(GuaranteeRegister, KeepsAGuaranteeWithItsHolderAndCountries) {
    // The owner's fields expected below derive from this partner: the tax number is sif_drza2
    // followed by oib, "HR19960308249", and not the eori; the id is skr_naziv.
    insertRow(db(), imenik,
              {{imenik.naziv, "Bura d.o.o."},
               {imenik.skr_naziv, "BURA"},
               {imenik.oib, "19960308249"},
               {imenik.eori, "HR777"},
               {imenik.sif_drza2, "HR"}});
    auto list = office.open("Garancije");
    auto editor = list.press("cmdnew");
    editor.fill({{"refnum", "26HR0010000000011"}, {"acccode", "a1B2"}, {"refamt", "150000,50"}, {"refamtcurr", "eur"}});
    EXPECT_EQ(editor.control<QLineEdit>("acccode").echoMode(), QLineEdit::Password);
    editor.type("ownername", "bu").key("F5").key("Return");
    // Row 1 stays blank on purpose: two rows are stored, and on reopening they stand together at
    // the top.
    editor.within("ctlnotvaloth").select(0).fillCell("Šifra", "tr").select(2).fillCell("Šifra", "IS");
    editor.press("cmdsave").close();

    const Record stored = dbGetDataByFieldValue("gua", gua.refnum, "26HR0010000000011");
    // The code is hidden on screen but stored as typed, mixed case included, while the currency
    // "eur" becomes "EUR".
    EXPECT_EQ(stored[gua.acccode], "a1B2");
    EXPECT_EQ(stored[gua.refamt], 150000.5_d);
    EXPECT_EQ(stored[gua.refamtcurr], "EUR");
    EXPECT_EQ(stored[gua.owner.tin], "HR19960308249");
    EXPECT_EQ(stored[gua.owner.id], "BURA");
    EXPECT_EQ(rowsFromXml(stored[gua.notvaloth], guanotvaloth).size(), 2);

    auto countries = list.select("GRN", "26HR0010000000011").press("cmdedit").within("ctlnotvaloth");
    // Two countries are stored; the other eight rows are blank ones that the grid shows for entry.
    EXPECT_EQ(countries.rows(), 10);
    EXPECT_THAT(countries.column("Naziv").first(3), ElementsAre("Turska", "Island", ""));
}

TEST_F(GuaranteeRegister, OnlyAnAdministratorSetsTheThreshold) {
    EXPECT_TRUE(office.open("Garancije").press("cmdedit").enabled("Autorizacijski prag"));
    office.options.operatorId = "2";
    office.restart();
    EXPECT_FALSE(office.open("Garancije").press("cmdedit").enabled("Autorizacijski prag"));

    // Nor does a component without a window let another operator change it.
    EXPECT_TRUE(dbPutObjByFieldValue("gua", gua.refnum, "KUNA", {{gua.opis, "Novi opis"}}).saved);
    // The expected message is announced before the call that raises it. The change of the
    // description above went through, so the rule guards the threshold and not the whole record.
    script().expectMessage("Samo administrator može promijeniti autorizacijski prag");
    EXPECT_FALSE(dbPutObjByFieldValue("gua", gua.refnum, "KUNA", {{gua.authamt, 5000}}).saved);
    const Record stored = dbGetDataByFieldValue("gua", gua.refnum, "KUNA");
    EXPECT_EQ(stored[gua.authamt], 0);
    EXPECT_EQ(stored[gua.opis], "Novi opis");
}

// Or a guarantee entered again under the same number would ask no declaration for an authorisation code.
TEST_F(GuaranteeRegister, OnlyAnAdministratorDeletesAGuaranteeThatHasAThreshold) {
    // Written straight to the table, past the rule under test. EURO keeps no threshold and serves
    // as the guarantee that operator "2" may delete.
    updateRows(db(), gua, {{gua.authamt, 5000}}, isIn(gua.refnum, {"KUNA", "DRUGI"}));
    office.options.operatorId = "2";
    office.restart();
    auto list = office.open("Garancije");
    // The question is answered with yes and the deletion is refused after that, so both the answer
    // and the message have to be prepared.
    script().answer("obrisati", "Da");
    script().expectMessage("Samo administrator može promijeniti autorizacijski prag.");
    list.select("GRN", "KUNA").press("cmddelete");
    script().answer("obrisati", "Da");
    list.select("GRN", "EURO").press("cmddelete");
    EXPECT_THAT(list.column("GRN"), ElementsAre("DRUGI", "KUNA"));

    // Nor through a component without a window.
    const Record drugi = dbGetDataByFieldValue("gua", gua.refnum, "DRUGI");
    const Component data = doCompFactory("data", "factory", "gua");
    EXPECT_FALSE(data->execTask("DELETE", {{gua.uq_id.name, drugi[gua.uq_id]}}));
    EXPECT_EQ(dbGetDataByFieldValue("gua", gua.refnum, "DRUGI")[gua.authamt], 5000);

    office.options.operatorId = "1";
    office.restart();
    script().answer("obrisati", "Da");
    office.open("Garancije").select("GRN", "KUNA").press("cmddelete");
    // EURO went first and KUNA now, which leaves DRUGI.
    EXPECT_EQ(select(gua).count(db()), 1);
}

using GuaranteeRights = BothEngines;
ON_BOTH_ENGINES(GuaranteeRights);

// Or the guarantee renamed and a new one under its number would ask no declaration for an authorisation code.
TEST_P(GuaranteeRights, OnlyAnAdministratorRenamesAGuaranteeThatHasAThreshold) {
    Office office{{.location = location()}};
    insertRow(db(), gua, {{gua.refnum, "KUNA"}, {gua.authamt, 5000}});
    insertRow(db(), gua, {{gua.refnum, "EURO"}});
    insertRow(db(), gua, {{gua.refnum, "DRUGI"}});
    office.options.operatorId = "2";
    office.restart();
    const QString refused = "Samo administrator može promijeniti GRN garancije koja ima autorizacijski prag.";
    auto list = office.open("Garancije");
    // The refused save leaves the new number in the form; cmdrevert discards it before the editor
    // closes.
    script().expectMessage(refused);
    list.select("GRN", "KUNA")
        .press("cmdedit")
        .fill("refnum", "KUNA-STARA")
        .press("cmdsave")
        .press("cmdrevert")
        .close();
    // A second guarantee may take the number KUNA. The lookup after it must still find the one
    // with the threshold of 5000.
    list.press("cmdnew").fill("refnum", "KUNA").press("cmdsave").close();
    EXPECT_EQ(dbGetDataByFieldValue("gua", gua.refnum, "KUNA")[gua.authamt], 5000);

    // A threshold that an administrator sets while the form is open is not renamed unseen either.
    auto euro = list.select("GRN", "EURO").press("cmdedit");
    // The open form read EURO while it had no threshold. The save has to go by the stored row, or
    // the 7000 set meanwhile would be missed.
    updateRows(db(), gua, {{gua.authamt, 7000}}, equals(gua.refnum, "EURO"));
    script().expectMessage(refused);
    euro.fill("refnum", "EURO-STARA").press("cmdsave").press("cmdrevert").close();
    EXPECT_EQ(dbGetDataByFieldValue("gua", gua.refnum, "EURO")[gua.authamt], 7000);

    // Nor through a component without a window; one without a threshold is renamed.
    EXPECT_FALSE(dbPutObjByFieldValue("gua", gua.refnum, "EURO", {{gua.refnum, "EURO-STARA"}}).saved);
    EXPECT_TRUE(dbPutObjByFieldValue("gua", gua.refnum, "DRUGI", {{gua.refnum, "TRECI"}}).saved);

    office.options.operatorId = "1";
    office.restart();
    auto byAdministrator = office.open("Garancije");
    byAdministrator.select("GRN", "EURO").press("cmdedit").fill("refnum", "EURO-STARA").press("cmdsave").close();
    EXPECT_EQ(dbGetDataByFieldValue("gua", gua.refnum, "EURO-STARA")[gua.authamt], 7000);
    // KUNA stands twice, once from the set-up and once from the new entry; TRECI is the renamed
    // DRUGI.
    EXPECT_THAT(byAdministrator.column("GRN"), ElementsAre("EURO-STARA", "KUNA", "KUNA", "TRECI"));
}

using GuaranteeHolders = BothEngines;
ON_BOTH_ENGINES(GuaranteeHolders);

TEST_P(GuaranteeHolders, ListsOnlyTheGuaranteesOfTheLastHolderAskedFor) {
    Office office{{.location = location()}};
    // The apostrophe in "HR'2" would end an SQL string early if it were put into a query
    // unescaped.
    for (const auto& [grn, holder] : {std::pair{"KUNA", "HR1"}, {"EURO", "HR'2"}, {"DRUGI", "HR3"}})
        insertRow(db(), gua, {{gua.refnum, grn}, {gua.owner.tin, holder}});
    const Component controller = doCompFactory("viewer", "factory", "gua");
    controller->show();
    const Screen list = office.front();

    // Three holders are passed and the last one counts: "HR'2" owns EURO.
    controller->parseParam({{"ownertin", QList<Value>{"HR1", "HR3", "HR'2"}}});
    // Pending events have to run before the list is read.
    QCoreApplication::processEvents();
    EXPECT_THAT(list.column("GRN"), ElementsAre("EURO"));

    // The number and the last holder must agree: KUNA belongs to HR1, which now stands at the end.
    Record search = SearchParam::byField(gua.refnum, "KUNA").toRecord();
    controller->execTask("FINDDATA", search.set("ownertin", QList<Value>{"HR3", "HR1"}));
    QCoreApplication::processEvents();
    EXPECT_THAT(list.column("GRN"), ElementsAre("KUNA"));
    EXPECT_EQ(list.cell("GRN"), "KUNA");

    // An empty last holder lists nothing. It neither falls back to HR1 before it nor lifts the
    // restriction.
    controller->execTask("FINDDATA", search.set("ownertin", QList<Value>{"HR1", ""}));
    QCoreApplication::processEvents();
    EXPECT_THAT(list.column("GRN"), ElementsAre());
}

} // namespace
} // namespace vestar
