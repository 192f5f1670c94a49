#include "g2b/exchange/hand_over.h"

#include "data/database/db.h"
#include "platform/xml/xml_document.h"

namespace vestar {

Stored handOver(const QString& appId, const ProcessorCall& call) {
    const std::unique_ptr<MessageProcessor> processor = makeMsgProcessor(appId);
    if (!processor)
        return Stored::No;

    const auto stored = [&] { return inTransaction(db(), [&] { return call(*processor); }); };
    try {
        return stored();
    } catch (const DatabaseError& error) {
        // What the server ended so that another could go on was done again already, or is done again by the step
        // that holds this one.
        if (error.endedForAnother())
            throw;
        // The unique index refuses the workstation that comes second. Its next try finds the first one's row.
        return stored();
    }
}

void applyKeptRepliesAgain(const QString& appId, const QString& lrn) {
    if (lrn.isEmpty())
        return;
    handOver(appId, [&](MessageProcessor& processor) {
        processor.applyAgainKeptUnder(lrn);
        return Stored::Before;
    });
}

QString getAppId(const QString& document, const QString& source) {
    return XmlDocument::fromText(document, source).find("b2g:B2GDocument/b2g:RequestHeader/b2g:AppId").text();
}

} // namespace vestar
