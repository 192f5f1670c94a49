#include "framework/context/app.h"
#include "g2b/lists/linked_documents.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/stored_request.h"
#include "inspection/sanitary/submission.h"
#include "inspection/sanitary/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/settings/settings.h"
#include "sandbox/inspection/sanitary_service.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/inspectorate.h"
#include "support/server_ends.h"
#include "support/test_printers.h"
#include "transit/declaration/declarations.h"

#include <QLabel>

using testing::ElementsAre;

namespace vestar {
namespace {

struct SanitaryScreens : Declarations {
    /// Those made here; the sample office has a request of each kind, with one item each.
    static QList<Record> stored() {
        // Skips as many rows as there are kinds, in the order of keys, which leaves those that the
        // test made. This holds while the sample's requests are all present: with one of them
        // deleted, it would skip a row of the test's own.
        return select(gdsanhead).orderBy(gdsanhead.uq_id).rows(db()).mid(std::size(sanitaryKinds));
    }
    // Skips the sample's items by the same count, so it too needs them all to be there.
    static QStringList storedGoods() {
        QStringList goods;
        for (const Record& item : select(gdsanitem).orderBy(gdsanitem.uq_id).rows(db()).mid(std::size(sanitaryKinds)))
            goods << item[gdsanitem.goodsdesc];
        return goods;
    }
    // Opens an unsaved request made from the sample declaration; nothing is stored until the
    // caller presses save.
    Screen fromDeclaration(const QString& reference) {
        return office.open("NCTS").select("LRN", sample(reference)[gdhead.locrefnum]).press("SAN");
    }
};

TEST_F(SanitaryScreens, SanOnADeclarationGivesARequestOfTheChosenKindNumberedOnce) {
    const Record declaration = sample("UZ-5");
    const Screen editor = fromDeclaration("UZ-5");
    EXPECT_EQ(editor.text("principalname"), app().company.naziv.trimmed());
    // The declaration's consignee fills two parties of the request, the expimp one and the
    // consignee.
    EXPECT_EQ(editor.text("expimpname"), declaration[gdhead.consignee.name]);
    EXPECT_EQ(editor.text("consigneename"), declaration[gdhead.consignee.name]);
    EXPECT_TRUE(editor.enabled("cmdsave"));

    editor.choose("doctype", "Hrana").press("cmdsave");
    ASSERT_EQ(stored().size(), 1);
    // The series goes on after the sample office's requests, so the first one made here is number
    // 5.
    EXPECT_EQ(stored()[0][gdsanhead.docrefnum], "0000005");
    EXPECT_EQ(stored()[0][gdsanhead.doctype], "SANHR");
    EXPECT_THAT(storedGoods(), ElementsAre(itemsOf(declaration).first()[gditem.goodsdesc]));

    // A second save of the same request must keep number 5 and not draw 6.
    editor.fill("docplace", "Osijek").press("cmdsave");
    EXPECT_EQ(stored()[0][gdsanhead.docrefnum], "0000005");
}

TEST_F(SanitaryScreens, AnAddedItemMustBeSavedBeforeTheRequest) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana").page("Imenovanja");
    // Buttons of the same name stand on two pages of the items, so the part before the slash says
    // which one is pressed.
    editor.press("pgview/cmditemnew");
    // Blue marks a page with unsaved changes. A new item that is still blank does not count as
    // one, though it already locks the way back to the view page.
    EXPECT_NE(editor.colour("Imenovanja"), QColor(0, 0, 255)) << "nothing is typed yet";
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    EXPECT_TRUE(editor.enabled("cmditemrevert"));
    EXPECT_FALSE(editor.enabled("Pregled"));
    EXPECT_FALSE(editor.enabled("cmditemnew"));

    editor.fill("goodsdesc", "Jabuke");
    EXPECT_EQ(editor.colour("Imenovanja"), QColor(0, 0, 255));
    EXPECT_TRUE(editor.enabled("cmditemsave"));
    // The request's own save is refused while an item is being edited, and nothing at all is
    // stored, not even the header.
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");
    EXPECT_TRUE(stored().isEmpty());

    // The order matters: the item is first saved into the request, and then the request into the
    // database with both of its items.
    editor.press("cmditemsave").press("cmdsave");
    EXPECT_EQ(storedGoods().size(), 2);
    EXPECT_TRUE(storedGoods().contains("Jabuke"));
    // The item typed by hand follows the one that the declaration gave.
    QList<qint64> numbers;
    for (const Record& item : select(gdsanitem).orderBy(gdsanitem.uq_id).rows(db()).mid(std::size(sanitaryKinds)))
        numbers << item[gdsanitem.itemnum];
    EXPECT_THAT(numbers, ElementsAre(1, 2));
}

TEST_F(SanitaryScreens, MassAndFeesKeepTheirCents) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana");
    // Amounts are typed with a decimal comma and must come back with their hundredths, in the
    // header as well as in an item.
    editor.fill({{"dutypaid", "12,50"}, {"taxpaid", "7,25"}});
    editor.page("Imenovanja").press("pgview/cmditemnew").fill({{"goodsdesc", "Jabuke"}, {"nettomass", "1234,56"}});
    editor.press("cmditemsave").press("cmdsave");
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0][gdsanhead.dutypaid], 12.5_d);
    EXPECT_EQ(stored()[0][gdsanhead.taxpaid], 7.25_d);
    EXPECT_EQ(select(gdsanitem).where(equals(gdsanitem.goodsdesc, "Jabuke")).rows(db()).value(0)[gdsanitem.nettomass],
              1234.56_d);
}

