/*
 * Composes the customs message from a declaration that the model has already read, then adds the
 * two numbers by which the message is known. The model's cursor must stand on the declaration's
 * header, because both numbers are taken from there.
 */
#include "intrastat/declaration/sending.h"

#include "data/model/model.h"
#include "intrastat/declaration/tables.h"

namespace vestar {

OutgoingMessage composedForm(Model& stored) {
    const QString number = stored.cursor()[insthead.declrefnum];
    OutgoingMessage message = composeMessage(stored, {.application = intrastatApplication,
                                                      .scheme = "IR001A",
                                                      .prefix = "ir001a_",
                                                      .reference = number,
                                                      .againWhenChanged = true});
    message.lrn = number.trimmed();
    // Empty until customs has given the declaration its number.
    message.registration = stored.cursor()[insthead.regrefnum].trimmed();
    return message;
}

} // namespace vestar
