/*
 * Composes the CC423A message of a fulfilment document, then sends it or writes it as a draft.
 * Both paths share one composing step, so they use the same scheme, prefix and reference.
 */
#include "import/fulfilment/sending.h"

#include "framework/controller/controller.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/sender.h"
#include "import/fulfilment/tables.h"

namespace vestar {
namespace {

OutgoingMessage composed(Controller& owner) {
    // The row and the model must come from this same controller, so that the reference matches the
    // content.
    Controller& stored = storedDocument(owner, aisgdmrp);
    const Record document = stored.cursor(aisgdmrp).row();
    OutgoingMessage message = composeMessage(stored.model(), {.application = importApplication,
                                                              .scheme = "CC423A",
                                                              .prefix = "c0423a_",
                                                              .reference = document[aisgdmrp.movrefnum],
                                                              .againWhenChanged = true});
    // The editor fills pcguid from the declaration's cguid, so the message carries the
    // declaration's identifier.
    message.docGuid = document[aisgdmrp.pcguid];
    return message;
}

} // namespace

bool sendFulfilment(Controller& owner) {
    return sendG2b([&] { return std::optional(composed(owner)); }) == SendOutcome::Accepted;
}

bool draftFulfilment(Controller& owner) {
    return reportedFailure("Nacrt poruke nije zapisan.", [&] { writeG2bDraft(composed(owner), DraftName::Plain); });
}

} // namespace vestar
