#include "framework/context/app.h"
#include "g2b/tables.h"
#include "platform/files/files.h"
#include "support/stand_ins.h"
#include "transit/declaration/declarations.h"

#include <QTableView>

namespace vestar {
namespace {

struct DeclarationListing : Declarations {
    QStringList received;

    void standIn(const QString& module) {
        registry().addFactory<StandInFactory>(
            module, module, &received, StandIn::Describe([](const QString& type, const Record& data) {
                // The last item's number shows that the items travel with the header: UZ-5 yields
                // "3" at the end. A declaration without items would break last().
                return QStringList{type, data[gdhead.commrefnum],
                                   data.at(itemsMember).records().last()[gditem.itemnum]};
            }));
    }
    QString take() { return std::exchange(received, {}).join(' '); }
    Screen listAt(const QString& reference) {
        return office.open("NCTS").select("LRN", sample(reference)[gdhead.locrefnum]);
    }
};

TEST_F(DeclarationListing, ButtonsHandTheWholeDeclarationToTheirModules) {
    const Screen list = listAt("UZ-5");
    for (const char* module : {"invoice", "receipt", "gdsan", "gdfito"})
        standIn(module);
    // Only the first entry spells out std::pair, because a bare brace list gives the compiler no
    // element type to deduce from.
    for (const auto& [button, editor] : {std::pair{"RAČUN", "invoice.editor2"},
                                         {"POTVRDA", "receipt.editor"},
                                         {"SAN", "gdsan.editor"},
                                         {"FITO", "gdfito.editor"}}) {
        list.press(button);
        EXPECT_EQ(take(), QString(editor) + " GD UZ-5 3");
    }
    // Set while the list is already open, so the editor must be chosen at the press, not when the
    // screen is built.
    app().company.gdinvoldeditor = true;
    list.press("RAČUN");
    EXPECT_EQ(take(), "invoice.editor GD UZ-5 3");

    script().expectMessage("\"ced\" nije instaliran");
    list.press("CED");
}

TEST_F(DeclarationListing, PrintOffersFitTheSecurityFlagAndTheMessages) {
    app().company.dispprovobl = "NAS";
    standIn("printman");
    const Record accepted = sample("UZ-3");
    // Tied to UZ-3 by its MRN alone, so DM101PPI may appear among the offers for UZ-3 but not for
    // UZ-5.
    insertRow(db(), g2bmsg,
              {{g2bmsg.doctype, "DM101"}, {g2bmsg.msgsend, "NTA.HR"}, {g2bmsg.movrefnum, accepted[gdhead.movrefnum]}});

    const Screen list = listAt("UZ-5");
    list.press("cmdprint");
    EXPECT_EQ(take(), "+IE015OSNPOD INTERNAPPSI PPSIPOPISSTAVAKA IE015OBRDUG DISPPROV/NAS");
    list.select("LRN", accepted[gdhead.locrefnum]).press("cmdprint");
    EXPECT_EQ(take(), "+IE015OSNPOD INTERNAPPI POPISSTAVAKA IE015OBRDUG DISPPROV/NAS DM101PPI");
}

TEST_F(DeclarationListing, AnUnsentDeclarationIsExportedAndDeleted) {
    const Record head = sample("UZ-5");
    const Screen list = listAt("UZ-5");
    script().chooseFile("bare.xml");
    list.press("cmdexport");
    // Joins the root element's name and the first child of the second Packages among its siblings;
    // local-name() makes the match independent of the XML namespace.
    EXPECT_EQ(runTool("xmllint", {"--xpath", "concat(name(/*), ' ', //*[local-name()='Packages'][2]/*[1])", "bare.xml"})
                  .trimmed(),
              "CC015B EV 7-24");
    EXPECT_THAT(readFile("bare.xml"), Holds("Šećer"));

    script().answer("obrisati", "Da");
    list.press("cmddelete");
    EXPECT_FALSE(list.column("LRN").contains(head[gdhead.locrefnum]));
    EXPECT_TRUE(itemsOf(head).isEmpty());
}

TEST_F(DeclarationListing, RowsShowTheirStatus) {
    updateRows(db(), gdhead, {{gdhead.custstatcode, "016"}}, equals(gdhead.commrefnum, "UZ-4"));
    // Opens the list anew on each call, so the status written above is read from the database.
    const auto look = [&](const QString& reference, int role) {
        return listAt(reference).control<QTableView>("grid1").currentIndex().data(role);
    };
    EXPECT_EQ(look("UZ-2", Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 128));
    EXPECT_TRUE(look("UZ-2", Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(look("UZ-4", Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_FALSE(look("UZ-5", Qt::FontRole).isValid());
    // Whatever the desktop's palette.
    EXPECT_EQ(look("UZ-5", Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(look("UZ-5", Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(look("UZ-2", Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
}

TEST_F(DeclarationListing, MessagesThatCannotBeReadForTheNextRowAreTold) {
    // Opened while the table still exists, so the failing read is the one for the row that Down
    // moves to.
    const Screen list = office.open("NCTS");
    db().execute("ALTER TABLE g2bmsg RENAME TO away");
    expectLoggedError("g2bmsg");
    script().expectMessage("");
    list.key("Down");
    db().execute("ALTER TABLE away RENAME TO g2bmsg");
}

} // namespace
} // namespace vestar
