#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace vestar {

/// One action of the operator (a key, a button, a look-up opened), with whatever runs inside it: its tasks, those of
/// other components that they run, and their callbacks. However many of its steps meet a database server out of
/// reach, the operator is told so once, and once one of them has waited for it the server is not asked again in it
/// until the operator has been asked something, by when it may be back. What the operator does in a window that
/// blocks inside it is a press of its own.
class OperatorPress {
public:
    OperatorPress();
    ~OperatorPress();
    Q_DISABLE_COPY_MOVE(OperatorPress)

private:
    quint64 m_outer;
    int m_outerLevel;
    std::vector<const char*> m_outerTold;
    int m_outerAsked = 0;
};

/// The number of the operator's press that is running, which differs from that of every other press; none outside
/// one, and none in a thread other than the application's, where the operator presses nothing.
std::optional<quint64> currentPress();

/// Whether the running press told `what` already; from now on it has. Always false outside a press.
bool toldInPress(const char* what);
/// Whether the running press told `what` already.
bool wasToldInPress(const char* what);

/// Every Prompts calls it, through beforeAsking() of platform/environment/prompts.h, as it asks the operator or shows
/// him what waits for his answer.
void operatorAsked();
/// How often the running press has asked the operator so far; 0 outside a press.
int askedInPress();

} // namespace vestar
