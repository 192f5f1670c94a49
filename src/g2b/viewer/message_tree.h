#pragma once

#include "framework/controller/form_controller.h"

namespace vestar {

/// The component "g2bmsgtree": what was sent for one document, newest first, with the replies and their errors under
/// each message. Task "SHOWTREE" takes `docguid`, the document's `cguid`. Lists use it through showG2bMessageTree().
class MessageTree : public FormController {
public:
    MessageTree();
};

} // namespace vestar
