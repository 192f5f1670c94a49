#pragma once

namespace vestar {

class Controller;

// Both work on the stored form of the current fulfilment document of a list or an editor that has a link "export",
// never on unsaved edits. The operator has been told whatever went wrong.

/// Signs and sends its CC423A under the declaration's `cguid`, so that customs' replies join the declaration. True
/// when customs accepted it.
bool sendFulfilment(Controller& owner);
/// Leaves the unsigned CC423A for the customs desktop client. True when it was written.
bool draftFulfilment(Controller& owner);

} // namespace vestar
