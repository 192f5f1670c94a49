#pragma once

#include <QString>

namespace vestar {

// Each fetches what the service lists, stores it, and acknowledges what was stored before. They answer false, having
// told the operator once, when the card or any message could not be read. An empty `appId` means every application.

/// The messages that are not yet acknowledged.
bool readServiceInbox(const QString& appId);
/// Every reply to one sent document, acknowledged or not.
bool readServiceReplies(const QString& appId, const QString& docUuid);

} // namespace vestar
