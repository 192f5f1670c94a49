/*
 * Works the declaration editor as an operator does, by fields, keys and buttons, and checks both
 * the screen and the rows stored behind it. An item is stored at once with the new totals of the
 * declaration, while changes of the header wait for their own save, and much of what is tested
 * follows from that difference. A second model or a direct write plays the other workstation or
 * customs, and the editor must then refuse to save until it has read the declaration again.
 * Questions are answered by a script set ahead of the key that raises them.
 */
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "support/both_engines.h"
#include "transit/declaration/declarations.h"
#include "transit/declaration/model.h"
#include "transit/declaration/sources.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vestar {
namespace {

using testing::IsEmpty;

using DeclarationEditing = Declarations;

/// Without a tariff number the debt is 30 % of the value, and the sample's euro is 7,5.
void fillItem(const Screen& editor, const QString& goods, int mass, int cartons, int euros) {
    editor.fill({{gditem.goodsdesc, goods}, {gditem.grossmass, mass}});
    editor.within("ctlitempackagesgrid").select(0).fillCell("Šifra", "CT").fillCell("Kol.", cartons);
    // The document repeats the goods, so a test can tell from this row whose rows the editor
    // shows.
    editor.within("ctlitemproddoccert")
        .select(0)
        .fillCell("Vrsta", "380")
        .fillCell("Broj isprave/potvrde i odobrenja", goods);
    // 978 is the euro. 1000 of them make 7500 kn and a debt of 2250.
    editor.within("ctlitemguaamtcalc").select(0).fillCell("Valuta", "978").fillCell("Vrijednost(val)", euros);
}

Screen itemList(const Screen& editor) {
    return editor.page("pgview").within("grid1");
}

TEST_F(DeclarationEditing, NewDeclarationStartsWithTheOfficesDefaults) {
    const Screen editor = office.open("NCTS").press("cmdnew");
    EXPECT_EQ(editor.pages(), QStringList({"Osnovni podaci", "Ostali podaci", "Sigurnosni podaci", "Imenovanja"}));
    const std::pair<const char*, QString> shown[] = {{"principalname", "Jantar špedicija d.o.o."},
                                                     {"principaltin", "HR47182059363"},
                                                     {"representativename", "Ana Horvat"},
                                                     {"depcustoffname", "Zagreb - Žitnjak"},
                                                     {"declplace", "Zagreb"},
                                                     {"brdtransmodedesc", "Cestovni promet"},
                                                     {"guarefnum", regularGrn},
                                                     {"guacurr", "HRK"},
                                                     {"pgheadsec/consigneesectype", "Isti"},
                                                     {"locrefnum", ""}};
    for (const auto& [field, text] : shown)
        EXPECT_EQ(editor.text(field), text) << field;
    // The office itself is the principal here, so no representing company is shown, and nothing
    // has been saved yet that could go to customs.
    EXPECT_FALSE(editor.shows("representativecompany"));
    EXPECT_FALSE(editor.enabled("cmdexpg2b"));
    EXPECT_EQ(itemList(editor).column("Br."), QStringList{"1"});
    // No question is scripted: the defaults alone are not work that could be lost.
    editor.key("Escape");
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(DeclarationEditing, ThreeItemsLessTheSecondAreNumberedSummedAndKeepTheirOwnRows) {
    const Screen list = office.open("NCTS");
    const Screen editor = list.press("cmdnew");
    editor.fill({{"pghead/consigneename", "Medilek d.o.o."}, {"destcustoffrefnum", "HR030139"}});
    editor.page("pgitem").press("cmditemedit");
    fillItem(editor, "Vijci", 100, 4, 1000);
    editor.press("cmditemsave").press("cmditemnew");
    fillItem(editor, "Matice", 20, 5, 50);
    editor.press("cmditemsave").press("cmditemnew").fill("commodcode", "170199");
    fillItem(editor, "Šećer", 3, 6, 200);
    editor.press("cmditemsave");
    itemList(editor).select(1);
    script().answer("obrisati stavku", "Da");
    editor.press("cmditemdelete").press("cmdsave").close();

    const Record head = newest();
    EXPECT_EQ(list.cell("LRN"), head[gdhead.locrefnum]);
    EXPECT_EQ(list.cell("Primatelj"), "Medilek d.o.o.");
    // What is left is the first and third item: 4 + 6 packages, 100 + 3 kg and 7500 + 1500 kn. The
    // debt of 2250 stays with the first guarantee, while commodity code 170199 sends its 450 to
    // the second.
    const Record wanted{{gdhead.totalnumitems, 2},     {gdhead.totalnumpackages, 10},
                        {gdhead.totalgrossmass, 103},  {gdhead.totalgoodsvalue, 9000},
                        {gdhead.gua1.amtconc, 2250},   {gdhead.gua2.refnum, sensitiveGrn},
                        {gdhead.gua2.acccode, "S582"}, {gdhead.gua2.amtconc, 450}};
    for (const QString& name : wanted.names())
        EXPECT_EQ(head.at(name), wanted.at(name)) << name.toStdString();
    // One row only: the rows typed for the later items must not have been added to the first.
    EXPECT_EQ(rowsFromXml(itemsOf(head).first()[gditem.packages], gditempackages).size(), 1);

    const Screen again = list.press("cmdedit");
    EXPECT_EQ(itemList(again).column("Br."), QStringList({"1", "2"}));
    again.press("cmditemedit");
    EXPECT_EQ(again.within("ctlitemproddoccert").cell(0, "Broj isprave/potvrde i odobrenja"), "Vijci");
    again.press("cmditemnext");
    EXPECT_EQ(again.within("ctlitemproddoccert").cell(0, "Broj isprave/potvrde i odobrenja"), "Šećer");
    EXPECT_EQ(again.within("ctlitempackagesgrid").cell(0, "Kol."), "6");
}

TEST_F(DeclarationEditing, WholeDeclarationIsEnteredFromTheKeyboard) {
    const Screen editor = office.open("NCTS").key("Ctrl+N");
    const auto tabTo = [&](const QString& field) {
        for (int presses = 0; editor.focused() != field; ++presses) {
            // A field that Tab does not reach would keep this loop going for good, so it gives up
            // with the field's name.
            if (presses > 80)
                throw DriverError("Tab does not reach " + field);
            editor.key("Tab");
        }
        return editor;
    };
    tabTo("consignorname").type("Agrovita d.o.o.");
    tabTo("idtrmdep").type("OS123AB");
    tabTo("destcustoffrefnum").type("RS021016");
    tabTo("sealsid").type("P1").key("Alt+C").type("HR030139").key("Alt+2");
    tabTo("drivername").type("Tihana Kralj").key("Alt+3");
    tabTo("conveyancerefnum").type("V-7").key("Alt+4, Ctrl+I");
    tabTo("goodsdesc").type("Brašno").key("Ctrl+Tab, Ctrl+Tab");
    tabTo("undanggoodscode").type("1203").key("Ctrl+Tab");
    tabTo("packageskind").type("BG").key("Tab").type("40").key("Alt+D, Down");
    tabTo("grossmass").type("2000");
    // The first Ctrl+S stores the item, the second the declaration, from its first page.
    tabTo("fakvrival").type("100").key("Ctrl+S, Alt+1, Ctrl+S");

    const Record head = newest();
    // Not all of this was typed. The town, the office's name and the driver's number come from the
    // names and codes entered, the vehicle at the border from the one at departure, and the debt
    // is 30 % of 750 kn.
    const Record wanted{{gdhead.consignor.city, "Osijek"},    {gdhead.idtrmcrossbrd, "OS123AB"},
                        {gdhead.destcustoffname, "Novi Sad"}, {gdhead.driver.tin, "HR89907511632"},
                        {gdhead.conveyancerefnum, "V-7"},     {gdhead.totalnumpackages, 40},
                        {gdhead.totalgrossmass, 2000},        {gdhead.gua1.amtconc, 225}};
    for (const QString& name : wanted.names())
        EXPECT_EQ(head.at(name), wanted.at(name)) << name.toStdString();
    EXPECT_THAT(head[gdhead.transitcustoff], Holds("Bajakovo"));
    EXPECT_EQ(itemsOf(head).first()[gditem.undanggoodscode], "1203");
    EXPECT_EQ(itemsOf(head).first()[gditem.typeofdecl], "T1");
}

TEST_F(DeclarationEditing, ChangedItemLocksTheListAndHoldsBackTheSave) {
    const Screen editor = edit("UZ-5");
    EXPECT_TRUE(editor.enabled("cmdexpg2b"));
    editor.page("pgitem").press("cmditemedit").fill("grossmass", 1);
    for (const char* locked : {"cmditemedit", "cmditemnext", "cmdexpg2b"})
        EXPECT_FALSE(editor.enabled(locked)) << locked;
    script().expectMessage("Snimite imenovanje !");
    // The save stores nothing while the open item has changes of its own. Ctrl+R then takes the
    // item back to its 4.260 kg.
    editor.press("cmdsave").focus("goodsdesc").key("Ctrl+R");
    EXPECT_EQ(editor.text("grossmass"), "4.260,000");
    // Back as it is stored, the declaration has nothing to save and may go to customs again.
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_TRUE(editor.enabled("cmdexpg2b"));
    EXPECT_EQ(sample("UZ-5")[gdhead.totalgrossmass], 19720);
}

TEST_F(DeclarationEditing, GoodsDescriptionThatDoesNotFitIsRefusedWhole) {
    const Screen editor = edit("UZ-5").page("pgitem").press("cmditemedit");
    const QString before = editor.text("goodsdesc");
    QGuiApplication::clipboard()->setText(QString(3000, 'x'));
    editor.focus("goodsdesc").key("Ctrl+A, Ctrl+V");
    // Refused rather than cut off: a description shortened to 280 would look complete.
    EXPECT_EQ(editor.text("goodsdesc"), before);
    EXPECT_TRUE(script().noticed("Najveća duljina polja: 280."));

    // Line breaks are stored as two characters each.
    QGuiApplication::clipboard()->setText(QString(138, 'x') + "\n" + QString(140, 'y'));
    // 138 + 2 + 140 is exactly the 280 that fit.
    editor.key("Ctrl+A, Ctrl+V");
    EXPECT_EQ(editor.text("goodsdesc"), QString(138, 'x') + "\n" + QString(140, 'y'));
}

TEST_F(DeclarationEditing, NoTwoButtonsOfAScreenShareAKey) {
    EXPECT_THAT(office.open("NCTS").sharedKeys(), IsEmpty());
    const Screen editor = edit("UZ-5");
    for (const QString& page : editor.pages())
        EXPECT_THAT(editor.page(page).sharedKeys(), IsEmpty()) << page.toStdString();
}

TEST_F(DeclarationEditing, F5InTheCommodityCodeOffersTheTariff) {
    const Screen editor = edit("UZ-5").page("pgitem").press("cmditemedit");
    editor.type("commodcode", "0201").key("F5").key("Down, Return");
    EXPECT_EQ(editor.text("commodcode"), "02013000");
}

TEST_F(DeclarationEditing, SaveOffersToComputeMissingAmounts) {
    const Screen editor = edit("UZ-3").fill("guarefnum", euroGrn);
    // Yes fills in the amount and ends there, so the operator sees it before it is stored; the row
    // still has the old guarantee. No stores the declaration with its amount of zero.
    script().answer("Izračunati dug ?", "Da");
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("guaamtconc"), "9.804,00"); // 30 % of 32.680 EUR
    EXPECT_EQ(sample("UZ-3")[gdhead.gua1.refnum], regularGrn);

    script().answer("Izračunati dug ?", "Ne");
    editor.fill("guaamtconc", 0).press("cmdsave");
    EXPECT_EQ(sample("UZ-3")[gdhead.gua1.refnum], euroGrn);
    EXPECT_EQ(sample("UZ-3")[gdhead.gua1.amtconc], 0);
}

TEST_F(DeclarationEditing, GivingUpAfterAnItemWasStoredLeavesTheDeclarationConsistent) {
    const Screen editor = edit("UZ-3").fill("declplace", "Sesvete").page("pgitem");
    EXPECT_TRUE(editor.shows("cmditemsave") && editor.focused() == "goodsdesc"); // its only item is opened at once
    editor.key("Ctrl+N");
    fillItem(editor, "Konac", 80, 8, 100);
    editor.press("cmditemsave").press("cmdrevert");
    // The header edit is given up, but the item was stored together with its totals, so the header
    // that comes back has to count it.
    EXPECT_EQ(editor.text("totalnumitems"), "2");
    EXPECT_EQ(editor.text("declplace"), "Zagreb");
    EXPECT_EQ(valuesOf(itemsOf(sample("UZ-3")), gditem.itemnum), QStringList({"1", "2"}));
    // The 225 are 30 % of 100 EUR at 7.5.
    EXPECT_EQ(sample("UZ-3")[gdhead.gua1.amtconc], 73530 + 225);

    // The totals went with the item, so there is nothing left to lose.
    editor.page("pgitem").press("cmditemedit").fill("grossmass", 20).press("cmditemsave");
    editor.key("Escape");
    EXPECT_FALSE(editor.isOpen());
    // 20 kg of the first item and 80 of the added one.
    EXPECT_EQ(sample("UZ-3")[gdhead.totalgrossmass], 100);
}

TEST_F(DeclarationEditing, AHeaderChangeIsStillAskedAboutAfterAnItemWasStored) {
    const Screen editor = edit("UZ-3").fill("declplace", "Sesvete").page("pgitem");
    editor.fill("grossmass", 30).press("cmditemsave");
    // The stored item has settled its own change only. The place of declaration is still unsaved,
    // so Escape has to ask, and what the item stored survives the answer.
    script().answer("Promjene neće biti snimljene!", "U redu");
    editor.key("Escape");
    EXPECT_EQ(sample("UZ-3")[gdhead.declplace], "Zagreb");
    EXPECT_EQ(sample("UZ-3")[gdhead.totalgrossmass], 30);
}

TEST_F(DeclarationEditing, StoredItemTakesTheStoredTotalsAlongAndNothingElse) {
    const Decimal mass = sample("UZ-3")[gdhead.totalgrossmass];
    const Screen editor = edit("UZ-3").fill("declplace", "Sesvete").page("pgitem").key("Ctrl+N");
    fillItem(editor, "Konac", 80, 8, 100);
    editor.press("cmditemsave");
    // The item's save writes the totals into the stored header but none of its pending edits, or
    // an unsaved Sesvete would slip into the database.
    const Record meanwhile = sample("UZ-3");
    EXPECT_EQ(meanwhile[gdhead.totalnumitems], 2);
    EXPECT_EQ(meanwhile[gdhead.totalgrossmass], mass + 80);
    EXPECT_EQ(meanwhile[gdhead.gua1.amtconc], 73530 + 225);
    EXPECT_EQ(meanwhile[gdhead.declplace], "Zagreb");

    // Deleting it again is the header's to store, with the totals from before.
    itemList(editor).select(1);
    script().answer("obrisati stavku", "Da");
    editor.press("cmditemdelete").press("cmdsave");
    const Record saved = sample("UZ-3");
    EXPECT_EQ(saved[gdhead.totalnumitems], 1);
    EXPECT_EQ(saved[gdhead.totalgrossmass], mass);
    EXPECT_EQ(saved[gdhead.gua1.amtconc], 73530);
    EXPECT_EQ(saved[gdhead.declplace], "Sesvete");
}

TEST_F(DeclarationEditing, ItemWhoseTotalsCannotBeStoredIsNotStoredEither) {
    const Screen editor = edit("UZ-3").page("pgitem").key("Ctrl+N");
    fillItem(editor, "Konac", 80, 8, 100);
    // The trigger fails each update of the header, the other half of storing an item, so the new
    // item must not remain in the database without it.
    db().execute(Sql("CREATE TRIGGER refuse BEFORE UPDATE ON gdhead BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    expectLoggedError("disk");
    script().expectMessage("Podaci nisu snimljeni.");
    editor.press("cmditemsave");
    EXPECT_EQ(itemsOf(sample("UZ-3")).size(), 1);
    EXPECT_EQ(sample("UZ-3")[gdhead.totalnumitems], 1);

    db().execute(Sql("DROP TRIGGER refuse"));
    // The refused item is still open with its values, so the same button stores it once the header
    // can be written.
    editor.press("cmditemsave");
    EXPECT_EQ(itemsOf(sample("UZ-3")).size(), 2);
    EXPECT_EQ(sample("UZ-3")[gdhead.totalnumitems], 2);
}

TEST_F(DeclarationEditing, TwoWorkstationsOnOneDeclarationDoNotOverwriteEachOther) {
    // Three items of 12,5 kg, which the other workstation keeps open as well.
    DataSession elsewhere;
    // A model with a session of its own and no screen plays the other workstation.
    DeclarationModel other(elsewhere, declarationSources());
    other.dataAdd();
    other.replaceItems(QList<Record>(3, {{gditem.goodsdesc, "Vijci"}, {gditem.grossmass, 12.5_d}}));
    // `totals` only works the sums out; they must be assigned to the header before it is saved,
    // here 3 x 12.5 = 37.5 kg.
    other.cursor().assign(other.totals());
    ASSERT_TRUE(other.dataSave());
    const Record key{{gdhead.locrefnum, other.cursor()[gdhead.locrefnum]}};
    const auto stored = [&] { return select(gdhead).where(matches(key)).first(db()).value(); };
    const Screen editor = office.open("NCTS").select("LRN", key[gdhead.locrefnum]).press("cmdedit");

    // The fourth item brings the stored mass to 37.5 + 7 = 44.5 kg. It gets its number before it
    // is saved, and the header is saved after it with the new totals.
    other.dataAdd(gditem);
    other.cursor(gditem).assign({{gditem.goodsdesc, "Matice"}, {gditem.grossmass, 7}});
    other.numberItems();
    ASSERT_TRUE(other.dataSave(gditem));
    other.cursor().set(gdhead.declplace, "Sesvete");
    other.cursor().assign(other.totals());
    ASSERT_TRUE(other.dataSave());

    // An item is as much a change of the declaration as its header.
    editor.fill("declplace", "Velika Gorica").page("pgitem").key("Ctrl+N");
    fillItem(editor, "Podloške", 7, 1, 10);
    // The editor still holds the version with three items. No keeps the typed item on the screen
    // and the four stored ones untouched.
    script().answer("Prijavu je u međuvremenu promijenio drugi korisnik", "Ne");
    editor.press("cmditemsave");
    EXPECT_EQ(itemsOf(stored()).size(), 4);
    EXPECT_EQ(editor.text("goodsdesc"), "Podloške") << "the edits stay";
    // An open item with changes would hold the header's save back by itself, so it is given up
    // before the conflict of the header is tried.
    editor.press("cmditemrevert");
    script().answer("Prijavu je u međuvremenu promijenio drugi korisnik", "Ne");
    editor.press("cmdsave");
    EXPECT_EQ(stored()[gdhead.declplace], "Sesvete");
    EXPECT_EQ(stored()[gdhead.totalnumitems], 4);
    EXPECT_EQ(stored()[gdhead.totalgrossmass], 44.5_d);
    EXPECT_EQ(editor.text("declplace"), "Velika Gorica");

    // Yes reads the stored declaration again and gives up the typed place; the button's save is
    // not carried out.
    script().answer("Prijavu je u međuvremenu promijenio drugi korisnik", "Da");
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("declplace"), "Sesvete");
    EXPECT_EQ(editor.text("totalgrossmass"), "44,500");
    // The stored document comes back as it opens, its items on their list, whatever the refused edits had shown.
    editor.fill("declplace", "Velika Gorica").page("pgitem").key("Ctrl+N");
    fillItem(editor, "Podloške", 7, 1, 10);
    editor.press("cmditemsave").press("cmdsave");
    EXPECT_EQ(stored()[gdhead.declplace], "Velika Gorica");
    EXPECT_EQ(stored()[gdhead.totalnumitems], 5);
    EXPECT_EQ(stored()[gdhead.totalgrossmass], 51.5_d);
    other.cursor().set(gdhead.declplace, "Samobor");
    EXPECT_FALSE(other.dataSave());
    // A refusal because of a newer version is told apart from a save that failed for another
    // reason.
    EXPECT_TRUE(other.lastSaveConflicted()) << "now the other one is behind";
}

TEST_F(DeclarationEditing, AnItemSavedOverAnotherWorkstationsChangeIsRefused) {
    const Record head = sample("UZ-3");
    const Screen editor = edit("UZ-3");
    editor.page("pgitem").press("cmditemedit");
    DataSession elsewhere;
    DeclarationModel other(elsewhere, declarationSources());
    ASSERT_TRUE(other.dataRead(gdhead, {{gdhead.uq_id, head[gdhead.uq_id]}}));
    other.cursor(gditem).set(gditem.goodsdesc, "Tuđa roba");
    ASSERT_TRUE(other.dataSave(gditem));
    // Saving just an item also raises the header's version by one, so an editor that has the
    // declaration open can learn of the change.
    EXPECT_EQ(sample("UZ-3")[gdhead.docversion], head[gdhead.docversion] + 1) << "what the exchange reads";

    editor.fill("goodsdesc", "Naša roba");
    script().answer("Prijavu je u međuvremenu promijenio drugi korisnik", "Ne");
    editor.press("cmditemsave");
    EXPECT_EQ(itemsOf(sample("UZ-3")).first()[gditem.goodsdesc], "Tuđa roba");
    EXPECT_EQ(editor.text("goodsdesc"), "Naša roba");

    script().answer("Prijavu je u međuvremenu promijenio drugi korisnik", "Da");
    editor.press("cmditemsave");
    EXPECT_EQ(itemsOf(sample("UZ-3")).first()[gditem.goodsdesc], "Tuđa roba");
    EXPECT_EQ(itemList(editor).column("Opis robe").value(0), "Tuđa roba") << "read again, as chosen";
}

TEST_F(DeclarationEditing, TirMakesTheCarnetTheGuaranteeAndItsHolderThePrincipal) {
    const Screen editor = edit("UZ-5").fill("pghead/typeofdecl", "TIR");
    EXPECT_EQ(editor.text("guatype"), "B");
    // The first guarantee becomes the carnet, so the numbers, the code and the principal of the
    // former procedure would be wrong if they stayed.
    for (const char* emptied : {"guarefnum", "guaacccode", "guarefnum2", "guatype2", "principalname", "principaltin"})
        EXPECT_EQ(editor.text(emptied), "") << emptied;

    editor.fill({{"guarefnum", "XF100"}, {"principalname", "Hercegtrans d.o.o."}, {"principaltin", "BA4227305910009"}});
    // Passing through the type again without changing it must not empty the fields a second time.
    // The holder's id in the row comes from the principal's tax number.
    editor.focus("pghead/typeofdecl").key("Tab").press("cmdsave");
    EXPECT_EQ(sample("UZ-5")[gdhead.principalidhldtir], "BA4227305910009");
    EXPECT_EQ(editor.text("representativecompany"), "Jantar špedicija d.o.o.");

    // Back on T1 the holder's id goes, since it belongs to the carnet, but the principal stays.
    editor.fill("pghead/typeofdecl", "T1 - Vanjski provoz Zajednice");
    EXPECT_EQ(editor.text("principalidhldtir"), "");
    EXPECT_EQ(editor.text("principalname"), "Hercegtrans d.o.o.");
}

TEST_F(DeclarationEditing, OwnerOfTheFirstGuaranteeBecomesThePrincipal) {
    // In the second place Agrovita's guarantee leaves the principal alone: the office in Zagreb
    // remains.
    const Screen editor = office.open("NCTS").press("cmdnew").fill("guarefnum2", agrovitasGrn);
    EXPECT_EQ(editor.text("principalcity"), "Zagreb");

    script().expectMessage("Novi glavni obveznik je\nAgrovita d.o.o.\n(HR36018159080)");
    editor.fill("guarefnum", agrovitasGrn);
    EXPECT_EQ(editor.text("principalcity"), "Osijek");
    EXPECT_EQ(editor.text("representativecompany"), "Jantar špedicija d.o.o.");

    // The office is made the principal again by hand. Leaving the unchanged guarantee must not
    // bring its owner back.
    editor.fill("principaltin", "HR47182059363").focus("guarefnum").key("Tab");
    EXPECT_FALSE(editor.shows("representativecompany"));
}

TEST_F(DeclarationEditing, PassingThroughAFieldAgainKeepsWhatWasCorrectedByHand) {
    struct Case {
        const char *source, *typed, *follower, *corrected;
    };
    const Case cases[] = {{"pghead/consigneename", "Medilek d.o.o.", "pghead/consigneestrandnum", "Skladište 2"},
                          {"drivername", "Tihana Kralj", "drivertel", "098 1"},
                          {"guarefnum2", "25HR0010000007349", "guacurr2", "HRK"},
                          {"principaltin", "BA4227305910009", "principalidhldtir", "BIH/024/77"}};
    const Screen editor = office.open("NCTS").press("cmdnew").fill("pghead/typeofdecl", "TIR");
    for (const auto& [source, typed, follower, corrected] : cases) {
        // The source is entered first, as it fills the follower. The correction comes after, and
        // Tab out of the unchanged source must not fill it anew. TIR is set above for the last
        // pair, whose holder's id belongs to a carnet.
        editor.fill(source, typed).fill(follower, corrected).focus(source).key("Tab");
        EXPECT_EQ(editor.text(follower), corrected) << source;
    }
}

TEST_F(DeclarationEditing, CalculatorsAnswersReachTheGuaranteesAndAreStored) {
    const Screen editor = edit("UZ-3").fill("guarefnum", euroGrn).page("pgitem").key("Ctrl+N");
    fillItem(editor.fill("commodcode", "020130"), "Govedina", 4000, 200, 10000);
    const Screen lines = editor.within("ctlitemguaamtcalc");
    // Set before the tariff number is filled in, since that entry opens the dialog.
    office.onDialog([](Screen bases) {
        bases.fill({{"fldprl1osn", 4000}, {"fldokikol", 4000}, {"fldokiosn", 4}}).press("Snimi");
    });
    // The duty is 12.8 % of the value and VAT 25 % of value, duty and levy: 75.000 + 9.600 +
    // 53.040 = 137.640, of which 34.410.
    lines.fillCell("Tar. br.", "02013000");
    // On 75.000 kn: duty 9.600, levy 40 x 176,8 x 7,5 = 53.040, VAT 34.410. The minimum of 4 x 20.000 is less.
    EXPECT_EQ(lines.cell("Davanja"), "97.050,00");
    editor.press("cmditemsave").press("cmdsave").close();

    const Record head = sample("UZ-3");
    EXPECT_EQ(head[gdhead.gua1.amtconc], 9804); // the other item's 73.530 kn, in euros
    EXPECT_EQ(head[gdhead.gua2.amtconc], 97050);
    EXPECT_EQ(itemsOf(head).last()[gditem.sensgoodsquantity], 4000);

    // From the stored rates and bases: duty 96, the same levy, VAT 13.471,50; now the minimum is more.
    const Screen again = edit("UZ-3").page("pgitem").press("cmditemedit").press("cmditemlast");
    // 100 EUR are 750 kn, so VAT is 25 % of 750 + 96 + 53.040 = 53.886. The line keeps the
    // 66.607,50, and only the guarantee is raised to 4 x 20.000.
    again.within("ctlitemguaamtcalc").select(0).fillCell("Vrijednost(val)", 100);
    EXPECT_EQ(again.within("ctlitemguaamtcalc").cell("Davanja (tar.)"), "66.607,50");
    EXPECT_EQ(again.press("cmditemsave").text("guaamtconc2"), "80.000,00");
}

TEST_F(DeclarationEditing, TotalsTypedOnAnItemWithoutLinesSurviveMovingAndReverting) {
    const Screen editor = office.open("NCTS").press("cmdnew").page("pgitem").press("cmditemedit");
    // These sums have no calculation lines behind them. Were they added up again from the empty
    // grid, the 400 would turn to 0 and the guarantee would end at 225.
    editor.fill({{"goodsvalue", 900}, {"Mogući dug (Kn)", 400}}).press("cmditemsave").press("cmditemnew");
    fillItem(editor, "Vijci", 1, 1, 100);
    // Goes to a second, empty line, which must add nothing to the 225 of the first.
    editor.within("ctlitemguaamtcalc").select(1);
    editor.press("cmditemsave").press("cmditemprev").fill("grossmass", 5).press("cmditemrevert");
    editor.press("cmditemnext").press("cmditemprev").press("cmdsave");
    EXPECT_EQ(newest()[gdhead.totalnumitems], 2);
    EXPECT_EQ(newest()[gdhead.gua1.amtconc], 400 + 225);
}

TEST_F(DeclarationEditing, VehicleIsRepeatedAtTheBorderAndSecurityResetsTheCircumstances) {
    const Screen editor = office.open("NCTS").press("cmdnew");
    // The order counts: the vehicle at departure is entered after the one at the border and
    // replaces the A, and its nationality follows in capitals.
    editor.fill({{"idtrmcrossbrd", "A"}, {"idtrmdep", "B"}, {"nattrmdep", "si"}});
    EXPECT_EQ(editor.text("idtrmcrossbrd") + editor.text("nattrmcrossbrd"), "BSI");
    editor.fill("idtrmcrossbrd", "C").focus("idtrmdep").key("Tab");
    EXPECT_EQ(editor.text("idtrmcrossbrd"), "C");

    // Turning security off puts the circumstances back to C, although D was chosen.
    editor.fill({{"speccircind", "D - Prijevoz željeznicom"}, {"security", false}});
    EXPECT_EQ(editor.text("speccircind"), "C - Cestovni prijevoz");
}

using WhatCustomsGave = BothEngines;
ON_BOTH_ENGINES(WhatCustomsGave);

// What customs stores while the declaration is open in its editor refuses the editor's next save in customs' words,
// whether the save would write over it or not, and the operator may read the declaration again; read again, it saves.
TEST_P(WhatCustomsGave, TheEditorSavesOnlyOnceItHasReadWhatCustomsStoredMeanwhile) {
    // The office is made in the test because its location comes from the test's parameter. The
    // `Declarations` fixture would bring one of its own, so just its static `sample` is used.
    Office office{{.rows = Rows::Sample, .location = location()}};
    const Record head = Declarations::sample("UZ-5");
    const Record key{{gdhead.uq_id, head[gdhead.uq_id]}};
    const auto stored = [&] { return select(gdhead).where(matches(key)).first(db()).value(); };
    const Screen editor = office.open("NCTS").select("LRN", head[gdhead.locrefnum]).press("cmdedit");

    // The editor holds a typed MRN when customs writes another, so saving would overwrite it. The
    // refusal names the value that customs gave.
    editor.fill("declplace", "Velika Gorica").fill("movrefnum", "26HR0000000000TYPED");
    ASSERT_TRUE(dbSetStatusByObjId("ncts", key, "MOVREFNUM", "26HR0000000000CUST1").written);
    script().answer("Carina je u međuvremenu upisala MRN 26HR0000000000CUST1.", "Ne");
    editor.press("cmdsave");
    EXPECT_EQ(stored()[gdhead.movrefnum], "26HR0000000000CUST1");
    EXPECT_EQ(stored()[gdhead.declplace], head[gdhead.declplace]);
    EXPECT_EQ(editor.text("movrefnum"), "26HR0000000000TYPED") << "the refused edits stay";
    // Yes throws away both edits, the place as well as the number.
    script().answer("Carina je u međuvremenu upisala MRN 26HR0000000000CUST1.", "Da");
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("movrefnum"), "26HR0000000000CUST1") << "read again, as chosen";
    EXPECT_EQ(editor.text("declplace"), head[gdhead.declplace]);

    // A release that the save would not write over refuses it all the same.
    ASSERT_TRUE(dbSetStatusByObjId("ncts", key, "CUSTSTAT", "029").written);
    // This edit touches the place only. It is refused nevertheless, since the editor has not yet
    // read the status that customs stored.
    editor.fill("declplace", "Sesvete");
    script().answer("Carina je u međuvremenu upisala status 029.", "Da");
    editor.press("cmdsave");
    EXPECT_EQ(stored()[gdhead.declplace], head[gdhead.declplace]);
    // Reading again dropped the edit, so it is typed once more. This save goes through and leaves
    // the status 029 in place.
    editor.fill("declplace", "Sesvete").press("cmdsave");
    EXPECT_EQ(stored()[gdhead.declplace], "Sesvete");
    EXPECT_EQ(stored()[gdhead.custstatcode], "029");
    EXPECT_FALSE(editor.enabled("cmdsave"));
}

} // namespace
} // namespace vestar
