#pragma once

#include <QStringList>

namespace vestar {

// Each fetches what the service lists, stores it, and acknowledges what was stored before. A call that fails is logged
// and the others are still made. They answer false, having told the operator once and how many failed, when the card
// or any message could not be read. An empty `appId` means every application.

/// The messages that are not yet acknowledged.
bool readServiceInbox(const QString& appId);
/// Every reply to each of these sent documents, acknowledged or not. None may be blank.
bool readServiceReplies(const QString& appId, const QStringList& docUuids);
/// The replies to each of these sent documents, acknowledged or not, that the office does not hold under the id that
/// they came under: what nobody has read yet, and what the desktop client fetched first, which its folder brought
/// without that id. A blank id, of a document whose id the office never learned (its receipt was lost), stands for
/// whatever the service holds for the application, since a reply under an id unknown to the office may be its answer;
/// that one listing then serves for the others too. What the office fetched and stored under an id is never fetched
/// again, whatever its row keeps. One listing for each id; none for no id.
bool readServiceAnswers(const QString& appId, const QStringList& docUuids);

} // namespace vestar
