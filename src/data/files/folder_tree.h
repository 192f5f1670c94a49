#pragma once

#include <QStringList>

#include <functional>

namespace vestar {

/// The relative paths of all files and folders below a folder, each folder before its content. Throws Error when the
/// folder cannot be read.
QStringList folderTree(const QString& folder);

/// Runs a step from one place to another under a notice that names both. A failure is logged and answers false.
bool attemptAnnounced(const QString& what, const QString& from, const QString& to, const std::function<void()>& step);

} // namespace vestar
