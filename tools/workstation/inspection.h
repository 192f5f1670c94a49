#pragma once

#include "inspection/sanitary/model.h"
#include "workstation/declarations.h"

namespace vestar {

/// Sanitary requests for food, numbered from counter "SAN". The request header counts no items, so each item bears
/// the number of items that its request is stored with as its count of packages. The request goes to the inspectorate
/// as a file, which names no message.
class SanitaryClerk : public Clerk {
public:
    SanitaryClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;

private:
    void save();

    DataSession m_session;
    SanitaryModel m_model;
};

} // namespace vestar
