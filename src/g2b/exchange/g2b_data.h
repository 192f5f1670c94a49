#pragma once

#include "framework/controller/controller.h"

namespace vestar {

class Factory;

/// The detail of the tasks SIGNDOCUMENT and SENDDOCUMENT, as a `G2bSend*`; they fill it in place.
struct G2bSend {
    QString document; ///< replaced by the signed one
    QString appId;
    QString docGuid;
    Record docObjId;
    bool isSigned = false;
    bool sent = false;
    bool accepted = false;
};

/// The component "data" of module `g2bmsg`: the one gateway to the customs service and to the desktop client's
/// folders. Lists use it through g2b/exchange/sender.h.
///
/// Tasks: G2BTODB, G2BTODB_MANUAL, G2BTREE {docuuid}, SETG2BSTAT {locrefnum, movrefnum}, SIGNDOCUMENT, SENDDOCUMENT,
/// RETIREMSG. The property `chkallsent` set to false limits the reading of sent files to those of the last hours.
class G2bData : public Controller {
public:
    G2bData();

    /// The application whose inbox is listed; "" lists all.
    void setAppScope(const QString& appId) { m_appScope = appId; }
    /// The service's id of the document that was sent last.
    const QString& getLastTraderMsgDocUuid() const { return m_lastDocUuid; }

    bool setStatus(const Record& status) override;

private:
    bool readMessages(bool withService);
    bool fetchTree(const QString& docUuid);
    bool send(G2bSend& send);

    QString m_appScope;
    QString m_lastDocUuid;
};

/// Makes the recipe "data" of a factory of module `g2bmsg` this component.
void addG2bDataComponent(Factory& factory);

} // namespace vestar
