#include "g2b/exchange/failure.h"

#include "platform/environment/prompts.h"

namespace vestar {

bool reportedFailure(const QString& title, const std::function<void()>& step) {
    const QString failure = failureOf(step);
    if (!failure.isEmpty())
        tell(title + '\n' + failure, Question::Icon::Stop, "G2B");
    return failure.isEmpty();
}

} // namespace vestar
