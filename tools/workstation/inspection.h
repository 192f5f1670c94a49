#pragma once

#include "inspection/phytosanitary/model.h"
#include "inspection/sanitary/model.h"
#include "workstation/declarations.h"

namespace vestar {

/// Sanitary requests for food, numbered from counter "SAN". The request header counts no items, so each item bears
/// the number of items that its request is stored with as its count of packages. The request goes to the inspectorate
/// as a file, which names no message.
class SanitaryClerk : public ModelClerk<SanitaryModel> {
public:
    SanitaryClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
    QString writeMessage() override;
};

/// Phytosanitary requests, numbered from counter "FITO". A request has no items: what it is stored with is its quantity
/// of goods. It is handed to the inspection on paper, so it names no message.
class PhytosanitaryClerk : public ModelClerk<PhytosanitaryModel> {
public:
    PhytosanitaryClerk();

    QString declare(int items) override;
    /// Raises the quantity by one.
    void reweigh() override;
    void remove() override;
};

} // namespace vestar
