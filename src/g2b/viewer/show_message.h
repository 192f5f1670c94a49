#pragma once

// What a list needs to show customs messages. It keeps one window of each sort until the operator closes it.
//
//     onTask("G2BMSGSHOW", [this] { return showG2bMessage(*this, cursor(g2bmsg)); });
//     onTask("G2BMSGTREE", [this] { return showG2bMessageTree(*this, cursor()[insthead.cguid]); });

#include "framework/component/print_data.h"

namespace vestar {

class Cursor;

/// Shows the current row of a cursor over `g2bmsg`, which needs only its keys. Without a row nothing happens. An
/// unloading permission goes to the print chooser.
bool showG2bMessage(Controller& list, const Cursor& messages);
/// Shows "Prikaz poruka" for the document with this `cguid`.
bool showG2bMessageTree(Controller& list, const QString& docGuid);

/// A print form ("CC043") of a stored message, for the print chooser.
PrintOffer messagePrintOffer(const QString& formId, const Record& message);

} // namespace vestar
