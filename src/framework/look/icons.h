#pragma once

#include <QIcon>

namespace vestar {

/// The picture `resources/icons/<name>.svg`; a folder, an extension and letter case in the name do not count.
/// An unknown name gives a null icon.
QIcon icon(const QString& name);

} // namespace vestar
