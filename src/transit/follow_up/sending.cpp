/*
 * Composes the message of the owner's current document from the table's kind and its MRN, then
 * sends it or writes it as a draft.
 */
#include "transit/follow_up/sending.h"

#include "framework/controller/controller.h"
#include "g2b/exchange/sender.h"

namespace vestar {
namespace {

OutgoingMessage messageOf(Controller& owner, const FollowUpTable& head) {
    const QString mrn = owner.cursor(head)[head.movrefnum];
    return composeMessage(owner, {transitApplication, head.kind.scheme, head.kind.prefix, mrn}, head);
}

} // namespace

bool sendFollowUp(Controller& owner, const FollowUpTable& head) {
    // Composed inside the callback, when sendG2b() asks for it. Every outcome other than Accepted
    // gives false.
    return sendG2b([&] { return std::optional(messageOf(owner, head)); }) == SendOutcome::Accepted;
}

void writeFollowUpDraft(Controller& owner, const FollowUpTable& head) {
    writeG2bDraft(messageOf(owner, head), DraftName::Plain);
}

} // namespace vestar
