#pragma once

#include "sandbox/customs/conversation.h"
#include "sandbox/https_server.h"

namespace vestar::sandbox {

/// A stand-in for the customs G2B service. It demands a client certificate, refuses a document whose signature does
/// not hold, answers as conversation() says, and keeps an inbox with acknowledgements for as long as it lives.
class CustomsService {
public:
    struct InboxItem {
        QString docUuid;
        QString corId;
        QString appId;
        QString document;
        bool acknowledged = false;
    };

    explicit CustomsService(const Credentials& credentials);

    /// Writes the settings of the working folder that lead the program's test mode to this service and to the card.
    void writeSettings(const QString& cardLibrary) const;

    /// Puts a message into the inbox, as a reply when `to` was submitted. Gives its id.
    QString answer(const Submission& to, const Answer& answer);
    /// The same for a whole B2G document, which keeps the `DocUuid` of its request header when it has one.
    QString post(const QString& document, const QString& corId = {});

    /// What the next call of "sendDocument", "listMsgBox", "getDocument" or "acknowledge" gets in place of being
    /// served: `fault("...")`, `{.manner = Reply::Manner::Drop}`, any text. Several calls queue up.
    void spoilNext(const QString& operation, Reply reply) { m_spoiled[operation].append(std::move(reply)); }
    static Reply fault(const QString& reason);
    /// The next "sendDocument" is served, its document accepted and answered, but its receipt never comes, nor the
    /// reply to any call after it until answerAgain(): the service stalls as it takes a declaration.
    void acceptThenStall() { m_stallAfterAccepting = true; }
    void answerAgain() { m_stalled = false; }
    /// The next "sendDocument" is served, its document accepted and answered, and its receipt given after this wait,
    /// which runs only while the test lets the service work: what the test holds before then meets the store of the
    /// receipt.
    void delayNextReceipt(std::chrono::milliseconds wait) { m_receiptDelay = wait; }
    /// The next "sendDocument" is served, its document accepted and answered, but the connection drops before its
    /// receipt: customs holds the message and the office never learns its id.
    void loseNextReceipt() { m_loseReceipt = true; }

    /// Takes a document that the desktop client sends, answers it as "sendDocument" does, and gives the receipt that
    /// the client keeps beside it.
    QString takeFromClient(const QByteArray& document);

    /// Throws Error when nothing was accepted yet.
    const Submission& lastMessage() const;
    int unacknowledged() const { return int(std::ranges::count(inbox, false, &InboxItem::acknowledged)); }

    bool answersByItself = true; ///< false leaves all answers to answer() and post()
    /// Called as the service takes each document, before it answers: what a test does then comes between the office's
    /// record of the message and the store of its receipt.
    std::function<void(const Submission&)> whenTaken;
    QList<Submission> accepted;
    QList<InboxItem> inbox;
    QStringList calls; ///< the operation of every request

private:
    Reply serve(const HttpMessage& request);
    void sendDocument(const XmlElement& call, XmlWriter& xml);
    void listMsgBox(const XmlElement& call, XmlWriter& xml);
    void getDocument(const XmlElement& call, XmlWriter& xml);
    void acknowledge(const XmlElement& call, XmlWriter& xml);
    Submission read(const QByteArray& document) const;
    InboxItem& itemOf(const XmlElement& call);

    Credentials m_credentials;
    QMap<QString, QList<Reply>> m_spoiled;
    bool m_stallAfterAccepting = false;
    bool m_stalled = false;
    bool m_loseReceipt = false;
    std::chrono::milliseconds m_receiptDelay{0};
    HttpsServer m_server;
};

} // namespace vestar::sandbox
