#pragma once

#include <QtGlobal>

#include <optional>

namespace vestar {

/// One action of the operator (a key, a button, a look-up opened), with whatever runs inside it: its tasks, those of
/// other components that they run, and their callbacks. However many of its steps meet a database server out of
/// reach, the server is asked once and the operator told so once. A key or a click in a window that blocks inside it
/// is a press of its own.
class Press {
public:
    Press();
    ~Press();
    Q_DISABLE_COPY_MOVE(Press)
};

/// The number of the operator's press that is running, which differs from that of every other press; none outside
/// one.
std::optional<quint64> currentPress();

} // namespace vestar
