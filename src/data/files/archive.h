#pragma once

#include <QString>

namespace vestar {

// ZIP archives. A mask such as "*.xml" is matched against file names in any case; none matches all. Each shows what
// it is doing; a failure is logged and answers false.

/// Packs a folder's tree. An existing archive is replaced only by a complete one.
bool tzArc(const QString& folder, const QString& archive, const QString& mask = {});

/// Unpacks into a folder. An archive with an entry that would land outside it is refused whole.
bool tzUnarc(const QString& archive, const QString& folder, const QString& mask = {});

} // namespace vestar
