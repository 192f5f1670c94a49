#pragma once

// What the statistics desk of customs answers to an Intrastat form.

#include "sandbox/customs/conversation.h"

namespace vestar::sandbox {

/// A form whose reference period is not a year and a month breaks the schema, and is answered by CC917A alone.
bool isWellFormedIntrastat(const Submission& form);
/// A well-formed form with an item that names no commodity is refused by IR906A.
bool isRefusedIntrastat(const Submission& form);
bool isRegisteredIntrastat(const Submission& form);

/// The confirmation with the registration number.
void intrastatRegistration(XmlWriter& xml, const Submission& form);
/// The errors of the items that name no commodity.
void intrastatRejection(XmlWriter& xml, const Submission& form);
void intrastatXmlError(XmlWriter& xml, const Submission& form);

} // namespace vestar::sandbox
