/*
 * Drives the "Intrastat obrasci" list as an operator would and checks what each button leaves on
 * the row, in the database, at customs and on disk. A test first stores declarations through the
 * data component, then opens the list on them, because rows already on screen change only when the
 * list is read again. PINs, dialog answers, file choices and expected log errors are queued before
 * the press that uses them. The fixture holds the office, the customs service and the drafts
 * folder that these steps share.
 */
#include "app/data/data_controller.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "g2b/tables.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "invoicing/invoices/tables.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "platform/xml/xml_document.h"
#include "support/customs.h"
#include "support/stand_ins.h"
#include "support/test_support.h"

#include <QTableView>
#include <QTreeWidget>

namespace vestar {
namespace {

/// What the row of the current declaration looks like.
struct Look {
    QColor background;
    QColor foreground;
    bool bold;

    // Lets EXPECT_EQ compare background, foreground and weight in one go, so a row that is right
    // in colour but wrong in weight still fails.
    bool operator==(const Look&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages: a sent row
// prints as "#ffffff/#000000 bold" instead of raw bytes. It must stay in the namespace of Look.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.background.name().toStdString() << '/' << look.foreground.name().toStdString()
         << (look.bold ? " bold" : "");
}

// A role that yields no colour reads back as an invalid QColor, which equals none of these, so the
// list must supply explicit colours even for a plain row.
const QColor white(255, 255, 255), black(0, 0, 0), navy(0, 0, 128), red(255, 128, 128), yellow(255, 255, 0);

// The office is declared before the customs because the customs is built from it. The drafts path
// is relative and therefore resolves against the working directory of the test.
struct IntrastatList : testing::Test {
    Office office{{.edition = "MIRDAN"}};
    Customs customs{office, Customs::Pin::ToBeAsked};
    QDir drafts{"G2B documents/drafts"};

    /// A February arrival of a firm in Čakovec with one item of timber, stored as `number`.
    static Record store(const QString& number, const Record& differences = {}, const QString& commodity = "44071190") {
        auto data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "inst"));
        EXPECT_TRUE(data->execTask("NEW"));
        // NEW has to run before the cursors are filled: it gives the head its defaults and adds
        // one blank item, which is why the item below is set without adding one.
        IntrastatModel& model = data->modelAs<IntrastatModel>();
        Cursor& head = model.cursor(insthead);
        Record values{{"declrefnum", number},           {"typeofdecl", "I"},        {"goodsflowdir", "1"},
                      {"refperyear", "2026"},           {"refpermonth", "02"},      {"psipartyname", "Drvo d.o.o."},
                      {"psipartytin", "HR58310274961"}, {"psipartycity", "Čakovec"}};
        // The differences win over the defaults, so {{"psipartytin", ""}} stores a declaration
        // whose tax number is empty while the other values stay.
        values.merge(differences);
        for (const QString& name : values.names())
            head.set(name, values.value(name));
        Cursor& item = model.cursor(institem);
        item.set(institem.cn8code, commodity);
        item.set(institem.ctydispexpcode, "AT");
        item.set(institem.nettomass, 120_d);
        item.set(institem.goodsinvvalue, 10400_d);
        // Brings the item's figures into the totals of the head before both are saved together.
        model.sumItems();
        EXPECT_TRUE(model.dataSave());
        return select(insthead).where(equals(insthead.declrefnum, number)).first(db()).value();
    }

    Screen listAt(const QString& number) { return office.open("Intrastat obrasci").select("Broj", number); }

