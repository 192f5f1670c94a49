#pragma once

// The tasks by which the list and the editor take their current declaration to customs. Both work on the declaration
// as it is stored, and throw Error when there is none.
//
// | the parameter's `scheme` | without an MRN | with an MRN |
// |---|---|---|
// | "CC014A" | nothing | the cancellation, whose reason is asked for |
// | any other | the declaration | the amendment, with the parameter's `AmendmentTypeFlag` or "0" |

#include "platform/values/record.h"

#include <functional>

namespace vestar {

class Controller;
class Model;

/// "SENDG2B": authorises, signs and sends. True when the service accepted the message.
bool sendDeclaration(Controller& owner, const Record& parameter);
/// The same for whoever reads the declaration without a component: `stored` reads it anew and gives the model that
/// holds it.
bool sendDeclaration(const std::function<Model&()>& stored, const Record& parameter);

/// "EXPORT_G2B": leaves the unsigned message for the customs desktop client. False when there is none to write.
bool draftDeclaration(Controller& owner, const Record& parameter);

} // namespace vestar
