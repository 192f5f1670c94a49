#include "g2b/lists/customs_list.h"

#include "data/database/db.h"
#include "framework/messages/messages.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/sender.h"
#include "g2b/processors/answered.h"
#include "g2b/processors/application.h"
#include "g2b/tables.h"
#include "g2b/viewer/show_message.h"
#include "platform/environment/prompts.h"
#include "platform/values/format.h"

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
    // What was fetched before a failure is stored, and is to be seen; but a database out of reach, told once, gives
    // the list nothing to read.
    bool outOfReach = false;
    const bool fetched = fetchG2bMessages(m_application, &outOfReach);
    return !outOfReach && reloadWithNotes() && fetched;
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

namespace {

/// Customs may hold the document by `held` and register it after all, and then the office has no document for what it
/// decides. " Ne " keeps the document.
bool deleteDespite(const LastSent& held) {
    const QString stands =
        held.stands == LastSent::Stands::Awaited
            ? QString("Carina je zaprimila poruku %1 ovog dokumenta poslanu %2 i još nije odgovorila na nju.")
            : QString("Poruka %1 ovog dokumenta poslana je %2, a carina nije potvrdila da ju je zaprimila, pa je možda "
                      "ima.");
    const Question question{
        .text = stands.arg(held.kind, displayMoment(held.went)) +
                " Carina dokument može i prihvatiti i pustiti robu, a u programu ga više neće biti; njezini odgovori "
                "spremit će se kao odgovori za obrisani dokument.\n\nObrisati dokument?",
        .title = "Pazite",
        .buttons = {" Ne ", " Da "},
        .icon = Question::Icon::Warning,
        .defaultButton = 0};
    return prompts().ask(question) == 1;
}

} // namespace

bool CustomsList::deleteUnlessNumbered(const SourceRef& source, const Record& key, const QString& scheme,
                                       const Text& number, const QString& caption) {
    if (!cursor().hasRow())
        return BrowserController::deleteForm(source, key);
    const auto& header = dynamic_cast<const Table&>(number.layout());
    const Sql stored = equals(header.uq_id, cursor()[header.uq_id]);
    const QString guid = cursor().row().value("cguid").text().trimmed();
    const ApplicationRules* rules = findApplication(m_application.appId);
    const DeclaredColumn* reference = rules ? header.findColumn(rules->reference) : nullptr;
    // Each try deletes this one, however the list stands.
    const Record chosen = keyToWorkOn(source, key).value_or(Record());

    enum class Outcome { Deleted, Kept, Numbered, HeldOtherwise };
    // The message of the document that customs may hold, which the operator agreed to delete it despite.
    qint64 agreed = 0;
    // One question: the one that names that message, or where there is none the list's own.
    bool asked = false;
    while (true) {
        if (const std::optional<LastSent> held = heldUnanswered(m_application, scheme, guid);
            held && held->row != agreed) {
            if (!deleteDespite(*held))
                return false;
            agreed = held->row;
        } else if (!asked && !confirmDelete()) {
            return false;
        }
        asked = true;
        QString lrn;
        // Whatever the delete tells (the editor that holds the document, a refusal of its model) the transaction keeps
        // until it has ended: the header's lock waits for no operator.
        const auto decide = [&] {
            Transaction transaction(db());
            lockRows(db(), header, stored);
            const std::optional<Record> row = select(header).where(stored).first(db());
            if (row && !isEmpty(row->value(number.name)))
                return Outcome::Numbered;
            if (const std::optional<LastSent> held = heldUnanswered(m_application, scheme, guid);
                held && held->row != agreed)
                return Outcome::HeldOtherwise;
            if (row && reference)
                lrn = row->value(reference->name).text().trimmed();
            if (!BrowserController::deleteForm(source, chosen))
                return Outcome::Kept;
            // A reply kept because it might be this document's or another's under its LRN may now be the other's.
            freeRepliesKeptUnder(m_application.appId, lrn);
            transaction.commit();
            return Outcome::Deleted;
        };
        // Done again whole where the server ends it so that another holder of the document can go on; the list moves
        // to the row before and reads again once the delete stands.
        Outcome outcome = Outcome::Kept;
        followingDeleteAfter([&] {
            repeatedWhereEnded(db(), [&] { outcome = decide(); });
            return outcome == Outcome::Deleted;
        });
        switch (outcome) {
        case Outcome::HeldOtherwise:
            // Another message went meanwhile: the operator is asked of that one.
            continue;
        case Outcome::Numbered:
            dialog(QString(" %1 je dodijeljen - dokument se može samo poništiti ! ").arg(caption), "Pazite",
                   {" U redu "});
            return false;
        case Outcome::Kept: return false;
        case Outcome::Deleted: placeFreedReplies(); return true;
        }
    }
}

Command deleteAskingOnce() {
    return Command("cmddelete").asking({});
}

void CustomsList::asksItsOwnDeleteQuestion() {
    onKey(Qt::CTRL | Qt::Key_B, [this] {
        if (cursor().hasRow())
            execTask("DELETE");
    });
}

void CustomsList::callback(const TaskCallback& callback) {
    BrowserController::callback(callback);
    if (callback.task == "SENDG2B")
        runGuarded([this] { reloadWithNotes(); });
}

} // namespace vestar
