#pragma once

#include "app/factory/standard_factory.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// Plans what the table's kind says: captions, bars, links, the FollowUpList and the printer. A document adds its
/// model, its rows and its editor:
///
///     AnswerFactory::AnswerFactory() : FollowUpFactory(gdmrp) {
///         setDocument<AnswerModel>({tableSource(gdmrp).keyOnly()});
///         listing(tableSource(gdmrp).orderBy({descending(gdmrp.docrefnum)}).limit(500)).columns({gdmrp.docrefnum});
///         editor().controlledBy<AnswerEditor>().shownIn<AnswerView>();
///     }
class FollowUpFactory : public StandardFactory {
protected:
    explicit FollowUpFactory(const FollowUpTable& head);

    /// Gives the list these documents, with the messages of the current one's movement.
    ComponentPlan& listing(Source documents);

private:
    const FollowUpTable& m_head;
};

} // namespace vestar
