#pragma once

#include "controls/containers/container.h"
#include "g2b/viewer/message_kinds.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// The read-only fields and the error table of one message, as its kind describes them.
class KindView : public Container {
public:
    KindView(const MessageKind& kind, const XmlElement& message);

    QSize sizeHint() const override;

private:
    std::vector<Item> errorTable(ErrorTable table, const XmlElement& message);

    Cursor m_errors;
    bool m_hasErrorTable;
};

} // namespace vestar