    // Reads the current row of the grid, so the row in question has to be selected first. The
    // colours come from the model's roles and not from painted pixels.
    static Look look(const Screen& list) {
        const QModelIndex row = list.control<QTableView>("grid1").currentIndex();
        return {row.data(Qt::BackgroundRole).value<QColor>(), row.data(Qt::ForegroundRole).value<QColor>(),
                row.data(Qt::FontRole).value<QFont>().bold()};
    }
    // Sorted by name, so a test can address a draft by its position.
    QStringList draftNames() const { return drafts.entryList(QDir::Files, QDir::Name); }
};

// Follows one declaration through its life: plain when stored, bold once sent, navy and no longer
// bold once the registration is shown. It then tries to delete it and to send it again, both
// unchanged and changed.
TEST_F(IntrastatList, ASentFormIsBoldUntilCustomsRegistersItAndThenItCannotBeDeleted) {
    store("0000001");
    const Screen list = listAt("0000001");
    EXPECT_EQ(look(list), (Look{white, black, false}));

    Customs::enterPin();
    list.press("-> G2B");
    // Stops the test here if nothing was accepted, since the next line reads the last message.
    ASSERT_EQ(customs.accepted.size(), 1);
    const sandbox::Submission sent = customs.lastMessage();
    EXPECT_EQ(sent.message.name(), "ns4:IR001A");
    EXPECT_THAT(sent.document, Holds("<b2g:Description>ir001a_0000001<"));
    EXPECT_EQ(sent.message.text("Envelope/Declaration/Item/CN8Code"), "44071190");
    EXPECT_EQ(look(list), (Look{white, black, true}));

    // Ctrl+R fetches the replies to the declaration's own forms; the row shows them once the list is read again.
    EXPECT_EQ(select(insthead).first(db()).value()[insthead.regrefnum], "");
    list.key("Ctrl+R");
    // Only one declaration is stored, so the first row is the one that was sent. The reply has
    // reached the table by now, while the row on screen still has its old look until the reload
    // below.
    const QString number = select(insthead).first(db()).value()[insthead.regrefnum];
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(look(list), (Look{white, black, true}));
    list.press("cmdreloadg2b");
    EXPECT_EQ(list.cell("Registracijski broj"), number);
    EXPECT_EQ(look(list), (Look{white, navy, false}));
    // "G2B" shows the form with the reply under it.
    list.press("cmdg2bmsgtree");
    // This is a reference into the window's tree, so it is used only while that window is open.
    const QTreeWidgetItem& sentForm = *office.window("Prikaz poruka").control<QTreeWidget>("fldtree").topLevelItem(0);
    EXPECT_TRUE(sentForm.text(0).startsWith("IR001")) << sentForm.text(0).toStdString();
    ASSERT_EQ(sentForm.childCount(), 1);
    EXPECT_TRUE(sentForm.child(0)->text(0).startsWith("IR905"));
    office.window("Prikaz poruka").close();

    // Deleting asks twice: the confirmation is answered with yes, the notice about the assigned
    // number is acknowledged, and the row must still be there.
    script().answer("obrisati", "Da");
    script().answer("Evidencijski broj  je dodijeljen", "U redu");
    list.press("cmddelete");
    EXPECT_EQ(list.column("Broj"), QStringList{"0000001"});

    // Registered, the same form does not go again; changed and saved, it does, as a message of its own.
    script().expectMessage("i registrirala obrazac pod brojem " + number + ". Od tada se u obrascu nije promijenilo");
    list.press("-> G2B");
    ASSERT_EQ(customs.accepted.size(), 1);
    // The change goes straight into the table and the list is not reloaded, so the next send has
    // to judge the stored row and not the one on screen.
    updateRows(db(), insthead, {{insthead.psiparty.city, "Varaždin"}}, equals(insthead.declrefnum, "0000001"));
    list.press("-> G2B");
    ASSERT_EQ(customs.accepted.size(), 2);
    EXPECT_NE(customs.accepted[0].traderMsgId, customs.accepted[1].traderMsgId);
}

TEST_F(IntrastatList, RefusedFormsAreRedAndOneWithoutAReportingUnitYellow) {
    store("0000001", {}, "");                // an item without its commodity: IR906A
    store("0000002", {{"refpermonth", ""}}); // no month, which the schema refuses: CC917A
    store("0000003", {{"psipartytin", ""}});
    const Screen list = office.open("Intrastat obrasci");
    // Yellow is checked before anything is sent, so it comes from the empty tax number alone and
    // not from a reply.
    EXPECT_EQ(look(list.select("Broj", "0000003")), (Look{yellow, black, false}));

    // One PIN entry serves both sends below.
    Customs::enterPin();
    list.select("Broj", "0000001").press("-> G2B");
    list.select("Broj", "0000002").press("-> G2B");
    // No Ctrl+R is pressed here: after the sends, a reload is enough for both rows to turn red.
    list.press("cmdreloadg2b");
    for (const char* number : {"0000001", "0000002"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(look(list.select("Broj", number)), (Look{red, black, false}));
    }
    const auto status = [](const char* number) {
        return select(insthead).where(equals(insthead.declrefnum, number)).first(db()).value()[insthead.custstatcode];
    };
    // The status is the number inside the name of the reply: IR906A gives 906 and CC917A gives
    // 917.
    EXPECT_EQ(status("0000001") + ' ' + status("0000002"), "906 917");
}

TEST_F(IntrastatList, AFormThatCannotBeSignedIsLeftAsTheDeclarationsOnlyDraft) {
    store("2026/../7");
    store("0000002");
    makeFolder(drafts.path());
    // A draft of a different declaration, laid down beforehand, shows that replacing a draft
    // touches only the files of the declaration being sent.
    writeFile(drafts.filePath("ir001a_0000009__12345678.g2b"), "another declaration's");
    const Screen list = office.open("Intrastat obrasci");

    // The first declaration is tried twice with another in between. Three files must remain: one
    // draft for each declaration, the newer replacing the older, and the foreign one.
    for (const char* number : {"2026/../7", "0000002", "2026/../7"}) {
        Customs::enterPin("0000");
        expectLoggedError("PIN");
        list.select("Broj", number).press("-> G2B");
    }
    EXPECT_TRUE(customs.calls.isEmpty());
    const QStringList names = draftNames();
    ASSERT_EQ(names.size(), 3) << names.join(' ').toStdString();
    EXPECT_TRUE(names[0].startsWith("ir001a_0000002__"));
    EXPECT_EQ(names[1], "ir001a_0000009__12345678.g2b");
    // Slashes and dots in the number become underscores in the file name: the four characters
    // "/../" turn into "____", so 2026/../7 gives 2026____7 and cannot lead out of the folder. The
    // description inside the draft keeps the number as it was typed.
    EXPECT_TRUE(names[2].startsWith("ir001a_2026____7__"));
    const XmlDocument draft = XmlDocument::fromFile(drafts.filePath(names[2]));
    EXPECT_EQ(draft.root().text("Content/Description"), "ir001a_2026/../7");
    EXPECT_FALSE(draft.root().find("Signature"));
    // A form that was not signed leaves no message row, so the draft is its only trace.
    EXPECT_TRUE(select(g2bmsg).rows(db()).isEmpty());

    // Where the draft cannot go, the operator hears of it.
    drafts.removeRecursively();
    Customs::enterPin("0000");
    expectLoggedError("PIN");
    expectLoggedError("drafts");
    script().expectMessage("Nacrt obrasca nije zapisan.");
    list.press("-> G2B");
}

TEST_F(IntrastatList, XmlWritesTheUnsignedFormIntoTheChosenFile) {
    store("IS/3");
    const Screen list = listAt("IS/3");
    script().chooseFile("first.xml");
    script().chooseFile("second.xml");
    // The two exports take the queued names in order. Both files hold the same declaration, so
    // they can be compared below.
    list.press("-> XML").press("-> XML");
    EXPECT_EQ(script().fileRequests[0].title, "Intrastat obrazac (IR001)");
    EXPECT_EQ(script().fileRequests[0].suggestion, "ir001a_IS_3.xml");

    // Matching on local-name() finds the element whatever namespace prefix it carries.
    const QString traderMsgId = "string(//*[local-name()='TraderMsgId'])";
    // The path goes by position: the form must be inside the fourth child of the root's second
    // child, so an element added before it would break this check.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "name(/*/*[2]/*[4]/*)", "first.xml"}).trimmed(), "ns4:IR001A");
    EXPECT_NE(runTool("xmllint", {"--xpath", traderMsgId, "first.xml"}),
              runTool("xmllint", {"--xpath", traderMsgId, "second.xml"}));
    EXPECT_THAT(readFile("first.xml"), testing::Not(Holds("Signature")));
    EXPECT_THAT(readFile("first.xml"), Holds("Čakovec"));

    // An empty choice means the operator cancelled. The request is counted as the third, and no
    // message or error is expected.
    script().chooseFile("");
    list.press("-> XML");
    EXPECT_EQ(script().fileRequests.size(), 3);

    // A file that cannot be written is no export.
    script().chooseFile("missing/form.xml");
    expectLoggedError("missing");
    script().expectMessage("Obrazac nije zapisan u datoteku \"missing/form.xml\".");
    list.press("-> XML");

    // A declaration deleted meanwhile gives no blank form.
    deleteRows(db(), insthead, equals(insthead.declrefnum, "IS/3"));
    expectLoggedError("nije pronađen");
    script().expectMessage("nije pronađen");
    list.press("-> XML");
    EXPECT_TRUE(customs.calls.isEmpty());
}

TEST_F(IntrastatList, AnInvoiceTakesTheStoredDeclaration) {
    QStringList received;
    // Registered before the press so that the button reaches this factory instead of the real
    // invoice editor. It writes into `received`, which therefore has to outlive the press.
    registry().addFactory<StandInFactory>(
        "invoice", "invoice", &received, StandIn::Describe([](const QString& type, const Record& data) {
            // Reports the type, the declaration's number, the tax number and the count of items
            // handed over. With the one item from store() the last part is "1".
            return QStringList{type, data[insthead.declrefnum], data[insthead.psiparty.tin],
                               QString::number(data.at("Items").records().size())};
        }));
    store("0000004");
    app().company.gdinvoldeditor = true; // which only the transit declarations follow
    listAt("0000004").press("RAČUN");
    EXPECT_EQ(received.join(' '), "invoice.editor2 INSTGD 0000004 HR58310274961 1");
}

TEST_F(IntrastatList, AnInvoiceStartedFromTheListChargesTheReportingUnitAndKeepsTheDeclarationsFigures) {
    store("0000005");
    // No factory is replaced here, so the real invoice editor opens on the declaration's data. The
    // asterisk in its caption marks an unsaved invoice and is gone after the save.
    const Screen invoice = listAt("0000005").press("RAČUN");
    EXPECT_EQ(invoice.caption(), "* Računi");
    EXPECT_EQ(invoice.text("customername"), "Drvo d.o.o.");
    EXPECT_EQ(invoice.page("Ostalo").text("gdlocrefnum"), "0000005");
    const Screen goods = invoice.page("Prijava i roba");
    EXPECT_EQ(goods.text("customertaxnum"), "HR58310274961");
    EXPECT_EQ(goods.text("totalgoodsvalue"), "10.400,00");
    // The declaration keeps no gross mass, and the invoice takes none.
    EXPECT_EQ(goods.text("totalgrossmass"), "0,000");

    invoice.page("Račun").fill("doctype", "Bezgotovinski račun");
    invoice.press("cmditemnew").fill("sifra", "USL001").press("cmditemsave").press("cmdsave");
    EXPECT_EQ(invoice.caption(), "Računi");
    // Finds the invoice by the declaration number it was started from, which shows that the link
    // to its source was stored too.
    const Record stored = select(invhead).where(equals(invhead.source.gdlocrefnum, "0000005")).first(db()).value();
    EXPECT_EQ(QString(stored[invhead.source.gdtype]).trimmed(), "INSTGD");
    EXPECT_EQ(QString(stored[invhead.customer.name]).trimmed(), "Drvo d.o.o.");
}

} // namespace
} // namespace vestar
