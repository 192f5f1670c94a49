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

} // namespace vestar
