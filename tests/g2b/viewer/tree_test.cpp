/*
 * Stores messages in the database, opens the tree window "Prikaz poruka" for a document and
 * compares the tree, flattened to text, with the lines expected. A message belongs under another
 * when its corid equals the other's docuuid, and at the top when its corid is the document asked
 * for. The fixture writes the rows first and then opens the window, whose one tree widget is
 * filled anew for each document. The last test builds its own office on the sample rows instead.
 */
#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "g2b/exchange/message_store.h"
#include "g2b/viewer/show_message.h"
#include "sandbox/customs/documents.h"
#include "support/office.h"
#include "support/sample_messages.h"

#include <QTreeWidget>

namespace vestar {
namespace {

/// A line for each node, with a ">" for each level below the top.
QStringList outline(const QTreeWidgetItem& node, const QString& indent = {}) {
    QStringList lines;
    // A node's own line goes in before those of its recursion, so a parent precedes its
    // descendants. The node passed in gets no line itself, which suits the invisible root.
    for (int i = 0; i < node.childCount(); ++i)
        lines << indent + node.child(i)->text(0) << outline(*node.child(i), indent + '>');
    return lines;
}

struct MessageTrees : testing::Test {
    Office office;
    Component list = makeController<Controller>();

    static void store(const QString& id, const QString& corId, const QString& type, Record row = {}) {
        write2Db(row.merge({{g2bmsg.tradermsgid, id}, {g2bmsg.corid, corId}, {g2bmsg.doctype, type}}));
    }

    // The reference points into the widget of the open window, so a later call changes what an
    // earlier result shows.
    QTreeWidgetItem& treeOf(const QString& docGuid) {
        EXPECT_TRUE(showG2bMessageTree(*list, docGuid));
        return *office.window("Prikaz poruka").control<QTreeWidget>("fldtree").invisibleRootItem();
    }
};

TEST_F(MessageTrees, RepliesAndTheirErrorsStandUnderTheSentMessages) {
    // The rows carry no time of their own, yet the lines of the sent messages show this one, so
    // the clock is fixed before the first row is stored.
    setNow(QDateTime({2026, 3, 2}, {14, 5, 9}));
    store("1", "DOC", "IR001", {{g2bmsg.msgname, "Obrazac"}, {g2bmsg.respdata, "<Code>E3</Code><Msg>Potpis</Msg>"}});
    // This docuuid is the corid of rows 3 to 5, which therefore hang under this message. Row 6 has
    // no corid and must not appear.
    store("2", "DOC", "IR001", {{g2bmsg.msgtype, "IR001A"}, {g2bmsg.docuuid, "U2"}, {g2bmsg.accepted, true}});
    store("3", "U2", "IR906", {{g2bmsg.g2bdata, sampleMessage("IR906A", {{"ItemNrRef", ""}})}});
    store("4", "U2", "CC917", {{g2bmsg.g2bdata, sampleMessage("CC917A", {{"ErrorReason", "Masa"}})}});
    store("5", "U2", "IR905", {{g2bmsg.msgname, "Zaprimljen"}});
    store("6", "", "CC015");

    const QTreeWidgetItem& root = treeOf("DOC");
    // The sent messages stand newest first (2, then 1), but the replies in the order stored (3, 4,
    // 5). Emptying ItemNrRef takes "Stavka" from the first error alone; the second keeps its 7.
    EXPECT_EQ(outline(root),
              (QStringList{"IR001A - (02.03.2026 14:05:09)", ">IR906 - ", ">>  1", ">>>Kod : K012",
                           ">>>Opis: Šifra robe ne vrijedi u izvještajnom razdoblju.", ">>>Mjesto : CN8Code", ">>  2",
                           ">>>Stavka : 7", ">>>Kod : K027",
                           ">>>Opis: Za ovu šifru robe treba upisati količinu u dodatnoj jedinici mjere.",
                           ">>>Mjesto : QuantityInSU", ">CC917 - ", ">>  1", ">>>Opis: Masa", ">>  2",
                           ">>>Opis: U elementu GoodsItem nedostaje element Packages.", ">IR905 - Zaprimljen",
                           "IR001 - Obrazac ODBIJENO (02.03.2026 14:05:09)", ">(E3) Potpis"}));

    const QTreeWidgetItem& refusal = *root.child(0)->child(0);
    EXPECT_TRUE(refusal.font(0).bold() && refusal.isExpanded());
    EXPECT_FALSE(refusal.child(0)->isExpanded());
    EXPECT_EQ(refusal.foreground(0).color(), QColor(128, 0, 0));
    EXPECT_EQ(root.child(0)->child(2)->foreground(0).color(), QColor(0, 0, 128));
}

TEST_F(MessageTrees, AnotherDocumentReplacesTheTreeAndNoDocumentEmptiesIt) {
    store("1", "ONE", "CC015");
    store("2", "TWO", "CC415", {{g2bmsg.respdata, QString(sandbox::soapFault("Nepoznat trgovac"))}});
    store("3", "", "CC028");

    const QTreeWidgetItem& root = treeOf("ONE");
    // Comparing addresses proves that the window is reused, so root now reads the tree of "TWO".
    // The fault brings no code, hence the empty "()".
    EXPECT_EQ(&treeOf("TWO"), &root);
    EXPECT_THAT(outline(root), testing::ElementsAre(Holds("CC415"), ">() Nepoznat trgovac"));
    // Row 3 has a blank corid, and asking for a blank document must not find it.
    EXPECT_EQ(treeOf("").childCount(), 0);
}

// The sample office's conversations concern none of its declarations: a new user reads their replies as of no
// document, not of one that was deleted, and the transit conversation still stands whole in its message tree.
TEST(SampleConversations, AreOfNoDocumentAndStandInTheirTree) {
    Office office{{.rows = Rows::Sample}};
    const auto repliesOf = [](const QString& lrn) {
        QStringList statuses;
        for (const Record& reply : select(g2bmsg)
                                       .columns({g2bmsg.g2bstatus})
                                       .where(equals(g2bmsg.locrefnum, lrn) && isBlank(g2bmsg.respcode))
                                       .rows(db()))
            statuses << reply[g2bmsg.g2bstatus];
        // One status remains only if all replies of the conversation agree on it, which the
        // comparisons with a single-entry list rely on.
        statuses.removeDuplicates();
        return statuses;
    };
    EXPECT_EQ(repliesOf("4718205936326ZG0000901"), QStringList{noDocument});
    EXPECT_EQ(repliesOf("4718205936326ZG0000902"), QStringList{noDocument});
    EXPECT_FALSE(select(g2bmsg).where(equals(g2bmsg.g2bstatus, deletedDocument)).exists(db()));

    const Component list = makeController<Controller>();
    ASSERT_TRUE(showG2bMessageTree(*list, sampleConversationGuid));
    const QStringList tree =
        outline(*office.window("Prikaz poruka").control<QTreeWidget>("fldtree").invisibleRootItem());
    EXPECT_THAT(tree, testing::Contains(Holds("CC015B")));
    // The ">" demands that CC029B stands below another node, while CC015B may stand at any level.
    EXPECT_THAT(tree, testing::Contains(Holds(">CC029B")));
}

} // namespace
} // namespace vestar
