#include "g2b/exchange/hand_over.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/xml/xml_document.h"

#include <QScopeGuard>
#include <QSet>

namespace vestar {

namespace {

Stored inOneTransaction(const QString& appId, const ProcessorCall& call) {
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

/// Applies the freed reply again; it is kept as before where its processor does not place it.
void placeAgain(const Record& freed) {
    const qint64 id = freed[g2bmsg.uq_id];
    const auto stillFreed = [id] { return equals(g2bmsg.uq_id, id) && equals(g2bmsg.g2bstatus, freedReply); };
    const Stored placed = inOneTransaction(freed[g2bmsg.appid].trimmed(), [&](MessageProcessor& processor) {
        processor.procG2bRecvMsg(freed[g2bmsg.g2bdata], freed[g2bmsg.corid].trimmed());
        updateRows(db(), g2bmsg, {{g2bmsg.g2bstatus, noDocument}}, stillFreed());
        return Stored::Before;
    });
    if (placed == Stored::No)
        updateRows(db(), g2bmsg, {{g2bmsg.g2bstatus, noDocument}}, stillFreed());
}

} // namespace

Stored handOver(const QString& appId, const ProcessorCall& call) {
    const Stored stored = inOneTransaction(appId, call);
    placeFreedReplies();
    return stored;
}

void placeFreedReplies() {
    // A reply placed again may be a refusal that frees others: they are placed by the same call.
    static bool placing = false;
    if (placing || anyTransactionOpen())
        return;
    placing = true;
    const auto done = qScopeGuard([] { placing = false; });
    QSet<qint64> failed;
    while (true) {
        Sql freed = equals(g2bmsg.g2bstatus, freedReply);
        if (!failed.isEmpty())
            freed = freed && !isIn(g2bmsg.uq_id, QList<Value>(failed.begin(), failed.end()));
        const std::optional<Record> next = select(g2bmsg)
                                               .columns({g2bmsg.uq_id, g2bmsg.appid, g2bmsg.g2bdata, g2bmsg.corid})
                                               .where(freed)
                                               .orderBy(g2bmsg.uq_id)
                                               .first(db());
        if (!next)
            return;
        try {
            placeAgain(*next);
        } catch (const Error& error) {
            logError(error);
            failed.insert((*next)[g2bmsg.uq_id]);
        }
    }
}

QString getAppId(const QString& document, const QString& source) {
    return XmlDocument::fromText(document, source).find("b2g:B2GDocument/b2g:RequestHeader/b2g:AppId").text();
}

} // namespace vestar