TEST_F(SanitaryScreens, AnImportDeclarationGivesAnItemForEachOfItsItems) {
    // The returned key ties the items below to this header through puq_id, and the shared "ais-1"
    // ties them through pcguid.
    const qint64 head = insertRow(db(), aisgdhead,
                                  {{aisgdhead.locrefnum, "26HRAIS0000000012"},
                                   {aisgdhead.decldate, QDate(2026, 12, 14)},
                                   {aisgdhead.exporter.name, "Shenzhen Gear Co."},
                                   {aisgdhead.exporter.ctycode, "CN"},
                                   {aisgdhead.consignee.name, "Strojopromet d.o.o."},
                                   {aisgdhead.impcustoffrefnum, "HR030007"},
                                   {aisgdhead.idtrmcrossbrd, "ZG-1234-AB"},
                                   {aisgdhead.cguid, "ais-1"}});
    // The masses have three, no and one decimals, to show what the request makes of each.
    const struct {
        const char* number;
        const char* goods;
        Decimal mass;
    } goods[] = {{"1", "Zupčanici", 120.125_d}, {"2", "Ležajevi", 40_d}, {"3", "Osovine", 0.5_d}};
    for (const auto& item : goods) {
        insertRow(db(), aisgditem,
                  {{aisgditem.itemnum, item.number},
                   {aisgditem.goodsdesc, item.goods},
                   {aisgditem.commodcode, "8483409000"},
                   {aisgditem.nettomass, item.mass},
                   {aisgditem.ctyorigcode, "CN"},
                   {aisgditem.ctyorigname, "Kina"},
                   {aisgditem.pcguid, "ais-1"},
                   {aisgditem.puq_id, head}});
    }
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
    // The declaration is read back by its key, so the hand-over gets a complete record from the
    // model, items included, as the request's editor would from a stored declaration.
    ASSERT_TRUE(declaration.dataRead(aisgdhead, {{"uq_id", head}}));
    ASSERT_TRUE(handOverTo(doCompFactory("editor", "factory", "gdsan"), "AISGD", declaration.toObject()));

    // The hand-over opened the request's editor, which is now the window in front.
    const Screen editor = office.front();
    EXPECT_EQ(editor.text("consignorname"), "Shenzhen Gear Co.");
    EXPECT_EQ(editor.text("currgoodsloc"), "ZG-1234-AB");
    EXPECT_EQ(editor.page("Imenovanja").rows(), 3);
    editor.choose("doctype", "Predmeti opće uporabe").press("cmdsave");
    EXPECT_EQ(stored().value(0)[gdsanhead.gdlocrefnum], "26HRAIS0000000012");
    const QList<Record> items = select(gdsanitem).orderBy(gdsanitem.uq_id).rows(db()).mid(std::size(sanitaryKinds));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0][gdsanitem.goodsdesc], "Zupčanici");
    // The declaration's 120.125 is stored as 120.13: the request keeps two decimals of the mass
    // and rounds the half up.
    EXPECT_EQ(items[0][gdsanitem.nettomass], 120.13_d);
    // The declaration names no manufacturer for its goods, so the exporter stands in for one.
    EXPECT_EQ(items[0][gdsanitem.manufact.name], "Shenzhen Gear Co.");
    EXPECT_EQ(items[2][gdsanitem.itemnum], 3);
    EXPECT_EQ(items[2][gdsanitem.ctyorigincode], "CN");
}

TEST_F(SanitaryScreens, AChangedItemHoldsTheRequestUntilItIsSavedOrReverted) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    // Opens the sample's stored item and changes its description without saving the item.
    editor.page("Imenovanja").press("pgview/cmditemedit").fill("goodsdesc", "Smrznuti oslić");
    const QColor blue(0, 0, 255);
    EXPECT_EQ(editor.colour("Imenovanja"), blue);
    EXPECT_EQ(editor.colour("Unos/Ispravak"), blue);
    EXPECT_FALSE(editor.enabled("Pregled"));
    for (const char* button : {"cmditemsave", "cmditemrevert"})
        EXPECT_TRUE(editor.enabled(QString("pgedit/") + button)) << button;
    // While the item has unsaved changes, no other item can be reached or begun, so the changes
    // cannot be left behind by moving on.
    for (const char* button : {"cmditemnew", "cmditemfirst", "cmditemprev", "cmditemnext", "cmditemlast"})
        EXPECT_FALSE(editor.enabled(QString("pgedit/") + button)) << button;
    // The message is expected before the press that causes it; the request stays unsaved because
    // of its item.
    script().expectMessage("Snimite stavku !");
    editor.press("cmdsave");

    // Reverting brings back the stored description and releases both the page and the request.
    editor.press("cmditemrevert");
    EXPECT_TRUE(editor.enabled("Pregled"));
    EXPECT_NE(editor.colour("Imenovanja"), blue);
    EXPECT_EQ(editor.text("goodsdesc"), "Smrznuti filet oslića");
}

TEST_F(SanitaryScreens, OnlyAPoisonIsChosenFromTheListOfPoisons) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana").page("Imenovanja");
    // The captions of the open windows are noted first, so that an unchanged set afterwards proves
    // that F5 opened nothing.
    const QStringList before = office.captions();
    editor.press("pgview/cmditemnew").focus("goodsdesc").key("F5");
    EXPECT_EQ(office.captions(), before) << "F5 offers no list for food";

    // The focus leaves the description before the kind changes and returns to it afterwards, so F5
    // is pressed in a field entered under the new kind.
    editor.focus("cmditemrevert").choose("doctype", "Otrovi").page("Imenovanja");
    // Here F5 opens the list of poisons, and Return takes the selected row's name into the
    // description.
    editor.focus("goodsdesc").key("F5").select("Šifra", "Metanol").key("Return");
    EXPECT_EQ(editor.text("goodsdesc"), "Metanol");
}

TEST_F(SanitaryScreens, APartnerChosenByNameBringsItsRegistrationNumber) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    // The name is typed in small letters and incomplete. F5 looks the partner up, Return takes the
    // one found, and Tab leaves the field so that the rest of the partner's data is filled in.
    editor.fill("consigneetype", "Domaći").type("consigneename", "agrovita").key("F5").key("Return").key("Tab");
    EXPECT_EQ(editor.text("consigneepb"), "36018159080");
    EXPECT_TRUE(editor.enabled("consigneepb"));

    // A foreign partner has no domestic registration number, so the box is closed. With free entry
    // it opens again, and clearing the name clears the number that the earlier partner brought.
    editor.fill("consigneetype", "Strani");
    EXPECT_FALSE(editor.enabled("consigneepb"));
    editor.fill("consigneetype", "Sl. unos").fill("consigneename", "");
    EXPECT_EQ(editor.text("consigneepb"), "");
    EXPECT_TRUE(editor.enabled("consigneepb"));
}

