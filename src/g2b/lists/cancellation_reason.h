#pragma once

#include <QString>

#include <optional>

namespace vestar {

/// Asks the operator why a declaration is to be cancelled: "Snimi" gives the reason as typed, and the close box or Esc
/// none, whatever was typed.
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
