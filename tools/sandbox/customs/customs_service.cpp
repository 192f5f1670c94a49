/*
 * Plays the customs end of the exchange: serve() parses a request, stalls or spoils it if a test
 * has arranged that, and otherwise runs the handler of its SOAP operation. A sent document becomes
 * a Submission in `accepted` and its answers go into `inbox`, from where the other operations
 * list, fetch and acknowledge them by id. Later messages find their declaration through
 * `accepted`, and an answer carries the submission's id as its correlation id. Handlers report
 * trouble by throwing Error, which serve() turns into a SOAP fault.
 */
#include "sandbox/customs/customs_service.h"

#include "platform/diagnostics/error.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"
#include "sandbox/customs/documents.h"
#include "sandbox/signature_check.h"

namespace vestar::sandbox {
namespace {

QString newDocUuid() {
    return getGuidString().mid(1, 36).toLower();
}

/// A blank filter lets everything pass.
bool passes(const QString& value, const QString& filter) {
    return filter.isEmpty() || value == filter;
}

} // namespace

// The request handler captures `this`, so the object must stay where it was built. m_server is the
// last member, hence built after the state that serve() uses and destroyed before it.
CustomsService::CustomsService(const Credentials& credentials)
    : m_credentials(credentials), m_server(credentials, HttpsServer::Clients::WithCertificate,
                                           [this](const HttpMessage& request) { return serve(request); }) {}

void CustomsService::writeSettings(const QString& cardLibrary) const {
    setSetting("g2b.testhost", "127.0.0.1");
    setSetting("g2b.port", QString::number(m_server.port()));
    setSetting("g2b.authorities", m_credentials.authorityFile());
    // A value that is already set is written back, and the default only fills a gap. The same goes
    // for g2b.datapath below.
    setSetting("g2b.traderappid", setting("g2b.traderappid", "VESTAR"));
    setSetting("card.activcardlibrary", cardLibrary);
    setSetting("card.idprimelibrary", cardLibrary);

    const QDir client(setting("g2b.datapath", "G2B documents"));
    for (const char* folder : {"drafts", "sent", "inbox", "archive"})
        client.mkpath(client.absoluteFilePath(folder));
    setSetting("g2b.datapath", client.path());
}

QString CustomsService::answer(const Submission& to, const Answer& answer) {
    return post(answerDocument(answer, to, newDocUuid()), to.docUuid);
}

QString CustomsService::post(const QString& document, const QString& corId) {
    const XmlElement root = XmlDocument::fromText(document).root();
    // answerDocument() has put an id into the request header, so answer() gets back the one it
    // made. A fresh id is needed only for a posted document without one.
    const QString ownId = root.text("RequestHeader/DocUuid");
    inbox.append({ownId.isEmpty() ? newDocUuid() : ownId, corId, root.text("RequestHeader/AppId"), root.toXml()});
    return inbox.last().docUuid;
}

Reply CustomsService::fault(const QString& reason) {
    return {soapFault(reason), 500};
}

const Submission& CustomsService::lastMessage() const {
    if (accepted.isEmpty())
        throw Error("The customs service has accepted no document.");
    return accepted.last();
}

Reply CustomsService::serve(const HttpMessage& request) {
    static const QMap<QString, void (CustomsService::*)(const XmlElement&, XmlWriter&)> operations{
        {"sendDocument", &CustomsService::sendDocument},
        {"listMsgBox", &CustomsService::listMsgBox},
        {"getDocument", &CustomsService::getDocument},
        {"acknowledge", &CustomsService::acknowledge}};
    try {
        const XmlElement call = XmlDocument::fromBytes(request.body).root().required("Body/*");
        const QString name = call.localName();
        calls << name;
        // The call is recorded before these checks, so `calls` also holds requests that stall or
        // are spoiled. A spoiled reply comes off its queue before any handler runs, so its request
        // changes neither `accepted` nor `inbox`.
        if (m_stalled)
            return {.manner = Reply::Manner::Stall};
        if (!m_spoiled[name].isEmpty())
            return m_spoiled[name].takeFirst();
        if (!operations.contains(name))
            return fault("Nepoznata operacija " + name);
        Reply reply{soapEnvelope([&](XmlWriter& xml) {
            xml.group("types:" + name + "Response", [&] { (this->*operations[name])(call, xml); });
        })};
        // These flags are read after the handler has run, so a document refused with an Error
        // leaves them armed for the next one. std::exchange clears each as it is used. When a
        // stall and a lost receipt are both armed, this reply is dropped and the calls after it
        // stall.
        if (name == "sendDocument" && std::exchange(m_stallAfterAccepting, false)) {
            m_stalled = true;
            reply.manner = Reply::Manner::Stall;
        }
        if (name == "sendDocument" && std::exchange(m_loseReceipt, false))
            reply.manner = Reply::Manner::Drop;
        if (name == "sendDocument")
            reply.after = std::exchange(m_receiptDelay, {});
        return reply;
    } catch (const Error& error) {
        return fault(error.message());
    }
}

void CustomsService::sendDocument(const XmlElement& call, XmlWriter& xml) {
    const QByteArray document = QByteArray::fromBase64(call.text("Document").toLatin1());
    if (!hasValidSignature(document, {"RequestHeader", "Content"}, m_credentials))
        throw Error("Potpis dokumenta nije ispravan.");

    // A message it already took, known by its id, gets the receipt it got then, and no more answers.
    const Submission submission = read(document);
    const auto earlier = std::ranges::find(accepted, submission.traderMsgId, &Submission::traderMsgId);
    // A blank id is not taken as a match, or all documents without one would pass for the same
    // message.
    if (!submission.traderMsgId.isEmpty() && earlier != accepted.end()) {
        xml.addRaw(receiptDocument(*earlier));
        return;
    }

    xml.addRaw(takeFromClient(document));
}

QString CustomsService::takeFromClient(const QByteArray& document) {
    const Submission submission = read(document);
    accepted << submission;
    // The submission is already in `accepted`, so the hook can use lastMessage(). answersByItself
    // is read after the hook, which can therefore still switch the answers off.
    if (whenTaken)
        whenTaken(submission);
    if (answersByItself) {
        for (const Answer& next : answersTo(submission))
            answer(submission, next);
    }
    return receiptDocument(submission);
}

Submission CustomsService::read(const QByteArray& document) const {
    const XmlElement root = XmlDocument::fromBytes(document).root();
    const XmlElement message = root.required("Content/Data/*");
    Submission submission{.appId = root.text("RequestHeader/AppId"),
                          .traderId = root.text("RequestHeader/TraderId"),
                          .traderMsgId = root.text("RequestHeader/TraderMsgId"),
                          .lrn = message.text("BusinessHeader/ReferenceNumber"),
                          .mrn = message.text("BusinessHeader/DocumentReferenceNumber"),
                          .kind = message.localName(),
                          .docUuid = newDocUuid(),
                          .document = document,
                          .message = message};
    // The import amendment names its declaration in a group of its own.
    if (submission.mrn.isEmpty())
        submission.mrn = message.text("AmendmentData/DocumentReferenceNumber");
    // A message without an MRN counts as a new declaration: it gets an MRN made from its LRN and
    // is its own declaration. Otherwise the first accepted message with that MRN lends its LRN and
    // declaration. When there is none, the declaration stays null, and goodsOf() turns to the
    // sample.
    if (submission.mrn.isEmpty()) {
        submission.mrn = mrnFor(submission.lrn);
        submission.declaration = message;
    } else if (const auto first = std::ranges::find(accepted, submission.mrn, &Submission::mrn);
               first != accepted.end()) {
        submission.lrn = first->lrn;
        submission.declaration = first->declaration;
    }
    return submission;
}

void CustomsService::listMsgBox(const XmlElement& call, XmlWriter& xml) {
    // Any status but "A" leaves out what was acknowledged. With three items, one of them
    // acknowledged, a blank status lists two and "A" lists three.
    const bool all = call.text("AckStatus") == "A";
    const QString appId = call.text("AppId");
    const QString corId = call.text("CorId");
    // In one piece, so that an inbox of thousands costs the service little beside what the office does with it.
    QString list;
    for (const InboxItem& item : inbox) {
        if ((all || !item.acknowledged) && passes(item.appId, appId) && passes(item.corId, corId))
            list += "<Msg><DocUuid>" + xmlSupst(item.docUuid) + "</DocUuid><CorId>" + xmlSupst(item.corId) +
                    "</CorId></Msg>";
    }
    xml.openTag("MsgList").addRaw(list).closeTag();
}

void CustomsService::getDocument(const XmlElement& call, XmlWriter& xml) {
    // Fetching does not set the flag, so the item stays in the default list until acknowledge() is
    // called for it.
    xml.addRaw(itemOf(call).document);
}

void CustomsService::acknowledge(const XmlElement& call, XmlWriter& xml) {
    itemOf(call).acknowledged = true;
    xml.addTag("DocUuid", call.text("DocUuid"));
}

// Gives a reference into `inbox`, so that acknowledge() changes the stored item. Do not hold it
// across an append, which may move the items.
CustomsService::InboxItem& CustomsService::itemOf(const XmlElement& call) {
    const auto item = std::ranges::find(inbox, call.text("DocUuid"), &InboxItem::docUuid);
    if (item == inbox.end())
        throw Error("Dokument ne postoji: " + call.text("DocUuid"));
    return *item;
}

} // namespace vestar::sandbox
