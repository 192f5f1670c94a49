#pragma once

#include <QString>

namespace vestar {

// Each shows what it is doing, logs a failure, and replaces a file only by a complete one.

/// 0 on success, else the network's error code, which the operator is shown. The windows keep painting meanwhile.
int downloadFile(const QString& address, const QString& target);

bool copyFile(const QString& source, const QString& target);
/// The whole tree, over what the target already holds.
bool copyDirectory(const QString& source, const QString& target);

/// 1 when downloading and copying are available. They are built in, so there is never anything to install.
constexpr int chkTolva() {
    return 1;
}

} // namespace vestar
