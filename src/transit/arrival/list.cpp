/*
 * Lets the list of arrivals start unloading remarks from a received permission to unload.
 */
#include "transit/arrival/list.h"

#include "framework/procedures/data_access.h"
#include "g2b/lists/linked_documents.h"
#include "g2b/tables.h"
#include "transit/arrival/tables.h"

namespace vestar {

ArrivalList::ArrivalList() : FollowUpList(gdarr) {}

bool ArrivalList::newDoc(const SourceRef&, const Record& parameter) {
    const auto isPermission = [](const Record& message) {
        return message[g2bmsg.doctype] == unloadingRemarks.madeFrom;
    };
    if (parameter.value("doctype") != "CC044" || !goToMessage(isPermission))
        return true;
    // Depends on goToMessage() having moved to the permission: the id is taken from the current
    // message, and its full record is handed to the new document's editor.
    const Record permission = dbGetDataByObjId("g2bmsg", getObjId(g2bmsg));
    return handOverTo(doCompFactory("editor", "gdunlfactory", "ncts"), unloadingRemarks.madeFrom, permission);
}

} // namespace vestar
