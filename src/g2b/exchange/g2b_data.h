#pragma once

#include "framework/controller/controller.h"

namespace vestar {

class Factory;

/// The component "data" of module `g2bmsg`: the one gateway to the customs service and to the desktop client's
/// folders. Lists use it through g2b/exchange/sender.h. Its model reads `g2bmsg`, newest first.
///
/// Tasks: G2BTODB, G2BTODB_MANUAL, G2BANSWERS with a `const QStringList*` of `docuuid` as detail (see
/// readServiceAnswers()), G2BTREE {docuuid} or with a `const QStringList*` of them as detail, SETG2BSTAT {locrefnum,
/// movrefnum} with an optional `cguid` that names the declaration, RETIREMSG, and SIGNDOCUMENT and SENDDOCUMENT, whose
/// detail is a `G2bSend*`. With the property `chkallsent` false, only the sent files of the last hours are read.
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
    bool fetchTree(const QStringList& docUuids);
    void readSentFolder() const;

    QString m_appScope;
    QString m_lastDocUuid;
};

/// Makes the recipe "data" of a factory of module `g2bmsg` this component.
void addG2bDataComponent(Factory& factory);

} // namespace vestar
