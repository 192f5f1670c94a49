#pragma once

#include "platform/values/record.h"
#include "platform/xml/xml_writer.h"

namespace vestar {

/// The "GoodsItem" of a row of `gditem`, with the child rows that its memos hold.
void writeGoodsItem(XmlWriter& xml, const Record& head, const Record& item);

} // namespace vestar
