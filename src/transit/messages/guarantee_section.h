#pragma once

#include "platform/values/record.h"
#include "platform/xml/xml_writer.h"

namespace vestar {

/// One "Guarantee" for each type among a declaration's two guarantees. A reference in a foreign currency brings the
/// limits of its validity from the guarantee register.
void writeGuarantees(XmlWriter& xml, const Record& head);

} // namespace vestar
