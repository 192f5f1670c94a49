#pragma once

#include "app/list/browser_controller.h"
#include "g2b/writing/envelope.h"

namespace vestar {

/// The delete button of a list whose delete asks its own question (CustomsList::deleteUnlessNumbered()): it asks
/// nothing before.
Command deleteAskingOnce();

/// A list of documents that go to customs, above the messages of the current one: a follower source over `g2bmsg`
/// that reads `doctype` and `docuuid`. It answers these tasks:
///
/// | task | does |
/// |---|---|
/// | RELOADG2B | fetches the application's inbox and reads the list again |
/// | G2BMSGTREERELOAD (Ctrl+R) | fetches every reply to the document's sent messages; the list stays as it is |
/// | G2BMSGTREE | the same in the configured application; the import and Intrastat lists show "Prikaz poruka" instead |
/// | G2BMSGSHOW | shows the current message; an unloading permission is offered for printing |
class CustomsList : public BrowserController {
public:
    /// `sentKinds` are the `doctype`s of the office's own messages: "CC015".
    CustomsList(const CustomsApplication& application, QStringList sentKinds);

protected:
    /// RELOADG2B: fetches the application's inbox, then reads the list again.
    bool fetchInboxAndReload();
    /// G2BMSGTREERELOAD: asks for the replies to the document's own messages, in its application.
    bool fetchSentReplies() { return fetchReplies(m_sentKinds, m_application.appId); }
    /// G2BMSGTREE of a list that shows the messages of its current document in "Prikaz poruka", which it keeps until
    /// the operator closes it. Without a document nothing is shown.
    bool showMessageTree();
    /// Asks for the replies to the document's messages of these kinds. `appId` may be "".
    bool fetchReplies(const QStringList& kinds, const QString& appId);
    /// Makes the first message that passes the test the current one. False, without a move, when there is none.
    bool goToMessage(const RowTest& test);
    /// Deletes as a list does, but refuses, saying so, once customs has given the current document its number: `number`
    /// of its stored header, which `caption` names. Such a document can only be cancelled. The number is read under
    /// the header's lock, in the transaction of the delete, so that a press of another workstation that stores it
    /// meanwhile is waited for and then refuses the delete. The operator is asked once: where customs may hold a
    /// message of the document's, of the family of `scheme`, that it has not answered, the question names it, " Ne "
    /// the default, and else it is the list's own; a message that goes meanwhile is asked of again. A list that deletes
    /// so has its button of deleteAskingOnce() and calls asksItsOwnDeleteQuestion(). Nothing is asked or told while the
    /// header is locked. A reply kept between the document and another under its LRN is freed with the delete, and then
    /// applied again (placeFreedReplies()).
    bool deleteUnlessNumbered(const SourceRef& source, const Record& key, const QString& scheme, const Text& number,
                              const QString& caption);

    /// Ctrl+B deletes, asking nothing before the delete asks.
    void asksItsOwnDeleteQuestion();

    /// Also reads the list again after an editor has sent its document.
    void callback(const TaskCallback& callback) override;

private:
    CustomsApplication m_application;
    QStringList m_sentKinds;
};

} // namespace vestar
