/*
 * Drives phytosanitary requests through the office's screens, from the button on a transit
 * declaration to the saved row, the list, the printed form and the XML file. The tests act as an
 * operator would and then compare the screen, the printers' jobs or the database with what they
 * expect. The sample office holds one request from the start, so a request made by a test is the
 * second in the database. Answers to dialogs and expected messages are scripted before the press
 * that brings them up.
 */
#include "framework/controller/controller.h"
#include "inspection/phytosanitary/tables.h"
#include "platform/files/files.h"
#include "support/test_printers.h"
#include "transit/declaration/declarations.h"

using testing::AllOf;

namespace vestar {
namespace {

struct PhytosanitaryRequests : Declarations {
    // Ordering by key puts the sample office's request at index 0 and one that a test adds at
    // index 1.
    static QList<Record> stored() { return select(gdfito).orderBy(gdfito.uq_id).rows(db()); }
};

TEST_F(PhytosanitaryRequests, OneStartedOnADeclarationIsSavedAtOnceListedAndPrinted) {
    TestPrinters printers;
    const Record declaration = sample("UZ-5");
    const Record firstItem = itemsOf(declaration).first();
    const Screen editor = office.open("NCTS").select("LRN", declaration[gdhead.locrefnum]).press("FITO");
    EXPECT_EQ(editor.text("gdlocrefnum"), declaration[gdhead.locrefnum]);
    EXPECT_EQ(editor.text("goodsdesc"), firstItem[gditem.goodsdesc]);
    EXPECT_EQ(editor.text("consignorname"), declaration[gdhead.consignor.name]);
    EXPECT_TRUE(editor.enabled("cmdsave"));
    EXPECT_FALSE(editor.enabled("cmdprint")) << "a request not yet stored is not printed";

    editor.key("Ctrl+S").close();
    ASSERT_EQ(stored().size(), 2) << "the sample office's request and this one";
    // The sample's request has number 0000001, so the next in the series is 0000002.
    EXPECT_EQ(stored()[1][gdfito.docrefnum], "0000002");
    EXPECT_EQ(stored()[1][gdfito.idtrmcrossbrd], declaration[gdhead.idtrmcrossbrd]);

    const Screen list = office.open("Fitopatološki zahtjevi");
    EXPECT_EQ(list.column("Broj"), QStringList({"0000002", "0000001"}));
    list.key("F2").press("Ispis");
    // Stops the test here when nothing was printed, since the next check reads the first job.
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(), AllOf(Holds("Zahtjev za fitosanitarni pregled"), Holds("0000002"),
                                               Holds(declaration[gdhead.locrefnum])));
}

TEST_F(PhytosanitaryRequests, TheQuantityKeepsItsDecimals) {
    const Screen editor = office.open("NCTS").select("LRN", sample("UZ-5")[gdhead.locrefnum]).press("FITO");
    // The operator types a decimal comma: "18250,75" must be stored as 18250.75, neither cut to
    // 18250 nor read as 1825075.
    editor.fill("goodsquantity", "18250,75").key("Ctrl+S");
    EXPECT_EQ(stored().value(1)[gdfito.goodsquantity], 18250.75_d);
}

TEST_F(PhytosanitaryRequests, OneDeletedMeanwhileIsNotPrintedBlank) {
    TestPrinters printers;
    const Screen list = office.open("Fitopatološki zahtjevi");
    list.press("cmdnew").key("Ctrl+S").close();
    // The rows go behind the list's back, so the list still shows a request that the database no
    // longer has.
    deleteRows(db(), gdfito, "1 = 1");
    expectLoggedError("nije pronađen");
    script().expectMessage("nije pronađen");
    list.key("F2").press("Ispis");
    EXPECT_TRUE(printers.jobs.isEmpty());
}

TEST_F(PhytosanitaryRequests, TheListMovesButWritesXmlOnlyWhenToldTo) {
    const Screen list = office.open("Fitopatološki zahtjevi");
    EXPECT_EQ(list.headers(), QStringList({"Broj", "Pošiljatelj", "Primatelj", "Datum", "LRN", "CI prijave"}));
    for (const char* button :
         {"cmdnew", "cmdedit", "cmddelete", "cmdfind", "cmdprint", "cmdfirst", "cmdprev", "cmdnext", "cmdlast"})
        EXPECT_TRUE(list.shows(button)) << button;
    EXPECT_FALSE(list.shows("cmdreload"));
    EXPECT_FALSE(list.shows("cmdexpxml"));

    script().chooseFile("fito.xml");
    EXPECT_TRUE(doCompFactory("viewer", "factory", "gdfito")->execTask("EXPORT"));
    ASSERT_EQ(script().fileRequests.size(), 1);
    EXPECT_EQ(script().fileRequests[0].suggestion, "C0015B");
    const QString xml = QString::fromUtf8(readFile("fito.xml"));
    // The sample office's single request gives a single number element.
    EXPECT_EQ(xml.count("<docrefnum>"), 1);
    EXPECT_THAT(xml, Holds(stored()[0][gdfito.docrefnum]));
}

} // namespace
} // namespace vestar
