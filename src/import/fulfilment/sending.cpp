#include "import/fulfilment/sending.h"

#include "framework/controller/controller.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/sender.h"
#include "import/fulfilment/tables.h"
#include "platform/environment/prompts.h"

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

/// Runs `step`, and tells the operator of its failure under `title`.
bool reported(const QString& title, const std::function<void()>& step) {
    const QString failure = failureOf(step);
    if (!failure.isEmpty())
        tell(title + '\n' + failure, Question::Icon::Stop, "G2B");
    return failure.isEmpty();
}

} // namespace

bool sendFulfilment(Controller& owner) {
    std::optional<OutgoingMessage> message;
    if (!reported("Poruka nije poslana u G2B sustav.", [&] { message = composed(owner); }))
        return false;
    return sendG2b(*message) == SendOutcome::Accepted;
}

bool draftFulfilment(Controller& owner) {
    return reported("Nacrt poruke nije zapisan.", [&] { writeG2bDraft(composed(owner), DraftName::Plain); });
}

} // namespace vestar
