/*
 * Wraps the message that a derived class writes in the transit envelope, and stamps the creator on
 * the header before a save.
 */
#include "transit/follow_up/model.h"

#include "master/office/document_defaults.h"
#include "transit/messages/frame.h"

namespace vestar {

Record FollowUpModel::getData(const DataRequest& request) {
    if (request.format != "G2B")
        return Model::getData(request);
    return {{"data", transitEnvelope(request.options, [this](XmlWriter& xml) { writeMessage(xml); })}};
}

bool FollowUpModel::beforeSave(DataSource& source) {
    // Rows of the document's other sources are saved without a stamp.
    if (&source == &dataSource())
        stampCreator(source.cursor());
    return true;
}

} // namespace vestar
