#pragma once

namespace vestar {

class Record;
class XmlWriter;

/// What follows the technical header of a CC141A, from a row of `gdmrp`.
void genCc141a(XmlWriter& xml, const Record& answer);

} // namespace vestar
