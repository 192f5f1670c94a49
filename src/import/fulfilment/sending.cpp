#include "import/fulfilment/sending.h"

#include "framework/controller/controller.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/sender.h"
#include "import/fulfilment/tables.h"

namespace vestar {
namespace {

OutgoingMessage composed(Controller& owner) {
    Controller& stored = storedDocument(owner, aisgdmrp);
    const Record document = stored.cursor(aisgdmrp).row();
    OutgoingMessage message =
        composeMessage(stored.model(), {importApplication, "CC423A", "c0423a_", document[aisgdmrp.movrefnum]});
    message.docGuid = document[aisgdmrp.pcguid];
    return message;
}

} // namespace

bool sendFulfilment(Controller& owner) {
    std::optional<OutgoingMessage> message;
    if (!reportedFailure("Poruka nije poslana u G2B sustav.", [&] { message = composed(owner); }))
        return false;
    return sendG2b(*message) == SendOutcome::Accepted;
}

bool draftFulfilment(Controller& owner) {
    return reportedFailure("Nacrt poruke nije zapisan.", [&] { writeG2bDraft(composed(owner), DraftName::Plain); });
}

} // namespace vestar
