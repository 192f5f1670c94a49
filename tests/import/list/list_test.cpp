#include "declarations.h"

#include "app/commands/command_bar.h"
#include "controls/controls.h"
#include "framework/context/app.h"
#include "g2b/tables.h"
#include "platform/settings/settings.h"
#include "sandbox/customs/intrastat.h"
#include "support/customs.h"
#include "support/stand_ins.h"
#include "support/test_support.h"

#include "master/code_lists/tables.h"
#include <QTableView>
#include <QTreeWidget>

namespace vestar {
namespace {

struct ImportList : SampleImportDeclarations {
    QStringList received;

    // Registers a factory under the module's name. What it is given is put down as the type, the
    // reference and the number of items, so `AISGD UV-1 2` is the declaration UV-1 with two items.
    void standIn(const QString& module) {
        registry().addFactory<StandInFactory>(
            module, module, &received, StandIn::Describe([](const QString& type, const Record& data) {
                return QStringList{type, data[aisgdhead.comrefnum], QString::number(data.at("Items").records().size())};
            }));
    }
    // Empties the list as it reads it, so a second call gives what has come since the first.
    QString take() { return std::exchange(received, {}).join(' '); }

    /// The buttons of the list's bar from left to right.
    static QStringList buttons(const Screen& list) {
        // The children come in the order they were added and not as they stand on the screen,
        // hence the sort by line and then by place in the line.
        QList<Button*> found = list.widget().findChild<CommandBar*>()->findChildren<Button*>();
        // In reading order: the bar goes on on a second line where the window is narrow.
        std::ranges::sort(found, {}, [](const Button* button) { return std::pair(button->y(), button->x()); });
        QStringList names;
        for (const Button* button : found) {
            // Hidden buttons are children of the bar too and must not be counted.
            if (button->isVisible())
                names << button->objectName();
        }
        return names;
    }
    // The row carries no `pcguid`, so the two numbers are all that can tie it to a declaration.
    // Either may be empty.
    static Record message(const QString& kind, const QString& lrn, const QString& mrn) {
        return {{g2bmsg.doctype, kind},
                {g2bmsg.msgsend, "NAIA.HR"},
                {g2bmsg.locrefnum, lrn},
                {g2bmsg.movrefnum, mrn},
                {g2bmsg.msgname, kind + " poruka"}};
    }
};

// Covers the limit of 500, the mark of the invoice or receipt, and the ways in which a message
// finds its declaration.
TEST_F(ImportList, ShowsTheNewest500WithTheirMarksAndTheMessagesOfTheSelectedOne) {
    const Record sent = sample("UV-1"), unsent = sample("UV-2");
    // The dates run from 2 January 2020 to 15 May 2021, older than both samples, which therefore
    // stay in the first two rows. With them there are 502 declarations, two more than the list
    // shows at first.
    for (int day = 1; day <= 500; ++day)
        insertRow(db(), aisgdhead, {{aisgdhead.decldate, QDate(2020, 1, 1).addDays(day)}, {aisgdhead.comrefnum, "S"}});
    // `inv` is shown as `R` and `rcp` as `P` in the same column.
    change("UV-1", {{aisgdhead.finstatcode, "inv"}});
    change("UV-2", {{aisgdhead.finstatcode, "rcp"}});
    // The three messages are matched by the LRN alone, by both numbers and by the MRN alone.
    insertRow(db(), g2bmsg, message("CC415", unsent[aisgdhead.locrefnum], ""));
    insertRow(db(), g2bmsg, message("CC428", sent[aisgdhead.locrefnum], sent[aisgdhead.movrefnum]));
    insertRow(db(), g2bmsg, message("CC429", "", sent[aisgdhead.movrefnum]));

    // Set before the list is opened, as test mode puts another column in front of the LRN.
    app().testMode = false;
    const Screen list = office.open("AIS - pregled");
    EXPECT_EQ(list.rows(), 500);
    EXPECT_EQ(list.headers().first(), "LRN");
    EXPECT_EQ(list.cell(0, "LRN"), unsent[aisgdhead.locrefnum]);
    EXPECT_EQ(list.cell(1, "LRN"), sent[aisgdhead.locrefnum]);
    EXPECT_EQ(list.cell(0, "R/P"), "P");
    EXPECT_EQ(list.cell(1, "R/P"), "R");
    // No row has been chosen yet, so these are the messages of the first one.
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList{"CC415"});