TEST_F(SanitaryScreens, ADriverChosenFromTheDriversFillsHisWholeBlockAndNothingOfTheOneBeforeStays) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    editor.page("Ostali podaci");
    EXPECT_THAT(editor.entries("drivertype"), ElementsAre("Domaći", "Strani", "Sl. unos"));
    const QStringList fields{"driverstrandnum", "driverpostcode", "drivercity", "driverctycode",
                             "driverctyname",   "drivertin",      "drivertel"};
    // Reads the driver's fields in the order of the list above, so that one comparison covers the
    // whole block.
    const auto shown = [&] {
        QStringList values;
        for (const QString& field : fields)
            values << editor.text(field);
        return values;
    };
    editor.fill("drivername", "Ivan Barišić");
    EXPECT_THAT(shown(), ElementsAre("Savska cesta 118", "10000", "Zagreb", "HR", "Hrvatska", "HR48528084145",
                                     "+385 91 555 0475"));
    // The second driver has no tin. The empty value must replace the first driver's HR48528084145;
    // a fill that skipped empty values would leave one man's number beside the other's name.
    editor.fill("drivername", "Adnan Mujić");
    EXPECT_THAT(shown(), ElementsAre("Travnička cesta 19", "72000", "Zenica", "BA", "Bosna i Hercegovina", "",
                                     "+387 61 555 0365"));
    editor.press("cmdsave");
    const auto request = select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db());
    ASSERT_TRUE(request);
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_THAT((QStringList{(*request)[gdsanhead.driver.id], (*request)[gdsanhead.driver.tin],
                             (*request)[gdsanhead.driver.tel]}),
                ElementsAre("Adnan_Mujić", "", "+387 61 555 0365"));
}

TEST_F(SanitaryScreens, TheHeaderNamesTheBoxesOfTheImportPermitAndTheHourOfTheInspection) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    // The boxes are addressed by their labels and not by their field names, so this fails if
    // either label is missing or stands at the wrong box.
    editor.fill({{"Klasa", "UP/I-322-01/26-01/15"}, {"Ur. broj", "525-10-26-2"}}).press("cmdsave");
    const auto request = select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db());
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)[gdsanhead.implicclass], "UP/I-322-01/26-01/15");
    EXPECT_EQ((*request)[gdsanhead.implicrefnum], "525-10-26-2");

    // The hour of the inspection reads "u [hour] sati".
    editor.page("Osnovni podaci");
    const QWidget& hour = editor.control<QWidget>("preptime");
    const QLabel* hours = nullptr;
    // Keeps the last visible label that reads "sati"; a label that does not match leaves the
    // earlier find in place, and with no match the pointer stays null for the check below.
    for (const QLabel* label : editor.widget().findChildren<QLabel*>())
        hours = label->text() == "sati" && label->isVisible() ? label : hours;
    ASSERT_TRUE(hours) << "no \"sati\" on the page";
    // Box and word may have different parents, so both are mapped to the editor's coordinates
    // before they are compared.
    const QRect box(hour.mapTo(&editor.widget(), QPoint()), hour.size());
    const QRect word(hours->mapTo(&editor.widget(), QPoint()), hours->size());
    // The word must begin to the right of the box and less than 20 pixels from it, with the two
    // middles at most 3 pixels apart in height.
    EXPECT_GE(word.left(), box.right());
    EXPECT_LT(word.left() - box.right(), 20);
    EXPECT_LE(std::abs(word.center().y() - box.center().y()), 3) << "on the line of the box";
    // Both pages must also be readable in full at two small window sizes, where labels are most
    // likely to be cut off.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 800)}) {
        office.mainWindow().widget().resize(screen);
        for (const char* page : {"Osnovni podaci", "Ostali podaci"})
            EXPECT_EQ(editor.page(page).unreadable(), QStringList()) << screen.width() << " " << page;
    }
}

TEST_F(SanitaryScreens, DeletingAnItemMarksTheRequestChanged) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana");
    editor.press("cmdsave");
    // The saved request has nothing left to save, so the button's return after the deletion can be
    // put down to the deletion.
    ASSERT_FALSE(editor.enabled("cmdsave"));
    script().answer("obrisati stavku", "Da");
    editor.page("Imenovanja").press("pgview/cmditemdelete");
    EXPECT_TRUE(editor.enabled("cmdsave"));
    editor.press("cmdsave");
    EXPECT_TRUE(storedGoods().isEmpty());
}

TEST_F(SanitaryScreens, ARequestPrintsOnTheFormOfItsKindWithItsItems) {
    TestPrinters printers;
    fromDeclaration("UZ-5").choose("doctype", "Otrovi").press("cmdsave").close();
    const Screen list = office.open("Sanitarni zahtjevi");
    // The new request has the latest number and stands first in the list, so the print below
    // concerns it without any selection.
    ASSERT_EQ(list.cell("Broj"), "0000005");
    list.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    // The form is recognised by its words for poisons. Of the goods, the first line of the
    // description is looked for, since the printed text may break the lines differently.
    EXPECT_THAT(printers.jobs[0].text(),
                testing::AllOf(Holds("pošiljke otrova"), Holds("0000005"),
                               Holds(itemsOf(sample("UZ-5")).first()[gditem.goodsdesc].section('\n', 0, 0))));
}

TEST_F(SanitaryScreens, TheListWritesTheStoredRequestForTheInspectorate) {
    // Clears the carrier's country straight in the database, so that the stored request lacks one
    // thing that the inspectorate needs.
    updateRows(db(), gdsanhead, {{gdsanhead.carrier.ctycode, ""}}, equals(gdsanhead.docrefnum, "0000001"));
    const Screen list = office.open("Sanitarni zahtjevi").select("Broj", "0000001");
    script().chooseFile("zahtjev.xml");
    // What the inspectorate needs of the carrier is listed, and the file is written all the same.
    script().expectMessage("- država prijevoznika");
    script().expectMessage("- država prijevoznika");
    list.press("cmdexpxml");
    QFile written("zahtjev.xml");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // These two bytes are the byte order mark of UTF-16 in little-endian order, and they must open
    // the file.
    EXPECT_TRUE(written.readAll().startsWith("\xff\xfe"));
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//carIspostava)", "zahtjev.xml"}).trimmed(), "HR070173");
}

