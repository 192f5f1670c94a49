#pragma once

#include "app/list/browser_controller.h"

namespace vestar {

/// A list that has a cursor over `g2bmsg`, as its own rows or under them. "G2B", Ctrl+I and a double click show that
/// cursor's current message; an unloading permission or an exit result is offered for printing instead.
class MessageList : public BrowserController {
public:
    MessageList();

protected:
    /// "CC141" starts a new answer to the first CC140 that is listed.
    bool newDoc(const SourceRef& source, const Record& parameter) override;
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    bool showCurrentMessage();
};

} // namespace vestar