    list.select(1);
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), (QStringList{"CC428", "CC429"}));
    list.press("Svi zapisi");
    EXPECT_EQ(list.rows(), 502);
    // Reading all rows must keep the selected declaration, not fall back to the first.
    EXPECT_EQ(list.cell("LRN"), sent[aisgdhead.locrefnum]);
}

TEST_F(ImportList, TestModeLeadsWithTheOwnReference) {
    change("UV-1", {{aisgdhead.ourrefnum, "INT-77"}});
    app().testMode = true;
    const Screen list = listAt("UV-1");
    EXPECT_EQ(list.headers().first(), "Naš broj");
    EXPECT_EQ(list.cell("Naš broj"), "INT-77");
    // The list has to be opened again for the change to show in its columns.
    app().testMode = false;
    EXPECT_FALSE(office.open("AIS - pregled").headers().contains("Naš broj"));
}

TEST_F(ImportList, ButtonsStandInTheirOrderAndOnlyListedFirmsGetTheReceipt) {
    // The order is part of what is tested, so a new button belongs at its place in the bar and not
    // at the end.
    const QStringList withoutReceipt{
        "cmdnew",        "cmdclone",        "cmdedit",         "cmddelete", "cmdfind",         "cmdreloadg2b",
        "cmdprint",      "cmdexpg2b_cc415", "cmdexpg2b_cc407", "cmdnew423", "cmdexpg2b_cc414", "cmdg2bmsgtree",
        "cmdg2bmsgview", "cmdnewinv",       "cmdnewcmr",       "cmdnewsan", "cmdnewdispimp"};
    EXPECT_EQ(buttons(office.open("AIS - pregled")), withoutReceipt);

    // The office's own number comes second and after a blank, so the setting has to be split and
    // trimmed to find it.
    setSetting("ais.receiptfirms", "00000000001, " + app().company.oib);
    QStringList withReceipt = withoutReceipt;
    // The receipt stands right after the invoice, and the other buttons keep their order.
    withReceipt.insert(withReceipt.indexOf("cmdnewinv") + 1, "cmdnewrcp");
    const Screen list = office.open("AIS - pregled");
    EXPECT_EQ(buttons(list), withReceipt);
    // Cleared once the list is open. That list keeps its receipt button, which the loop below
    // still asks for.
    setSetting("ais.receiptfirms", "");

    // Those that start another document show the picture of "Unos" beside their caption.
    const auto picture = [&](const char* button) {
        // All pictures are drawn at the same size, so two images are equal when the icons look
        // alike, even if the icon objects differ.
        return static_cast<const QAbstractButton&>(list.control(button)).icon().pixmap(16).toImage();
    };
    const QImage newPicture = picture("cmdnew");
    for (const char* button : {"cmdnewinv", "cmdnewrcp", "cmdnewcmr", "cmdnewdispimp", "cmdnew423"}) {
        EXPECT_EQ(picture(button), newPicture) << button;
        EXPECT_FALSE(static_cast<const QAbstractButton&>(list.control(button)).text().isEmpty()) << button;
    }
    // This button has no picture at all, which gives a null image.
    EXPECT_TRUE(picture("cmdnewsan").isNull());
}

// One open list goes through all the statuses, so the look of one must be gone when the next is
// shown.
TEST_F(ImportList, RowsAreStyledByTheirCustomsStatusAlsoAfterAReload) {
    struct Look {
        QString status;
        QColor background, foreground;
        bool bold, struckOut;
    };
    const QColor white(255, 255, 255), black(0, 0, 0);
    // The last two are the ordinary look, once for no status and once for a code without a style
    // of its own.
    const Look looks[] = {
        {"405", QColor(255, 255, 128), black, true, false},
        {"428", white, QColor(0, 0, 128), true, false},
        {"409", white, black, false, true},
        {"917", QColor(255, 128, 128), black, false, false},
        {"423", white, QColor(128, 64, 0), false, false},
        {"", white, black, false, false},
        {"999", white, black, false, false},
    };
    const Screen list = listAt("UV-1");
    for (const Look& look : looks) {
        SCOPED_TRACE(look.status.toStdString());
        change("UV-1", {{aisgdhead.custstatcode, look.status}});
        list.press("Svi zapisi"); // reads the list again
        // Asked for again after each reading, because an index does not outlive a reset of its
        // model. The reading must also have kept UV-1 as the current row.
        const QModelIndex row = list.control<QTableView>("grid1").currentIndex();
        EXPECT_EQ(row.data(Qt::BackgroundRole).value<QColor>(), look.background);
        EXPECT_EQ(row.data(Qt::ForegroundRole).value<QColor>(), look.foreground);
        const QFont font = row.data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.bold(), look.bold);
        EXPECT_EQ(font.strikeOut(), look.struckOut);
    }
}