TEST_F(SanitaryScreens, AListedRequestIsClonedIntoANewOneAndAnotherDeletedWithItsItems) {
    // Gives the source a number from the inspectorate; without one, the empty box in the clone
    // would prove nothing.
    updateRows(db(), gdsanhead, {{gdsanhead.gsirefnum, "GSI-000042"}}, equals(gdsanhead.docrefnum, "0000002"));
    const Screen list = office.open("Sanitarni zahtjevi").select("Broj", "0000002");
    const Screen clone = list.press("cmdclone");
    // The clone has no number of its own until it is saved, when it draws 0000005.
    EXPECT_EQ(clone.text("docrefnum"), "");
    EXPECT_EQ(clone.text("gsirefnum"), "");
    EXPECT_EQ(clone.text("consignorname"), "Ceramiche Adriatiche S.r.l.");
    EXPECT_EQ(clone.text("docdate"), today().toString("dd.MM.yyyy"));
    EXPECT_EQ(clone.page("Imenovanja").rows(), 1);
    clone.press("cmdsave").close();
    // Everything about the clone is checked before the deletion below, which removes a row of the
    // sample that stored() and storedGoods() count on.
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0][gdsanhead.docrefnum], "0000005");
    EXPECT_EQ(stored()[0][gdsanhead.doctype], "SANOU");
    EXPECT_THAT(storedGoods(), ElementsAre("Keramičko posuđe za pripremu hrane"));

    script().answer("obrisati dokument", "Da");
    list.select("Broj", "0000003").press("cmddelete");
    EXPECT_EQ(select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000003")).rows(db()).size(), 0);
    // The item is looked up by its description, since its header is gone: an item left behind
    // would belong to no request.
    EXPECT_EQ(select(gdsanitem).where(equals(gdsanitem.goodsdesc, "Klorovodična kiselina 33 %")).rows(db()).size(), 0);
}

TEST_F(SanitaryScreens, AnEmptyListWritesSendsCopiesAndPrintsNothing) {
    // Items go before the headers, so that no item is without its header in between.
    deleteRows(db(), gdsanitem, Sql("1 = 1"));
    deleteRows(db(), gdsanhead, Sql("1 = 1"));
    TestPrinters printers;
    const Screen list = office.open("Sanitarni zahtjevi");
    const QStringList before = office.captions();
    // With no current row each of the four commands must end quietly: no new window, no file
    // dialog, no print job and no notice of a refusal.
    for (const char* button : {"cmdexpxml", "cmdexpg2bsan", "cmdclone", "cmdprint"})
        list.press(button);
    EXPECT_EQ(office.captions(), before);
    EXPECT_TRUE(script().fileRequests.isEmpty());
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(script().notices.filter("odbijen").isEmpty());
}

/// The inspectorate's stand-in, and the sample food request made complete for it.
struct SanitarySubmission : SanitaryScreens {
    // The members below are already built when this body runs, so the service can be handed over
    // to prepare the settings and the request for it.
    SanitarySubmission() {
        errorLog::start("vestar-errors.log");
        prepareSanitarySubmission(service);
    }
    // Reads the number from the database at each call, so it does not depend on what a screen
    // shows. It takes for granted that request 0000001 is there.
    static QString storedNumber() {
        return select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db()).value()[gdsanhead.gsirefnum];
    }

    sandbox::Credentials credentials{"credentials"};
    // Built from the credentials, which therefore have to be declared before it.
    sandbox::SanitaryService service{credentials};
};

TEST_F(SanitarySubmission, TheEditorSendsTheStoredRequestAndKeepsWhatIsNotSaved) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    editor.fill("docplace", "Osijek").press("cmdexpg2bsan");
    ASSERT_EQ(service.received.size(), 1);
    // The place typed in the editor is not saved, so it must be absent from what the service
    // received.
    EXPECT_THAT(service.received[0].body, testing::Not(Holds(QByteArray("Osijek</mjestoCarIspostave>"))));
    EXPECT_EQ(editor.text("gsirefnum"), "GSI-000001");
    EXPECT_EQ(editor.text("docplace"), "Osijek");
    // The number came in while an edit was open, and the edit still counts as unsaved.
    EXPECT_TRUE(editor.enabled("cmdsave"));

    editor.press("cmdsave");
    // The later save must write the typed place without putting the old number back over the one
    // received.
    const Record head = select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db()).value();
    EXPECT_EQ(head[gdsanhead.docplace], "Osijek");
    EXPECT_EQ(head[gdsanhead.gsirefnum], "GSI-000001");
}

TEST_F(SanitarySubmission, CtrlGLeavesTheCaretWhereTheOperatorTyped) {
    const Screen editor = office.open("Sanitarni zahtjevi").select("Broj", "0000001").press("cmdedit");
    editor.key("Ctrl+G");
    ASSERT_EQ(service.received.size(), 1);
    // Sent again unchanged, the request is held back with a question, in a window that takes the keyboard meanwhile.
    script().inWindows = true;
    script().expectMessage("registriran pod brojem GSI-000001");
    // The letters typed after Ctrl+G land wherever the caret is. "Osijekka" comes out only if the
    // window gave the focus back and the caret stayed at the end with nothing selected; with the
    // text selected, "ka" alone would be left.
    editor.type("docplace", "Osijek").key("Ctrl+G").type("ka");
    EXPECT_EQ(editor.focused(), "docplace");
    EXPECT_EQ(editor.text("docplace"), "Osijekka");
    // The place was typed but not saved, so the stored request is the same as before and does not
    // go a second time.
    EXPECT_EQ(service.received.size(), 1);
}

