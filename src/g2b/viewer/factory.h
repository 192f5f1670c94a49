#pragma once

#include "app/factory/standard_factory.h"

namespace vestar {

/// Module `g2bmsg`: the list "G2B poruke" ("viewer"), one message's window ("g2bmsgview"), a document's messages
/// ("g2bmsgtree") and the gateway to customs ("data").
struct MessageFactory : StandardFactory {
    explicit MessageFactory(const QString& caption = "G2B poruke");
};

/// The 100 newest messages, without their documents.
Source newestMessages();

} // namespace vestar