TEST_F(ImportList, EditOpensTheSelectedDeclarationWithItsItems) {
    const Record sent = sample("UV-1");
    const Screen editor = listAt("UV-1").press("cmdedit");
    EXPECT_EQ(editor.text("ctllocrefnum"), sent[aisgdhead.locrefnum]);
    EXPECT_EQ(editor.page("Imenovanja").rows(), 2);
}

// Deletes a declaration with an MRN and one without: the first must stay together with its items,
// the second must go with everything stored under its `cguid`.
TEST_F(ImportList, ADeclarationIsDeletedWholeUntilItHasAnMrn) {
    const Record sent = sample("UV-1"), unsent = sample("UV-2");
    // Two answers for one press: the question is confirmed, and then comes the notice that an MRN
    // stands in the way.
    script().answer("obrisati", "Da");
    script().answer("MRN je dodijeljen", "U redu");
    const Screen list = listAt("UV-1").press("cmddelete");
    EXPECT_TRUE(list.column("LRN").contains(sent[aisgdhead.locrefnum]));

    script().answer("obrisati", "Da");
    list.select("LRN", unsent[aisgdhead.locrefnum]).press("cmddelete");
    EXPECT_FALSE(list.column("LRN").contains(unsent[aisgdhead.locrefnum]));
    // Items and invoice lines are tied to the declaration by the same column, so one query serves
    // both tables.
    for (const Table* table : {static_cast<const Table*>(&aisgditem), static_cast<const Table*>(&aisinvitem)})
        EXPECT_FALSE(select(*table).where(equals(table->pcguid, unsent[aisgdhead.cguid])).exists(db()));
    // The deletion must not reach the items of another declaration.
    EXPECT_TRUE(select(aisgditem).where(equals(aisgditem.pcguid, sent[aisgdhead.cguid])).exists(db()));
}

// `office` belongs to the base class, so it exists before `customs` is attached to it and is still
// there when `customs` goes.
struct ImportListSending : ImportList {
    Customs customs{office};
};

// Takes the cancellation through its three ends: refused without an MRN, given up in the reason
// window, and sent.
TEST_F(ImportListSending, ACancellationNeedsAnMrnAndAReasonWindowClosedUntouchedSendsNothing) {
    script().expectMessage("samo za deklaraciju kojoj je dodijeljen MRN");
    const Screen list = listAt("UV-2").press("X -> G2B");

    list.select("LRN", sample("UV-1")[aisgdhead.locrefnum]);
    office.onDialog([](Screen reason) { reason.close(); });
    list.press("X -> G2B");
    EXPECT_TRUE(customs.accepted.isEmpty());

    // The blanks around the text must be cut off, while `&`, `<` and `>` must come through the XML
    // as they were typed.
    office.onDialog([](Screen reason) { reason.fill("edreason", "  Dvostruko podnesena & <krivo> ").press("Snimi"); });
    list.press("X -> G2B");
    ASSERT_EQ(customs.accepted.size(), 1);
    EXPECT_EQ(customs.lastMessage().kind, "CC414A");
    EXPECT_EQ(customs.lastMessage().message.text("BusinessHeader/CancellationReason"), "Dvostruko podnesena & <krivo>");
}

