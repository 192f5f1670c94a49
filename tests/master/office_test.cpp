/*
 * Drives the company, unit and device editors the way an operator would and checks both the stored
 * rows and the session state in app(). Each test starts from its own Office. What is typed reaches
 * the tables with cmdsave, and app() is read here after office.restart(), so the checks cover what
 * a new session loads. Answers and expected messages are queued through script() before the press
 * that raises them.
 */
#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/controller/controller.h"
#include "master/office/tables.h"
#include "platform/crypto/sealed.h"
#include "platform/files/files.h"
#include "support/office.h"

namespace vestar {
namespace {

using testing::ElementsAre;

struct OwnData : testing::Test {
    Office office;
};

TEST_F(OwnData, CompanyIsFilledInOnThreePagesAndUsedAfterARestart) {
    deleteRows(db(), company, Sql("1 = 1"));
    const Screen editor = office.open("Podaci o poduzeću");
    EXPECT_THAT(editor.pages(), ElementsAre("Osnovni podaci", "Ostalo", "Servisi"));
    editor.fill({{"oib", "69435151530"}, {"sif_drzave", "si"}, {"sjedadr", "Glavna 5"}, {"sjedmje", "Split"}});
    // The empty dostadr takes the seat's street at once. A filled field is left alone: dostmje got
    // "Split" here and keeps it when sjedmje becomes "Solin" below.
    EXPECT_EQ(editor.text("dostadr"), "Glavna 5");
    editor.fill({{"sjedmje", "Solin"}, {"guaauthcheck", true}, {"retiredacccodes", "1111, 2222"}}).press("cmdsave");
    EXPECT_EQ(editor.text("dostmje"), "Split");

    office.restart();
    EXPECT_EQ(app().company.drzava, "Slovenija");
    EXPECT_TRUE(app().company.guaauthcheck);
    EXPECT_THAT(app().company.retiredacccodes, ElementsAre("1111", "2222"));
    EXPECT_EQ(app().config.text("g2b.TraderId"), "69435151530");
    EXPECT_EQ(office.open("Podaci o poduzeću").text("sjedmje"), "Solin");
}

TEST_F(OwnData, ServicePasswordsAreSealedAndStayOutOfListAndExport) {
    const auto stored = [](const Text& column) { return (*select(company).first(db()))[column]; };
    const Screen editor = office.open("Podaci o poduzeću");
    editor.fill({{"gsipwd", "čvrsta"}, {"einvpwd", "druga"}}).press("cmdsave");
    // einvpwd is typed and emptied again, so an empty text must be stored, not a sealed empty one.
    // gsipwd is untouched in this second save and must still unseal in one step to "čvrsta".
    editor.fill({{"einvpwd", "x"}, {"gsiusr", "jantar"}}).fill("einvpwd", "").press("cmdsave");
    EXPECT_TRUE(isSealed(stored(company.gsipwd)));
    EXPECT_EQ(unseal(stored(company.gsipwd)), "čvrsta");
    EXPECT_EQ(stored(company.einvpwd), "");

    script().chooseFile("firma.xml");
    const Screen list = office.openComponent("viewer", "company").press("cmdexpxml");
    EXPECT_THAT(list.headers(), testing::Not(testing::Contains("GSI lozinka")));
    EXPECT_THAT(readFile("firma.xml"), testing::AllOf(Holds("jantar"), testing::Not(Holds("gsipwd"))));
}

TEST_F(OwnData, UnitComposesItsAddressAndServesAWorkstation) {
    const Screen units = office.open("Poslovnice");
    const Screen unit = units.press("cmdnew");
    unit.fill({{"posl_id", "03"}, {"street", "Glavna"}, {"housenum", "5"}, {"housenumsuff", "b"}});
    EXPECT_EQ(unit.text("adresa"), "Glavna 5b");
    EXPECT_THAT(unit.fill("declcustoffrefnum", "hr040037").text("declcustoffname"), Holds("Rijeka"));
    unit.fill("housenumsuff", "").press("cmdsave").close();
    EXPECT_EQ(units.cell("Adresa"), "Glavna 5");
    EXPECT_EQ(units.rows(), 3);

    const Screen device = office.open("Uređaji").press("cmdedit");
    // Unit 99 does not exist, so the save is refused and cmdsave stays enabled. The typed
    // fisdevcode survives the refusal and is stored together with unit 03.
    device.fill("fisdevcode", "7").fill("ou_id", "99").press("cmdsave");
    EXPECT_TRUE(device.enabled("cmdsave")) << "there is no such unit";
    device.focus("ou_id").key("F5").select("Šifra", "03").key("Return");
    device.press("cmdsave");
    office.restart();
    EXPECT_EQ(app().device.ou_id, "03");
    EXPECT_EQ(app().device.fisdevcode, "7");
}

TEST_F(OwnData, OnlyAnAdministratorChangesTheFirmAndItsUnits) {
    // The operator is an option of the session start, so it has to be set before the restart.
    office.options.operatorId = "2";
    office.restart();
    const Screen firm = office.open("Podaci o poduzeću");
    for (const auto& [page, locked] :
         {std::pair{"pgbasic", "naziv"}, {"pgbasic", "sjedadr"}, {"pgother", "infisfrom"}, {"pgservices", "gsipwd"}})
        EXPECT_FALSE(firm.page(page).enabled(locked)) << locked;
    firm.close();

    const auto refusedDelete = [](const Screen& list, const char* refusal) {
        script().answer("obrisati", "Da");
        script().expectMessage(refusal);
        list.press("cmddelete");
    };
    refusedDelete(office.openComponent("viewer", "company"), "mijenjati podatke o poduzeću");
    refusedDelete(office.open("Poslovnice").select("Šifra", "02"), "mijenjati poslovnice");
    EXPECT_EQ(select(company).count(db()), 1);
    EXPECT_EQ(select(poslovnice).count(db()), 2);

    // Reads and changes the unit without a screen, so no locked field stands in the way and
    // saveForm() itself has to refuse.
    const Component unit = doCompFactory("data", "factory", "poslovnice");
    unit->dataRead({}, {{"posl_id", "02"}});
    unit->cursor().set(poslovnice.naziv, "Tuđa");
    script().expectMessage("mijenjati poslovnice");
    EXPECT_FALSE(unit->saveForm());
    EXPECT_EQ(select(poslovnice).where(equals(poslovnice.naziv, "Tuđa")).count(db()), 0);
}

} // namespace
} // namespace vestar
