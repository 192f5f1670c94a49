/*
 * Builds a tree from `g2bmsg` by following correlation ids. Messages whose `corid` is the
 * document's guid are the sent ones, and those whose `corid` is a sent message's `docuuid` are its
 * replies. A reply of an error type is parsed, and its errors hang under it. Each SHOWTREE clears
 * the tree and reads the database again.
 */
#include "g2b/viewer/message_tree.h"

#include "data/database/db.h"
#include "g2b/exchange/service_client.h"
#include "g2b/processors/message.h"
#include "g2b/viewer/reported_errors.h"
#include "g2b/viewer/text_tree.h"

#include <QRegularExpression>

namespace vestar {
namespace {

constexpr QColor errorColour(128, 0, 0);
constexpr QColor replyColour(0, 0, 128);

/// Oldest first. A blank id would find the uncorrelated messages of every document.
QList<Record> correlatedWith(const QString& id) {
    if (id.trimmed().isEmpty())
        return {};
    return select(g2bmsg).where(equals(g2bmsg.corid, id)).orderBy(g2bmsg.uq_id).rows(db());
}

QString typeOf(const Record& message) {
    const QString type = message[g2bmsg.msgtype].trimmed();
    return type.isEmpty() ? message[g2bmsg.doctype].trimmed() : type;
}

QString titleOf(const Record& message) {
    return typeOf(message) + " - " + message[g2bmsg.msgname].trimmed();
}

/// Searched as text, because a refusal need not be XML.
QString tagged(const QString& response, const QString& tag) {
    // The tag goes into the pattern as it is, so it must be a plain name. The match ends at the
    // first closing tag and may span lines; without a match the result is empty.
    const QRegularExpression element(QString("<%1>(.*?)</%1>").arg(tag),
                                     QRegularExpression::DotMatchesEverythingOption);
    return element.match(response).captured(1);
}

QString refusalIn(const QString& response) {
    const QString text = tagged(response, "Msg");
    // "<Code>E003</Code><Msg>Potpis</Msg>" gives "(E003) Potpis". Without a `Msg` the classified
    // fault text stands in, and without a `Code` the brackets stay empty.
    return '(' + tagged(response, "Code") + ") " +
           (text.isEmpty() ? ServiceReply::classify(response).faultText() : text);
}

void addError(TextTree& tree, QTreeWidgetItem* reply, int number, const Record& error) {
    QTreeWidgetItem* node = tree.addNode(reply, QString::number(number).rightJustified(3), {.expanded = false});
    const std::pair<const char*, QString> details[] = {{"Stavka : ", error[errordesc.itemnrref]},
                                                       {"Kod : ", error[errordesc.errortype]},
                                                       {"Opis: ", error[errordesc.errorreason]},
                                                       {"Mjesto : ", error[errordesc.errorpointer]}};
    for (const auto& [label, value] : details) {
        if (!value.isEmpty())
            tree.addNode(node, label + value);
    }
}

void addReply(TextTree& tree, QTreeWidgetItem* sent, const Record& reply) {
    static const QStringList errorCodes{"917", "906", "406"};
    // The three characters after the first two decide, so "CC906A" and "CD906A" both give "906".
    const bool isError = errorCodes.contains(typeOf(reply).mid(2, 3));
    QTreeWidgetItem* node = tree.addNode(sent, titleOf(reply), {true, isError ? errorColour : replyColour});
    if (!isError)
        return;

    const XmlElement body = B2gMessage(reply[g2bmsg.g2bdata]).body;
    int number = 0;
    // Each reader looks for its own elements, so all three can run on any error reply. The
    // numbering runs on across them.
    for (const Record& error : xmlErrors(body) + listedErrors(body) + functionalErrors(body))
        addError(tree, node, ++number, error);
}

void addSent(TextTree& tree, const Record& sent) {
    const bool accepted = sent[g2bmsg.accepted];
    const QString stored = sent[g2bmsg.crtstamp].toString("dd.MM.yyyy HH:mm:ss");
    QTreeWidgetItem* node = tree.addNode(nullptr, titleOf(sent) + (accepted ? "(" : " ODBIJENO (") + stored + ')');
    if (!accepted)
        tree.addNode(node, refusalIn(sent[g2bmsg.respdata]));
    // A message stored without a `docuuid` gets no replies, because correlatedWith() answers a
    // blank id with an empty list.
    for (const Record& reply : correlatedWith(sent[g2bmsg.docuuid]))
        addReply(tree, node, reply);
}

void showTree(TextTree& tree, const QString& docGuid) {
    tree.clear();
    QList<Record> messages = correlatedWith(docGuid);
    // Only the sent messages are turned to newest first; the replies under each stay oldest first.
    std::ranges::reverse(messages);
    for (const Record& sent : messages)
        addSent(tree, sent);
}

} // namespace

MessageTree::MessageTree() {
    setPlacement(Placement::Window);
    setCaption("Prikaz poruka");
    setView(new TextTree("fldtree"));
    ignoreKey(Qt::CTRL | Qt::Key_B);
    ignoreKey(Qt::CTRL | Qt::Key_I);
    onTask("SHOWTREE",
           [this](const Task& task) { showTree(viewAs<TextTree>(), task.parameter.value("docguid").text()); });
}

} // namespace vestar
