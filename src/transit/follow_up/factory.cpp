/*
 * Builds the list, the optional sending bar of the editor and the printer of a follow-up document
 * from its table's kind. The constructor sets up the components, and listing() later gives the
 * viewer two sources: the documents and, beneath them, the customs messages with the current
 * document's MRN.
 */
#include "transit/follow_up/factory.h"

#include "g2b/tables.h"
#include "platform/sql/conditions.h"
#include "transit/declaration/list_columns.h"
#include "transit/follow_up/list.h"

namespace vestar {
namespace {

Commands listCommands(const FollowUpKind& kind) {
    Commands bar{"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|"};
    if (kind.listSends)
        bar += Commands{"cmdreloadg2b", "|", "cmdexpxml", "|", kind.sendButton, "|"};
    return bar << "cmdg2bmsgview";
}

Source messagesOfMovement(const FollowUpTable& head) {
    const auto withItsMrn = [&head](const Record& document) {
        const QString mrn = document[head.movrefnum];
        // Without an MRN nothing may match; comparing with an empty one could bring up unrelated
        // messages that have none either.
        return mrn.isEmpty() ? noRows() : equals(g2bmsg.movrefnum, mrn);
    };
    return followerSource(g2bmsg, head, withItsMrn)
        .columns({g2bmsg.doctype, g2bmsg.msgname, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.dateofprep,
                  g2bmsg.timeofprep, g2bmsg.docuuid, g2bmsg.corid, g2bmsg.rcvtstmp, g2bmsg.crtstamp, g2bmsg.crdevice})
        .orderBy({g2bmsg.uq_id})
        .limit(head.kind.messageLimit);
}

} // namespace

FollowUpFactory::FollowUpFactory(const FollowUpTable& head) : StandardFactory(head, head.kind.caption), m_head(head) {
    // The list keeps a reference to the table, so it is passed on as a reference and the table
    // must outlive both.
    viewer()
        .controlledBy<FollowUpList>(std::cref(head))
        .commands(listCommands(head.kind))
        .detailGrid(g2bmsg, "gridg2bmsg", declarationMessageColumns())
        .prints({{head.kind.formId}});
    // Sending composes the message over the link "export", so the link and the button come
    // together.
    if (head.kind.editorSends)
        editor().linkOwn("export", "data").addCommands({"|", Command(head.kind.sendButton).whenSaved()});
    printer();
}

ComponentPlan& FollowUpFactory::listing(Source documents) {
    return viewer().from({documents.readOnly(), messagesOfMovement(m_head)});
}

} // namespace vestar
