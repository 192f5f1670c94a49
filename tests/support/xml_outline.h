#pragma once

#include <QString>

namespace vestar {

class XmlElement;

/// The children of `parent` on one line, by local name, for a whole comparison: "A=1 B(C=2)".
QString outline(const XmlElement& parent);

} // namespace vestar