// UV-2 has no MRN yet, so its sending is a first submission, CC415A. The kind has a final A at
// customs and none in the list's `Vrsta`.
TEST_F(ImportListSending, ASentDeclarationGetsItsMrnAndItsMessagesBelow) {
    const Screen list = listAt("UV-2").press("-> G2B");
    ASSERT_EQ(customs.lastMessage().kind, "CC415A");
    // The reply waits in the inbox until the operator reloads.
    EXPECT_EQ(customs.calls, QStringList{"sendDocument"});
    // Still empty although customs has accepted the message: sending alone fetches nothing.
    EXPECT_EQ(list.cell("MRN"), "");
    list.press("cmdreloadg2b");
    EXPECT_EQ(list.cell("MRN"), customs.lastMessage().mrn);
    EXPECT_THAT(list.within("gridg2bmsg").column("Vrsta"), testing::Contains("CC415"));
}

// UV-1 has its MRN already, so the same button sends an amendment, CC413, where UV-2 sent a CC415.
TEST_F(ImportListSending, TheSampleDeclarationListsEveryMessageExchangedForIt) {
    const Record released = sample("UV-1");
    const Screen list = listAt("UV-1").press("-> G2B").press("cmdreloadg2b");
    // The second message is made in an editor of its own, which has to be saved before it can be
    // sent.
    list.press("cmdnew423").press("cmdsave").press("cmdexpg2b_cc423").close();
    // An error reply names neither the LRN nor the MRN; it answers the amendment.
    customs.answer(customs.accepted.at(0), {"CC917A", sandbox::intrastatXmlError});
    list.press("cmdreloadg2b");

    // The order is that of the exchange: the amendment and its reply, the second message, then the
    // error.
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), (QStringList{"CC413", "CC404", "CC423", "CC917"}));
    // Each is filed under the declaration, whatever numbers it carries.
    QStringList filed;
    for (const Record& message :
         select(g2bmsg).where(equals(g2bmsg.pcguid, released[aisgdhead.cguid])).orderBy(g2bmsg.uq_id).rows(db()))
        filed << message[g2bmsg.doctype];
    EXPECT_EQ(filed, (QStringList{"CC413", "CC404", "CC423", "CC917"}));
}

// Customs answers here when the test says so, which allows the tree to be seen both before and
// after the reply.
TEST_F(ImportListSending, TheTreeShowsTheCurrentDeclarationsMessagesAndCtrlRFetchesTheirReplies) {
    customs.answersByItself = false;
    const Screen list = listAt("UV-2").press("-> G2B");
    // Writes the tree as a flat list: messages as they are, their replies with `>` in front, each
    // cut at the first ` - `. It looks for the window at every call, because the test closes it
    // and opens it again.
    const auto tree = [&] {
        QStringList tops;
        const QTreeWidgetItem* root =
            office.window("Prikaz poruka").control<QTreeWidget>("fldtree").invisibleRootItem();
        for (int i = 0; i < root->childCount(); ++i) {
            tops << root->child(i)->text(0).section(" - ", 0, 0);
            for (int j = 0; j < root->child(i)->childCount(); ++j)
                tops << '>' + root->child(i)->child(j)->text(0).section(" - ", 0, 0);
        }
        return tops;
    };
    list.press("cmdg2bmsgtree");
    EXPECT_EQ(tree(), QStringList{"CC415A"});
    // Opening the tree asks customs for nothing; it shows what is stored.
    EXPECT_EQ(customs.calls, QStringList{"sendDocument"});

    // Ctrl+R asks for the replies to this declaration's messages; the tree, opened anew, shows them.
    customs.answer(customs.lastMessage(), sandbox::conversation().at("CC415A").at(1));
    office.window("Prikaz poruka").close();
    list.key("Ctrl+R");
    // Looks at the second call alone; those that follow it are left open. If there were none,
    // `mid` would give an empty list and the check would fail.
    EXPECT_EQ(customs.calls.mid(1, 1), QStringList{"listMsgBox"});
    list.press("cmdg2bmsgtree");
    EXPECT_EQ(tree(), (QStringList{"CC415A", ">CC428A"}));

    // A declaration with no messages of its own has an empty tree, in the same window.
    list.select("LRN", sample("UV-1")[aisgdhead.locrefnum]).press("cmdg2bmsgtree");
    EXPECT_EQ(tree(), QStringList{});
    // The window left open is used again for the other declaration, so there is still one of that
    // name.
    EXPECT_EQ(office.captions().count("Prikaz poruka"), 1);
}

