/*
 * Sets up the module of the messages exchanged with customs: the list and its commands, an editor
 * without commands, and the plans for printing, for one message's window and for a document's
 * message tree. The list takes its rows from newestMessages(), while the editor, the printer and
 * the message window read g2bmsg directly. Each source set here is read-only.
 */
#include "g2b/viewer/factory.h"

#include "app/screens.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/notices/printer.h"
#include "g2b/tables.h"
#include "g2b/viewer/message_list.h"
#include "g2b/viewer/message_tree.h"
#include "g2b/viewer/message_viewer.h"

namespace vestar {

// "Newest" goes by `uq_id`, not by a date of the message. The named columns leave out the memos
// `g2bdata` and `respdata`, so that listing 100 rows does not load whole XML documents. A column
// added to the list's grid must be named here too.
Source newestMessages() {
    return tableSource(g2bmsg)
        .columns({g2bmsg.corid,     g2bmsg.docuuid,    g2bmsg.crdevice, g2bmsg.crou,      g2bmsg.crtstamp,
                  g2bmsg.crusr,     g2bmsg.dateofprep, g2bmsg.doctype,  g2bmsg.intctlref, g2bmsg.locrefnum,
                  g2bmsg.movrefnum, g2bmsg.msgname,    g2bmsg.msgrcp,   g2bmsg.msgsend,   g2bmsg.msgtype,
                  g2bmsg.rcvtstmp,  g2bmsg.signed_,    g2bmsg.sent,     g2bmsg.accepted,  g2bmsg.g2bstatus})
        .orderBy({descending(g2bmsg.uq_id)})
        .limit(100)
        .readOnly()
        .noLock();
}

MessageFactory::MessageFactory(const QString& caption) : StandardFactory(g2bmsg, caption) {
    addG2bDataComponent(*this);
    viewer()
        .controlledBy<MessageList>()
        .from({newestMessages()})
        .columns({g2bmsg.doctype, g2bmsg.locrefnum, g2bmsg.movrefnum, GridColumn(g2bmsg.corid).wide(9),
                  GridColumn(g2bmsg.docuuid).wide(9), g2bmsg.dateofprep, GridColumn(g2bmsg.msgname).wide(30),
                  g2bmsg.g2bstatus, g2bmsg.rcvtstmp, g2bmsg.crdevice, GridColumn(g2bmsg.crusr).titled("Oper."),
                  GridColumn(g2bmsg.crou).titled("Posl."), g2bmsg.crtstamp})
        .readOnly()
        .commands({"cmdg2bmsgview", "|", "cmdreloadg2b", "|", "cmdexpxml"})
        .prints();
    // What went to customs or came from it is never changed by hand.
    editor().from({tableSource(g2bmsg).readOnly()}).shownIn<EditorView>().commands({});

    plan("printer").controlledBy<MessagePrinter>().from({tableSource(g2bmsg).readOnly().noLock()});
    plan("g2bmsgview").controlledBy<MessageViewer>().from({tableSource(g2bmsg).readOnly().noLock()}).prints();
    plan("g2bmsgtree").controlledBy<MessageTree>();
}

} // namespace vestar
