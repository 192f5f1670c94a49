/*
 * Picks the customs message that suits a stored declaration, then either sends it or writes it out
 * as a draft. Both ways share chooseMessage(), which decides by the requested scheme and by
 * whether the declaration has an MRN; composeMessage() turns that choice into the message.
 */
#include "transit/declaration/sending.h"

#include "data/model/model.h"
#include "framework/controller/controller.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/cancellation_reason.h"
#include "transit/authorisation/authorisation.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// Empty when a cancellation has no MRN to refer to, in which case no reason is asked for, or when
// no reason is given. An MRN of blanks counts as none.
std::optional<MessageChoice> chooseMessage(const Record& head, const Record& parameter, CancellationReason& why) {
    const QString mrn = head[gdhead.movrefnum].trimmed();
    if (parameter.value("scheme") == "CC014A") {
        const std::optional<QString> reason = mrn.isEmpty() ? std::nullopt : why();
        if (!reason)
            return std::nullopt;
        return MessageChoice{transitApplication, "CC014A", "c0014a_", mrn, {{"cancellreason", *reason}}};
    }
    if (mrn.isEmpty())
        return MessageChoice{transitApplication, "CC015B", "c0015b_", head[gdhead.locrefnum]};
    const Value flag = parameter.value("AmendmentTypeFlag", "0");
    return MessageChoice{.application = transitApplication,
                         .scheme = "CC013B",
                         .prefix = "c0013b_",
                         .reference = mrn,
                         .further = {{"AmendmentTypeFlag", flag}},
                         .amends = "CC015B"};
}

} // namespace

// Passes a function and not a model, so that the stored document is fetched again at each use.
bool sendDeclaration(Controller& owner, const Record& parameter) {
    return sendDeclaration([&]() -> Model& { return storedDocument(owner).model(); }, parameter);
}

bool sendDeclaration(const std::function<Model&()>& stored, const Record& parameter) {
    if (!authorise(stored().cursor().row()))
        return false;
    // Read anew, for the MRN may have arrived while the operator went for a code, or with the replies that the send
    // fetches first.
    CancellationReason why;
    // The message is chosen inside the callback, on the row as it is then: an MRN that has just
    // arrived turns a CC015B into a CC013B. `why` lives outside, so repeated calls share one
    // object.
    return sendG2b([&]() -> std::optional<OutgoingMessage> {
               Model& declaration = stored();
               const auto choice = chooseMessage(declaration.cursor().row(), parameter, why);
               return choice ? std::optional(composeMessage(declaration, *choice)) : std::nullopt;
           }) == SendOutcome::Accepted;
}

bool draftDeclaration(Controller& owner, const Record& parameter) {
    CancellationReason why;
    const auto choice = chooseMessage(storedDocument(owner).cursor().row(), parameter, why);
    if (choice)
        writeG2bDraft(composeMessage(owner, *choice), DraftName::Stamped);
    return choice.has_value();
}

} // namespace vestar
