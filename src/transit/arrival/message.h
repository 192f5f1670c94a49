#pragma once

namespace vestar {

class Record;
class XmlWriter;

/// What follows the technical header of a CC007A, from a stored row of `gdarr`.
void genCc007a(XmlWriter& xml, const Record& arrival);

} // namespace vestar