TEST_F(SanitarySubmission, TheListSendsTheCurrentRequestAndShowsWhatCameBack) {
    const Screen list = office.open("Sanitarni zahtjevi").select("Broj", "0000001");
    list.press("cmdexpg2bsan");
    EXPECT_EQ(list.cell("GSI broj:"), "GSI-000001");

    // Answered, the same request does not go again; changed and saved, it does.
    script().expectMessage("registriran pod brojem GSI-000001");
    list.press("cmdexpg2bsan");
    ASSERT_EQ(service.received.size(), 1);
    // Changes the stored row directly, which makes the request differ from the one sent last, so
    // the next press sends it.
    const auto change = [](const char* place) {
        updateRows(db(), gdsanhead, {{gdsanhead.docplace, place}}, equals(gdsanhead.docrefnum, "0000001"));
    };
    change("Osijek");
    service.answer = sandbox::SanitaryService::Answer::Refuse;
    // The submission's list of the errors, and then the list's own.
    script().expectMessage("(E101) Nepoznat tarifni broj\r(E205) Uvoznik nije upisan u registar\r");
    // The same errors come in another form from the list, so this one press shows two windows.
    script().expectMessage("E101 ==> Nepoznat tarifni broj\rE205 ==> Uvoznik nije upisan u registar\r");
    list.press("cmdexpg2bsan");
    EXPECT_EQ(script().standing, requestRefused);
    ASSERT_GE(script().asked.size(), 2);
    // The last two questions are the two windows of errors, the submission's first and the list's
    // after it; the check above makes sure that there are two to read.
    const Question& submissions = script().asked[script().asked.size() - 2];
    EXPECT_THAT(submissions.text, Holds("(E101)"));
    EXPECT_EQ(submissions.title, "Pogreške");
    EXPECT_EQ(script().asked.last().title, "Pogreške");

    change("Rijeka");
    service.answer = sandbox::SanitaryService::Answer::Fail;
    script().expectMessage("Sanitarna inspekcija javila je pogrešku (500)");
    list.press("cmdexpg2bsan");
    // After a server error nobody knows whether the request got through, so the notice says that
    // it may have arrived, and not that it was refused.
    EXPECT_EQ(script().standing, requestMayHaveArrived);
    // Three went: the accepted, the refused and the failed one. The unchanged repeat was held
    // back, and as neither of the later two brought a number, the first number stands.
    EXPECT_EQ(service.received.size(), 3);
    EXPECT_EQ(storedNumber(), "GSI-000001");
}

TEST_F(SanitarySubmission, ARequestNotYetSavedIsNeitherSentNorWritten) {
    const Screen editor = fromDeclaration("UZ-5").choose("doctype", "Hrana");
    script().expectMessage("Snimite ga");
    editor.press("cmdexpg2bsan");
    script().expectMessage("Snimite ga");
    // Writing the file asks for a save as well, and it does so before any file dialog opens.
    editor.press("cmdexpxml");
    EXPECT_TRUE(service.received.isEmpty());
    EXPECT_TRUE(script().fileRequests.isEmpty());
}

TEST_F(SanitarySubmission, ARequestOfNoKindIsNotWrittenAndAFileThatFailsTheSchemaStill) {
    // Takes the kind away from a stored request. Without a kind the command stops at its message,
    // before the file dialog.
    updateRows(db(), gdsanhead, {{gdsanhead.doctype, ""}}, equals(gdsanhead.docrefnum, "0000002"));
    const Screen list = office.open("Sanitarni zahtjevi").select("Broj", "0000002");
    script().expectMessage("Vrsta zahtjeva");
    list.press("cmdexpxml");
    EXPECT_TRUE(script().fileRequests.isEmpty());
    EXPECT_FALSE(QFile::exists("SANITAR.xml"));

    // With this schema the check reports the file as not valid, and still the file must be there
    // to be read below.
    setSetting("gsi.schema", "nema.xsd");
    script().chooseFile("SANITAR.xml");
    script().expectMessage("Datoteka nije ispravna !\r");
    list.select("Broj", "0000001").press("cmdexpxml");
    ASSERT_EQ(script().fileRequests.size(), 1);
    EXPECT_EQ(script().fileRequests[0].suggestion, "SANITAR");
    // HR-0123 is the gdrefnum that completeSanitaryRequest gives, so the value has travelled from
    // the stored header into the file.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "string(//vasZnak)", "SANITAR.xml"}).trimmed(), "HR-0123");
}

/// The sample food request made complete for the inspectorate's stand-in, open in its editor, on either engine.
struct SanitaryNotices : BothEngines {
    using Answer = sandbox::SanitaryService::Answer;

    // The order is binding: the office supplies the database, the service needs the credentials,
    // and the request is completed before the editor opens, because an editor that was open
    // already would hold the earlier values.
    void prepare() override {
        office.emplace(OfficeOptions{.rows = Rows::Sample, .location = location()});
        errorLog::start("vestar-errors.log");
        credentials.emplace("credentials");
        service.emplace(*credentials);
        prepareSanitarySubmission(*service);
        list = office->open("Sanitarni zahtjevi").select("Broj", "0000001");
        editor = list->press("cmdedit");
    }

    /// Types into the editor, saves with Ctrl+S and presses "-> G2B".
    void changeAndPress(const QString& field, const QString& value) {
        editor->fill(field, value).key("Ctrl+S");
        editor->press("cmdexpg2bsan");
    }
    /// How many of the operator's messages held `text`.
    static qsizetype toldTimes(const QString& text) {
        // Counts over all the questions asked in the test so far, not just those of the last
        // press.
        return std::ranges::count_if(script().asked, [&](const Question& told) { return told.text.contains(text); });
    }

    // These are optional because prepare() makes them, once the engine's location is known. They
    // are destroyed in reverse order, so the screens and the service go before the office that
    // they depend on.
    std::optional<Office> office;
    std::optional<sandbox::Credentials> credentials;
    std::optional<sandbox::SanitaryService> service;
    std::optional<Screen> list;
    std::optional<Screen> editor;
};
ON_BOTH_ENGINES(SanitaryNotices);

// Reads the row anew at each call. A value needed for a later comparison has to be copied before
// the action that may change it.
Record storedRequest() {
    return select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db()).value();
}