/// A firm that `g2b.treefirms` lists, among others.
struct ImportListOfATreeFirm : ImportListSending {
    ImportListOfATreeFirm() {
        setSetting("g2b.treefirms", "00000000001, " + app().company.oib);
        // The setting is made before the restart, so that the office starts with it.
        office.restart();
    }
    // Runs before the members of the base classes are destroyed, so the office is still there when
    // the setting is cleared.
    ~ImportListOfATreeFirm() override { setSetting("g2b.treefirms", ""); }

    /// Sends the declaration from its list, waiting for customs, and gives the message.
    sandbox::Submission send(const Screen& list, const QString& reference) {
        // The waiting message comes up during the press and must be expected before it. The
        // message returned is the last that customs received, so a test with two sends keeps both
        // results.
        script().expectMessage("Čekam odgovor");
        list.select("LRN", sample(reference)[aisgdhead.locrefnum]).press("-> G2B");
        return customs.lastMessage();
    }
};

TEST_F(ImportListOfATreeFirm, ASendWaitsForTheReplyAndShowsIt) {
    const Screen list = listAt("UV-2");
    QStringList callsWhileWaiting;
    // Stays at -1 if the question was not put, which the check for 0 then catches.
    int messagesWhileWaiting = -1;
    // Runs while the question stands open, the one moment at which the state between sending and
    // reply can be seen.
    script().whenAsked = [&](const Question&) {
        callsWhileWaiting = customs.calls;
        messagesWhileWaiting = list.within("gridg2bmsg").rows();
    };
    const sandbox::Submission sent = send(list, "UV-2");

    EXPECT_EQ(callsWhileWaiting, QStringList{"sendDocument"});
    EXPECT_EQ(messagesWhileWaiting, 0);
    ASSERT_EQ(script().asked.size(), 1);
    // The question carries its own limit of ten seconds and need not wait for the operator.
    EXPECT_EQ(script().asked[0].timeout, std::chrono::seconds(10));
    // Only the replies to the sent message are asked for, and they show without a reload.
    EXPECT_EQ(customs.calls.mid(0, 2), QStringList({"sendDocument", "listMsgBox"}));
    // The MRN is there without a press of `cmdreloadg2b`, unlike for a firm that the setting does
    // not list.
    EXPECT_EQ(list.cell("MRN"), sent.mrn);
    EXPECT_THAT(list.within("gridg2bmsg").column("Vrsta"), testing::IsSupersetOf({"CC415", "CC428"}));
}

TEST_F(ImportListOfATreeFirm, AReloadFetchesOnlyTheRepliesToTheCurrentDeclaration) {
    // Without this the sends would fetch their replies at once and leave nothing for the reload to
    // choose from.
    customs.answersByItself = false;
    const Screen list = office.open("AIS - pregled");
    const sandbox::Submission first = send(list, "UV-1");
    // Sent last, so UV-2 is the selected declaration when the list is reloaded.
    const sandbox::Submission second = send(list, "UV-2");
    const sandbox::Answer& acceptance = sandbox::conversation().at("CC415A").at(1);
    customs.answer(first, acceptance);
    customs.answer(second, acceptance);

    const auto acceptances = [] { return select(g2bmsg).where(equals(g2bmsg.doctype, "CC428")).rows(db()).size(); };
    // Counted over all declarations and compared as a difference, so replies stored earlier do not
    // matter.
    const qsizetype before = acceptances();

    list.press("cmdreloadg2b");
    EXPECT_EQ(list.cell("MRN"), second.mrn);
    // The first declaration's reply stays at the service.
    EXPECT_EQ(acceptances(), before + 1);
}

