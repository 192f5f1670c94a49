#pragma once

#include <QString>

#include <optional>

namespace vestar {

/// Asks the operator why a declaration is to be cancelled. None when the dialog was closed before anything was typed;
/// once the reason has been touched, only "Snimi" closes it.
std::optional<QString> askCancellationReason();

/// Asks at the first call only: a press that makes its message again, after the replies that it fetched first, asks
/// the operator once.
class CancellationReason {
public:
    std::optional<QString> operator()() {
        if (!m_asked)
            m_asked = askCancellationReason();
        return *m_asked;
    }

private:
    std::optional<std::optional<QString>> m_asked;
};

} // namespace vestar
