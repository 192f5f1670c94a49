/*
 * Two tasks lead to one action on the current row of the message cursor: a CC043 or CC599 goes to
 * the print form, any other row to the message viewer.
 */
#include "g2b/viewer/message_list.h"

#include "g2b/notices/answers.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"

namespace vestar {
namespace {

/// Each has a print form of the same name.
bool isPrinted(const Cursor& messages) {
    return messages.hasRow() && (messages[g2bmsg.doctype] == "CC043" || messages[g2bmsg.doctype] == "CC599");
}

} // namespace

MessageList::MessageList() {
    onTask("G2BMSGSHOW", [this] { return showCurrentMessage(); });
    onTask("EDIT", [this] { return showCurrentMessage(); });
    onTask("RELOADG2B", [this] { return reloadWithNotes(); });
    onKey(Qt::CTRL | Qt::Key_I, "G2BMSGSHOW");
}

bool MessageList::showCurrentMessage() {
    return isPrinted(cursor(g2bmsg)) ? printForm() : showG2bMessage(*this, cursor(g2bmsg));
}

// The doctype is tested first, so another one returns false without starting an answer.
bool MessageList::newDoc(const SourceRef&, const Record& parameter) {
    return parameter.value("doctype") == Value(nonArrivalEnquiry.answer) &&
           answerFirstRequest(*this, nonArrivalEnquiry);
}

PrintData MessageList::setPrintConfiguration(const SourceRef&) {
    const Cursor& messages = cursor(g2bmsg);
    // The same test as in showCurrentMessage(), so a message sent to the print form gets an offer
    // here.
    if (!isPrinted(messages))
        return {};
    return {messagePrintOffer(messages[g2bmsg.doctype], messages.row())};
}

} // namespace vestar
