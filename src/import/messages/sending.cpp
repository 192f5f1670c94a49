/*
 * Sends the message that an import declaration needs next, or writes it as a draft. Both ways go
 * through composed(), which reads the stored declaration in a session of its own, lets
 * chooseMessage() pick the message and composes it. Having no message to send is a regular result
 * and not an error.
 */
#include "import/messages/sending.h"

#include "g2b/exchange/failure.h"
#include "g2b/exchange/sender.h"
#include "g2b/lists/cancellation_reason.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "platform/cursor/data_session.h"

namespace vestar {
namespace {

enum class Purpose { Sending, Draft };

std::optional<MessageChoice> chooseMessage(const Record& head, const Record& parameter, Purpose purpose,
                                           CancellationReason& why) {
    const QString mrn = head[aisgdhead.movrefnum].trimmed();
    const QString scheme = parameter.value("scheme").text();
    if (scheme == "CC414A") {
        // The reason is asked for only when there is an MRN to cancel. Without an MRN or without a
        // reason no message is chosen.
        const std::optional<QString> reason = mrn.isEmpty() ? std::nullopt : why();
        if (!reason)
            return std::nullopt;
        return MessageChoice{importApplication, "CC414A", "c0414a_", mrn, {{"cancellreason", *reason}}};
    }
    // When drafting, this request falls through, and the declaration or its amendment is chosen
    // below.
    if (scheme == "CC407A" && purpose == Purpose::Sending)
        return MessageChoice{importApplication, "CC407A", "c0407a_", mrn};
    // From here the MRN alone decides: without one the declaration goes out under its local
    // reference, with one it is amended.
    if (mrn.isEmpty())
        return MessageChoice{importApplication, "CC415A", "c0415a_", head[aisgdhead.locrefnum]};
    const Value flag = parameter.value("AmendmentTypeFlag", "0");
    return MessageChoice{.application = importApplication,
                         .scheme = "CC413A",
                         .prefix = "c0413a_",
                         .reference = mrn,
                         .further = {{"AmendmentTypeFlag", flag}},
                         .amends = "CC415A"};
}

/// The message that the declaration of the key now needs, unless none is to go.
std::optional<OutgoingMessage> composed(const Record& key, const Record& parameter, Purpose purpose,
                                        CancellationReason& why) {
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
    // An empty key is caught first, before any read is tried with it.
    if (key.isEmpty() || !declaration.dataRead(aisgdhead, key) || !declaration.cursor().hasRow())
        throw Error("Deklaracija nije pronađena u bazi: još nije snimljena ili je obrisana.");
    const std::optional<MessageChoice> choice = chooseMessage(declaration.cursor().row(), parameter, purpose, why);
    if (!choice)
        return std::nullopt;
    return composeMessage(declaration, *choice);
}

} // namespace

bool sendImportDeclaration(const Record& key, const Record& parameter) {
    // Kept outside the callback, so that one object serves however often the callback runs.
    CancellationReason why;
    return sendG2b([&] { return composed(key, parameter, Purpose::Sending, why); }) == SendOutcome::Accepted;
}

bool draftImportDeclaration(const Record& key, const Record& parameter) {
    bool written = false;
    reportedFailure("Nacrt poruke nije zapisan.", [&] {
        CancellationReason why;
        if (const std::optional<OutgoingMessage> message = composed(key, parameter, Purpose::Draft, why)) {
            writeG2bDraft(*message, DraftName::Stamped);
            // Reached only after the draft is written, so a throw or the lack of a message leaves
            // the result false.
            written = true;
        }
    });
    return written;
}

} // namespace vestar