// What another workstation's press stored after the editor read the request refuses the editor's next save in the
// inspectorate's words, whether it would type over the number or not; read again, the request saves.
TEST_P(SanitaryNotices, ANumberThatAnotherPressStoredRefusesTheSaveUntilItIsReadAgain) {
    const Record key{{gdsanhead.uq_id, storedRequest()[gdsanhead.uq_id]}};
    const QString place = storedRequest()[gdsanhead.docplace];
    // The request starts with an older number, so the editor holds something that the submission
    // below replaces.
    ASSERT_THAT(editor->text("gsirefnum"), Holds("GSI-2026-"));
    // Sends from outside the editor, as another workstation would: the database gets GSI-000001
    // while the editor keeps the row that it read before.
    submitStoredRequest(key, true);
    ASSERT_EQ(storedRequest()[gdsanhead.gsirefnum], "GSI-000001");
    editor->fill("docplace", "Osijek");
    // The question offers to read the request again. "Ne" leaves the stored row and the typed text
    // as they are.
    script().answer("Sanitarna inspekcija je u međuvremenu upisala GSI broj GSI-000001.", "Ne");
    editor->key("Ctrl+S");
    EXPECT_EQ(storedRequest()[gdsanhead.docplace], place);
    EXPECT_EQ(editor->text("docplace"), "Osijek") << "the refused edits stay";
    // "Da" reads the stored request and drops the typed place, which is why Osijek is typed again
    // below before the save that succeeds.
    script().answer("Sanitarna inspekcija je u međuvremenu upisala GSI broj GSI-000001.", "Da");
    editor->key("Ctrl+S");
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000001") << "read again, as chosen";
    editor->fill("docplace", "Osijek").key("Ctrl+S");
    EXPECT_EQ(storedRequest()[gdsanhead.docplace], "Osijek");

    submitStoredRequest(key, true);
    ASSERT_EQ(storedRequest()[gdsanhead.gsirefnum], "GSI-000002") << "the saved change went";
    // The editor still shows GSI-000001, so an 8 typed at its end makes GSI-0000018. That would
    // overwrite the new GSI-000002 if the save were let through.
    editor->focus("gsirefnum").key("End").type("8");
    script().answer("Sanitarna inspekcija je u međuvremenu upisala GSI broj GSI-000002.", "Ne");
    editor->key("Ctrl+S");
    EXPECT_EQ(storedRequest()[gdsanhead.gsirefnum], "GSI-000002");
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-0000018") << "the refused edits stay";
}

// Every press shows what the inspectorate holds, also one that sent nothing, in the editor and in the list behind it;
// a typed number that the press replaced leaves no change to save.
TEST_P(SanitaryNotices, EveryPressShowsTheStoredNumberInTheEditorAndItsList) {
    const Record key{{gdsanhead.uq_id, storedRequest()[gdsanhead.uq_id]}};
    // The request is sent and stored before the editor's own press, so that press finds nothing
    // new to send.
    submitStoredRequest(key, true);
    editor->focus("gsirefnum").key("End").type("8");
    // The caption begins with an asterisk while there are unsaved changes; the typed 8 must have
    // caused one for the later check to mean anything.
    ASSERT_EQ(editor->caption().left(2), "* ");
    script().expectMessage("registriran pod brojem GSI-000001");
    editor->key("Ctrl+G");
    // The one request received is that of submitStoredRequest above.
    EXPECT_EQ(service->received.size(), 1) << "nothing new went";
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000001");
    EXPECT_NE(editor->caption().left(2), "* ");
    // The typed number was the single change, so once it is replaced there is nothing to save or
    // to revert.
    EXPECT_FALSE(editor->enabled("cmdsave"));
    EXPECT_FALSE(editor->enabled("cmdrevert"));
    EXPECT_EQ(list->cell("GSI broj:"), "GSI-000001");

    // This time the change is saved first, so the stored request differs from the one sent and
    // goes out as the second.
    editor->fill("docplace", "Osijek").key("Ctrl+S").key("Ctrl+G");
    ASSERT_EQ(service->received.size(), 2);
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000002");
    EXPECT_EQ(list->cell("GSI broj:"), "GSI-000002");
}

// The connection goes as the server commits the record that the request may leave: found on a new connection, it
// stands, and the request goes at that press, once, with its number kept.
TEST_P(SanitaryNotices, ARequestWhoseRecordLostItsAnswerIsFoundAndGoesOnce) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    std::optional<AnswerLoss> loss;
    // The loss is set up when the notice of sending appears, so that it hits the commit that
    // follows and not an earlier one. The check on loss keeps a repeated notice from setting up
    // another.
    script().whenNoticed = [&](const QString& notice) {
        if (notice.startsWith("Zahtjev se šalje") && !loss)
            loss.emplace(db(), location());
    };
    editor->key("Ctrl+G");
    // The hook refers to a local variable of this test, so it is taken off before that variable
    // goes out of scope.
    script().whenNoticed = {};
    // Without this check the test would also pass when no answer was lost.
    EXPECT_TRUE(loss && loss->happened());
    ASSERT_EQ(service->received.size(), 1);
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000001");
    EXPECT_EQ(storedRequest()[gdsanhead.gsirefnum], "GSI-000001");
    // The mark for a request that waits for its answer must be cleared once the answer is stored.
    EXPECT_FALSE(storedRequest()[gdsanhead.gsiwait]);
}

