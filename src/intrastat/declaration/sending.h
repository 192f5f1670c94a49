#pragma once

#include "g2b/exchange/sender.h"

namespace vestar {

class Model;

/// The IR001A form of the declaration that `stored` has read, as it goes to customs: a changed form may go while the
/// answer to the earlier one is awaited, and its stored messages know it by its number.
OutgoingMessage composedForm(Model& stored);

} // namespace vestar
