#pragma once

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vestar {

/// Gives what `action` gives, run while the file or folder at `path` may be read and not written, as one that the
/// operator may only read. Where this thread may write over a file's rights, as root may, it gives that up meanwhile,
/// and so do the threads that it begins meanwhile: a file's rights alone would not stop them.
template <class Action>
auto withFileReadOnly(const QString& path, Action action) {
    const QFile::Permissions rights = QFile::permissions(path);
    // A folder keeps the right to reach what it holds.
    const QFile::Permissions reached =
        QFileInfo(path).isDir() ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther : QFile::Permissions();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | reached);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capget, &header, before);
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(before), std::end(before), std::begin(lowered));
    lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, lowered);
    const auto restore = qScopeGuard([&] {
        syscall(SYS_capset, &header, before);
        QFile::setPermissions(path, rights);
    });
    return action();
}

} // namespace vestar