// The number that the inspectorate gives stands over one typed into "GSI broj", shown and saved with the operator's
// other changes, which were not sent. A press that sends nothing, since the inspectorate registered the request as it
// is, shows the number that it holds too.
TEST_P(SanitaryNotices, TheInspectoratesNumberStandsOverATypedOneAndTheOtherChangesStayToBeSaved) {
    const auto stored = [] {
        return select(gdsanhead).where(equals(gdsanhead.docrefnum, "0000001")).first(db()).value();
    };
    const QString place = stored()[gdsanhead.docplace];
    // Two unsaved edits are open at the press: the place, which must survive it, and the number,
    // which must give way. The number's box has the focus and must keep it.
    editor->type("docplace", "Osijek").focus("gsirefnum").key("End").type("8").key("Ctrl+G");
    EXPECT_EQ(editor->focused(), "gsirefnum");
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000001");
    EXPECT_EQ(editor->text("docplace"), "Osijek");
    EXPECT_EQ(stored()[gdsanhead.docplace], place);
    // This save writes the place. The number that goes with it is the one received, not the typed
    // one.
    editor->key("Ctrl+S");
    EXPECT_EQ(stored()[gdsanhead.gsirefnum], "GSI-000001");
    EXPECT_EQ(stored()[gdsanhead.docplace], "Osijek");
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000001");

    editor->key("Ctrl+G");
    ASSERT_EQ(service->received.size(), 2) << "the saved change goes";
    // From here questions open as real windows, which take the focus for a time, so the check on
    // the focus covers its return too.
    script().inWindows = true;
    script().expectMessage("registriran pod brojem GSI-000002");
    // Split is typed and not saved, so the stored request equals the one sent second and nothing
    // goes out.
    editor->type("docplace", "Split").focus("gsirefnum").key("End").type("8").key("Ctrl+G");
    EXPECT_EQ(service->received.size(), 2);
    EXPECT_EQ(editor->focused(), "gsirefnum");
    EXPECT_EQ(editor->text("gsirefnum"), "GSI-000002");
    EXPECT_EQ(editor->text("docplace"), "Split");
    script().inWindows = false;
    editor->key("Ctrl+S");
    EXPECT_EQ(stored()[gdsanhead.gsirefnum], "GSI-000002");
    EXPECT_EQ(stored()[gdsanhead.docplace], "Split");
}

// Whatever the inspectorate did with a changed request, the operator is told it once (the errors of a refusal in the
// submission's window and then in the editor's), and the notice that stays on the screen says the same: "Zahtjev je
// odbijen" only where it refused the request or it never left.
TEST_P(SanitaryNotices, EachPressLeavesOnTheScreenWhatBecameOfTheRequest) {
    // Each case sets how the service answers and for which user, and lists the windows expected:
    // told is the submission's message, null where there is none. In the case of the account the
    // service would accept the request, but with the user "netko" it refuses before that.
    const struct {
        const char* name;
        Answer answer;
        const char* user;
        const char* told;
        QString standing;
        const char* repeat = nullptr; ///< the question to answer "Da" first
        const char* listed = nullptr; ///< the editor's own window of the errors, after the submission's
    } cases[] = {
        {"accepted", Answer::Accept, "", nullptr, "Zahtjev je poslan sanitarnoj inspekciji"},
        {"refused for its errors", Answer::Refuse, "", "(E101) Nepoznat tarifni broj\r(E205) Uvoznik nije upisan",
         requestRefused, nullptr, "E101 ==> Nepoznat tarifni broj\rE205 ==> Uvoznik nije upisan"},
        {"refused for the account", Answer::Accept, "netko", "nije primila zahtjev: Neispravan korisnik ili lozinka",
         requestRefused},
        {"server error", Answer::Fail, "", "javila je pogrešku (500), pa nije poznato je li zahtjev zaprimila",
         requestMayHaveArrived},
        // After the server's error, the same request goes again only once the operator says it never arrived.
        {"no answer in time", Answer::Silent, "", nullptr, requestMayHaveArrived, "nije zaprimila"},
    };
    // A short limit, so that the case in which the service stays silent ends soon.
    setSetting("gsi.timelimit", "1");
    expectLoggedError("");
    int place = 0;
    for (const auto& [name, answer, user, told, standing, repeat, listed] : cases) {
        SCOPED_TRACE(name);
        if (repeat)
            script().answer(repeat, "Da");
        service->answer = answer;
        service->user = user;
        service->password = "lozinka";
        // Both counts are taken before the press, so each case measures its own request and its
        // own windows.
        const qsizetype received = service->received.size();
        const qsizetype asked = script().asked.size();
        if (told)
            script().expectMessage(told);
        if (listed)
            script().expectMessage(listed);
        // The place gets a new number in each case, "Mjesto 1", "Mjesto 2" and so on, so the
        // stored request differs each time and is not held back as already sent.
        changeAndPress("docplace", QString("Mjesto %1").arg(++place));
        EXPECT_EQ(service->received.size(), received + 1);
        // One window is due for each text that the case sets: none for the accepted request, two
        // for the one refused for its errors, and one for each of the others, which for the silent
        // case is the question before sending.
        EXPECT_EQ(script().asked.size(), asked + (told ? 1 : 0) + (listed ? 1 : 0) + (repeat ? 1 : 0)) << "told once";
        EXPECT_THAT(script().standing, Holds(standing));
    }
    EXPECT_EQ(toldTimes("E101"), 2) << "by the submission and by the editor";
    const auto asked = std::ranges::find_if(
        script().asked, [](const Question& question) { return question.text.contains("nije zaprimila"); });
    ASSERT_NE(asked, script().asked.end());
    EXPECT_EQ(asked->title, "Sanitarna inspekcija");
}

