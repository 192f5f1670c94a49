#pragma once

#include <QString>

namespace vestar {

/// The path of a file or folder under `resources/`, which lies beside the executable.
QString resourcePath(const QString& relativePath);

} // namespace vestar
