#pragma once

#include "app/editor/document_controller.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// The editor of a follow-up document that answers a message of customs. "SENDG2B" and "EXPORT_G2B" work while the
/// document on the screen is the stored one.
class FollowUpEditor : public DocumentController {
public:
    explicit FollowUpEditor(const FollowUpTable& head);

    /// After "NEW": fills the document from the hand-over {`type`: the kind's `madeFrom`, `data`: a row of `g2bmsg`},
    /// and leaves it unsaved. Any other type changes nothing.
    bool importForm(const SourceRef& source, const Record& handOver) override;

protected:
    /// Writes what the received B2G document says into the cursors. False, with nothing written, when it does not hold
    /// the expected message.
    virtual bool takeOver(const QString& received) = 0;

private:
    bool send();
    bool writeDraft();

    const FollowUpTable& m_head;
};

} // namespace vestar