TEST_F(ImportList, NewDocumentsTakeTheStoredDeclarationAndAMissingModuleIsToldAndLogged) {
    const Screen list = listAt("UV-1");
    standIn("invoice");
    list.press("RAČUN");
    EXPECT_EQ(take(), "invoice.editor2 AISGD UV-1 2");
    // The older editor is the transit declarations' own.
    app().company.gdinvoldeditor = true;
    list.press("RAČUN");
    EXPECT_EQ(take(), "invoice.editor2 AISGD UV-1 2");

    // The operator's message and the log entry are both expected, for each of the two missing
    // modules.
    script().expectMessage("\"dispimp\" nije instaliran");
    expectLoggedError("dispimp");
    list.press("Disp.");
    script().expectMessage("\"cmr\" nije instaliran");
    expectLoggedError("cmr");
    list.press("CMR");

    // The sanitary request of this office takes the goods of every item.
    EXPECT_EQ(list.press("SAN").page("Imenovanja").column("Opis robe"),
              (QStringList{"Električni grijači vode, protočni, 3,5 kW", "Termostati za grijače vode"}));

    // By its key too, which its tooltip gives.
    standIn("dispimp");
    EXPECT_THAT(list.control("cmdnewdispimp").toolTip().toStdString(), testing::HasSubstr("Ctrl+Shift+F12"));
    // The same list started nothing for this module a moment ago. It does now, so the module is
    // looked up when the command is given and not when the list is opened.
    list.key("Ctrl+Shift+F12");
    EXPECT_EQ(take(), "dispimp.editor AISGD UV-1 2");
}

TEST_F(ImportList, AnInvoiceStartedFromTheListChargesTheDeclarationAndMarksIt) {
    const Record declaration = sample("UV-1");
    // Clears the mark that the sample may carry, so that the `R` at the end can have come from
    // this invoice alone.
    change("UV-1", {{aisgdhead.finstatcode, ""}});
    const Screen list = listAt("UV-1");
    EXPECT_EQ(list.cell("R/P"), "");
    const Screen invoice = list.press("RAČUN");
    EXPECT_EQ(invoice.caption(), "* Računi");
    EXPECT_EQ(invoice.text("customername"), declaration[aisgdhead.consignee.name]);
    EXPECT_EQ(invoice.text("customertin"), declaration[aisgdhead.consignee.tin]);
    EXPECT_EQ(invoice.page("Ostalo").text("gdlocrefnum"), declaration[aisgdhead.locrefnum]);
    EXPECT_EQ(invoice.text("gdrefnum"), declaration[aisgdhead.movrefnum]);
    const Screen goods = invoice.page("Prijava i roba");
    EXPECT_EQ(goods.text("consignorname"), declaration[aisgdhead.exporter.name]);
    // The totals cover the whole declaration and are shown with the office's marks, a point
    // between thousands and a decimal comma.
    EXPECT_EQ(goods.text("totalgrossmass"), "1.430,000");
    EXPECT_EQ(goods.text("totalnumpackages"), "46");
    EXPECT_EQ(goods.text("totalgoodsvalue"), "14.000,00");
    // The declaration has two items, and the description is that of the first.
    EXPECT_EQ(goods.text("goodsdesc"), "Električni grijači vode, protočni, 3,5 kW");

    invoice.page("Račun").fill("doctype", "Bezgotovinski račun");
    invoice.press("cmditemnew").fill("sifra", "USL001").press("cmditemsave").press("cmdsave");
    // The star in the caption stood for an invoice not yet stored and goes with the save.
    EXPECT_EQ(invoice.caption(), "Računi");
    // The mark is written to the stored declaration, so the list is read again before it is
    // checked.
    list.press("Svi zapisi");
    EXPECT_EQ(list.select("LRN", declaration[aisgdhead.locrefnum]).cell("R/P"), "R");
}

TEST_F(ImportList, PrintOffersFiveFormsAndTheDebtNoticeOnceItCame) {
    standIn("printman");
    const Record sent = sample("UV-1");
    const Screen list = listAt("UV-1");
    list.press("cmdprint");
    EXPECT_EQ(take(), "+IE415OSNPOD INTERNAUCD INTERNAUCDBIS DV1TXT/ETALON2 DV1VAL/ETALON2");

    // The notice carries the MRN alone, which must be enough for its form to be offered.
    insertRow(db(), g2bmsg, message("DM401", "", sent[aisgdhead.movrefnum]));
    // The list is read again first, and the declaration selected anew, before the notice is
    // expected among the forms.
    list.press("Svi zapisi").select("LRN", sent[aisgdhead.locrefnum]).press("cmdprint");
    EXPECT_EQ(take(), "+IE415OSNPOD INTERNAUCD INTERNAUCDBIS DV1TXT/ETALON2 DV1VAL/ETALON2 DM401");
}

} // namespace
} // namespace vestar