// Pressed again with nothing new for the inspectorate, a request goes nowhere, and the operator learns what the
// inspectorate did with it when it went, and that what was saved since is not part of the request.
TEST_P(SanitaryNotices, APressWithNothingNewSaysWhatTheInspectorateDidWithTheRequest) {
    // The first press sends the request and gets the case's answer; the second is the one under
    // test. Its notice must hold each text in says and none in never, so that a registered request
    // does not read like a refused one or the reverse.
    const struct {
        const char* name;
        Answer answer;
        QStringList listed; ///< the windows of the errors that the first press shows
        const char* field;  ///< changed before the second press
        const char* value;
        QStringList says;
        QStringList never;
        // The body that the service returns word for word in the case of Answer::Given: an answer
        // that reports an error but lists none.
        QByteArray given = {};
    } cases[] = {
        {"registered, unchanged",
         Answer::Accept,
         {},
         nullptr,
         nullptr,
         {"registriran pod brojem GSI-", "Zahtjev od tada nije mijenjan.", "Zahtjev nije ponovno poslan."},
         {"ispravite", "poruk", "dokument"}},
        {"registered, changed where the request carries nothing",
         Answer::Accept,
         {},
         "transdir",
         "Bregana - Zagreb",
         {"registriran pod brojem GSI-",
          "Promjene snimljene nakon slanja ne mijenjaju ništa od onoga što zahtjev vrste \"Hrana\" sadrži, pa nisu "
          "dio zahtjeva i inspekcija ih ne dobiva.",
          "Zahtjev nije ponovno poslan."},
         {"nije mijenjan", "ispravite"}},
        {"refused, unchanged",
         Answer::Refuse,
         {"(E101)", "E101 ==>"},
         nullptr,
         nullptr,
         {"a inspekcija ga je odbila zbog ovih pogrešaka:\n(E101) Nepoznat tarifni broj\n(E205) Uvoznik nije upisan "
          "u registar\n",
          "ispravite ono što inspekcija navodi"},
         {"GSI-", "registriran", "takav kakav je"}},
        {"refused without naming an error",
         Answer::Given,
         {"(inspekcija nije navela pogreške)"},
         nullptr,
         nullptr,
         {"odbila", "ispravite"},
         {"zaprimila", "registriran"},
         "<odgovor><idzahtjeva/><imagreske>true</imagreske><listagresaka/></odgovor>"},
    };
    int place = 0;
    for (const auto& [name, answer, listed, field, value, says, never, given] : cases) {
        SCOPED_TRACE(name);
        service->answer = answer;
        service->given = given;
        for (const QString& window : listed)
            script().expectMessage(window);
        // The changed place makes the first press send, whatever the case before it left behind.
        changeAndPress("docplace", QString("Mjesto %1").arg(++place));
        // Counted after the first press, so an unchanged count below shows that the second one
        // sent nothing.
        const qsizetype received = service->received.size();

        // The second case saves a field that a food request does not carry. The stored row
        // changes, but what would be sent does not.
        if (field)
            editor->fill(field, value).key("Ctrl+S");
        script().expectMessage("Zahtjev SAN 0000001 poslan je sanitarnoj inspekciji");
        editor->press("cmdexpg2bsan");
        EXPECT_EQ(service->received.size(), received);
        EXPECT_EQ(script().asked.last().title, "Sanitarna inspekcija");
        // The last question is the notice of the second press, since the windows of the first came
        // before it.
        const QString notice = script().asked.last().text;
        for (const QString& text : says)
            EXPECT_THAT(notice, Holds(text));
        for (const QString& text : never)
            EXPECT_THAT(notice, testing::Not(Holds(text)));
    }
}

// The server ends the store of what goes, or of the inspectorate's answer, so that another can go on: the store is done
// again, and the request goes once with its number kept. Where it ends every try of what goes, nothing goes. Either
// way the model's row holds what is stored, and none of what a try that was undone wrote.
TEST_P(SanitaryNotices, AStoreThatTheServerEndsIsDoneAgainAndTheModelHoldsWhatStands) {
    if (!onServer())
        GTEST_SKIP() << "Only a server ends a statement for another";
    // The first case ends the store made before sending. The condition in the second matches an
    // update that changes the number, which is the store of the answer. The third ends as many
    // tries as the submission makes, so it gives up and nothing goes.
    const struct {
        const char* name;
        Ending ending;
        bool goes;
    } cases[] = {
        {"what goes, ended once", {.atCommit = true}, true},
        {"the answer, ended once", {.atCommit = true, .condition = "NEW.gsirefnum <> OLD.gsirefnum"}, true},
        {"what goes, ended at every try", {.times = stepAttempts, .atCommit = true}, false},
    };
    const Sql ofRequest = equals(gdsanhead.docrefnum, "0000001");
    // The row as it was before any submission; the cases below are set back to it.
    const Record unsent = select(gdsanhead).where(ofRequest).first(db()).value();
    const DeclaredColumn* const submission[] = {&gdsanhead.gsirefnum, &gdsanhead.gsisent,    &gdsanhead.gsiwait,
                                                &gdsanhead.gsidata,   &gdsanhead.gsiversion, &gdsanhead.gsierrors};
    for (const auto& [name, ending, goes] : cases) {
        SCOPED_TRACE(name);
        // Puts the submission's six columns back to their first values. Otherwise the second case
        // would find the request already sent and hold it back.
        Record earlier;
        for (const DeclaredColumn* column : submission)
            earlier.set(column->name, unsent.value(column->name));
        updateRows(db(), gdsanhead, earlier, ofRequest);
        service->received.clear();
        // Each case has a new session and model, read after the reset, so no row in memory carries
        // over from the case before.
        DataSession session;
        SanitaryModel request{session, sanitarySources()};
        ASSERT_TRUE(request.dataRead(gdsanhead, {{gdsanhead.uq_id, unsent[gdsanhead.uq_id]}}));
        std::optional<GsiAnswer> answer;
        {
            // The block limits the interference to the submission itself, so the reads that follow
            // are not touched by it.
            ServerEnds ends(db(), "gdsanhead", ending);
            if (!goes) {
                expectLoggedError("ended for another");
                script().expectMessage("Zahtjev nije poslan.");
            }
            answer = request.gsiSubmit();
            // Shows that the server did end the expected number of tries; otherwise a case could
            // pass undisturbed.
            EXPECT_EQ(ends.ended(), ending.times);
        }

        const Record stored = select(gdsanhead).where(ofRequest).first(db()).value();
        EXPECT_EQ(service->received.size(), goes ? 1 : 0);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->withheld, !goes);
        // The stored number is the one in the answer if the request went, and the earlier one if
        // it was withheld.
        EXPECT_EQ(stored[gdsanhead.gsirefnum], goes ? answer->idzahtjeva : unsent[gdsanhead.gsirefnum]);
        EXPECT_EQ(!isEmpty(stored[gdsanhead.gsidata]), goes);
        // Compares the model's row with the database column by column. A value written by a try
        // that was rolled back would show up here as a difference.
        const Cursor& head = request.cursor(gdsanhead);
        for (const DeclaredColumn* column : submission)
            EXPECT_EQ(head.value(column->name), stored.value(column->name)) << column->name.toStdString();
    }
}

} // namespace
} // namespace vestar
