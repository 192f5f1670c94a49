/*
 * Checks how the XML about a customs office becomes a tree of seasons, opening hours, traffic
 * types and roles, and how the office windows save, find and show offices. The first test calls
 * parseOfficeInfo directly on a memo. The others work through the screens, where the seasons are
 * the top-level items of the fldinfo tree.
 */
#include "data/database/db.h"
#include "framework/lookup/lookup_cache.h"
#include "master/customs_offices/office_info.h"
#include "master/customs_offices/tables.h"
#include "support/office.h"

#include <QTreeWidget>

using testing::ElementsAre;

namespace vestar {
namespace {

// Puts a node before its children and adds one '>' per level, so a role under a traffic type,
// hours and a season starts with >>>.
QStringList outline(const std::vector<OfficeInfoNode>& nodes, const QString& indent = {}) {
    QStringList lines;
    for (const OfficeInfoNode& node : nodes)
        lines << indent + node.text << outline(node.children, indent + '>');
    return lines;
}

QString role(const QString& code, const QString& traffic) {
    return QString("<CUSOFFROLCOM112><Rol70>%1</Rol70><TraTyp71>%2</TraTyp71></CUSOFFROLCOM112>").arg(code, traffic);
}

TEST(OfficeInfo, GroupsRolesByTrafficTypeAndShowsWhatItDoesNotKnowAsItIs) {
    // DEP for R occurs twice but is listed once, and DES joins the same R group although a PP role
    // stands between them. The unknown PX and the lower-case dep are shown as they are. In the
    // second season, 2013 is no full date and stays as written, while day 8 gives no day name.
    const QString memo =
        "<CUSOFFTIM110><SeaEndDat61>20121231</SeaEndDat61><CUSOFFTIMLIN111>"
        "<DayInTheWeeBEGDA63>1</DayInTheWeeBEGDA63><DayInTheWeeENDDA66>5</DayInTheWeeENDDA66>"
        "<OpeHouTimFirPerF64>0800</OpeHouTimFirPerF64><OpeHouTimFirPerT65>1900</OpeHouTimFirPerT65>" +
        role("DEP", "R") + role("EXT", "PP") + role("DES", "R") + role("DEP", "R") + role("dep", "PX") +
        "</CUSOFFTIMLIN111><SeaCod57>1</SeaCod57><SeaNam58>Ljeto</SeaNam58><SeaStaDat60>20120701</SeaStaDat60>"
        "</CUSOFFTIM110><Other/><CUSOFFTIM110><SeaCod57>2</SeaCod57><SeaStaDat60>2013</SeaStaDat60><CUSOFFTIMLIN111>"
        "<DayInTheWeeBEGDA63>8</DayInTheWeeBEGDA63></CUSOFFTIMLIN111></CUSOFFTIM110>";
    EXPECT_THAT(outline(parseOfficeInfo(memo)),
                ElementsAre("1 Ljeto ( 01.07.2012 - 31.12.2012 )", ">pon - pet   0800 - 1900 ", ">>Cestovni promet",
                            ">>>Otpremna carinarnica", ">>>Odredišna carinarnica", ">>Cjevovod",
                            ">>>Izlazna carinarnica", ">>PX", ">>>dep", "2  ( 2013 -  )", "> -     -  "));
}

struct CustomsOffices : testing::Test {
    static QStringList seasons(const Screen& window) {
        const auto& tree = window.control<QTreeWidget>("fldinfo");
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts << tree.topLevelItem(i)->text(0);
        return texts;
    }

    // Stands before list, whose initialiser opens its window through it.
    Office office;
    Screen list = office.open("Carinarnice");
};

TEST_F(CustomsOffices, SavedOfficeIsFoundByTheBeginningOfItsNumber) {
    // The second save changes the row that the first one added. No sifra is filled in: 49991 comes
    // from the office number.
    list.press("cmdnew")
        .fill({{"offcode", "HR049991"}, {"offname", "Staro"}})
        .press("cmdsave")
        .fill("offname", "Bakar")
        .press("cmdsave")
        .close();
    EXPECT_EQ(dbGetLookupRec("CI", "offcode", "HR049991").value()[carine.sifra], "49991");

    auto editor = list.press("cmdnew");
    // The typed beginning narrows the list whatever its case, to the four numbers starting with
    // HR04.
    auto offices = editor.type("hoffrefnum", "hr04").key("F5");
    EXPECT_THAT(offices.column("Šifra"), testing::UnorderedElementsAre("HR040010", "HR040037", "HR041068", "HR049991"));
    offices.select("Šifra", "HR049991").key("Return");
    EXPECT_EQ(editor.text("hoffname"), "Bakar");
    EXPECT_EQ(editor.fill("hoffrefnum", "").text("hoffname"), "");
}

TEST_F(CustomsOffices, OneWindowShowsTheInformationOfTheCurrentOffice) {
    auto window = list.select("Šifra", "HR070173").press("cmdinfo");
    EXPECT_EQ(window.caption(), "Carinarnice");
    EXPECT_THAT(seasons(window), ElementsAre("1 Cijela godina ( 01.07.2013 - 31.12.2099 )"));
    EXPECT_FALSE(window.enabled("offname"));
    window.key("Ctrl+B, Ctrl+I, Ctrl+N");
    EXPECT_EQ(window.text("offcode"), "HR070173");

    // The window opened for the earlier office is reused, so the same handle now reads Škrljevo.
    list.select("Šifra", "HR041068").press("cmdinfo");
    EXPECT_EQ(window.text("offname"), "Škrljevo");
    EXPECT_THAT(seasons(window), ElementsAre());
    window.close();

    // The unclosed element cannot be parsed, so the tree gets one item with a message, and the
    // error is logged as well.
    updateRows(db(), carine, {{carine.info, "<CUSOFFTIM110>"}}, equals(carine.offcode, "HR041068"));
    expectLoggedError("Informacije o uredu");
    EXPECT_THAT(seasons(list.press("cmdinfo")), ElementsAre(Holds("nije moguće pročitati")));
}

} // namespace
} // namespace vestar
