#include "g2b/lists/customs_list.h"

#include "data/database/db.h"
#include "framework/messages/messages.h"
#include "g2b/exchange/sender.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"

namespace vestar {

CustomsList::CustomsList(const CustomsApplication& application, QStringList sentKinds)
    : m_application(application), m_sentKinds(std::move(sentKinds)) {
    onTask("RELOADG2B", [this] { return fetchInboxAndReload(); });
    onTask("G2BMSGTREERELOAD", [this] { return fetchSentReplies(); });
    onTask("G2BMSGTREE", [this] { return fetchReplies(m_sentKinds, {}); });
    onTask("G2BMSGSHOW", [this] { return showG2bMessage(*this, cursor(g2bmsg)); });
    onKey(Qt::CTRL | Qt::Key_R, "G2BMSGTREERELOAD");
}

bool CustomsList::fetchInboxAndReload() {
    // What was fetched before a failure is stored, and is to be seen.
    const bool fetched = fetchG2bMessages(m_application);
    return reloadWithNotes() && fetched;
}

bool CustomsList::showMessageTree() {
    return !cursor().hasRow() || showG2bMessageTree(*this, cursor().row().value("cguid").text());
}

bool CustomsList::fetchReplies(const QStringList& kinds, const QString& appId) {
    return fetchG2bReplies(docUuidsOf(cursor(g2bmsg), kinds), appId);
}

bool CustomsList::goToMessage(const RowTest& test) {
    return std::ranges::any_of(cursor(g2bmsg).rows(), test) && model().findData(SearchParam::matching(test).in(g2bmsg));
}

bool CustomsList::deleteUnlessNumbered(const SourceRef& source, const Record& key, const Text& number,
                                       const QString& caption) {
    if (!cursor().hasRow())
        return BrowserController::deleteForm(source, key);
    const auto& header = dynamic_cast<const Table&>(number.layout());
    const Sql stored = equals(header.uq_id, cursor()[header.uq_id]);
    const std::optional<bool> deleted = [&]() -> std::optional<bool> {
        Transaction transaction(db());
        lockRows(db(), header, stored);
        if (!isEmpty(select(header).columns({number}).where(stored).value(db())))
            return std::nullopt;
        const bool done = BrowserController::deleteForm(source, key);
        if (done)
            transaction.commit();
        return done;
    }();
    if (!deleted)
        dialog(QString(" %1 je dodijeljen - dokument se može samo poništiti ! ").arg(caption), "Pazite", {" U redu "});
    return deleted.value_or(false);
}

void CustomsList::callback(const TaskCallback& callback) {
    BrowserController::callback(callback);
    if (callback.task == "SENDG2B")
        runGuarded([this] { reloadWithNotes(); });
}

} // namespace vestar
