#include "shell/startup/font_configuration.h"

#include "platform/environment/work_ahead.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace vestar {
namespace {

std::jthread& reading() {
    static std::jthread thread;
    return thread;
}

} // namespace

void readFontConfigurationAhead() {
    if (!reading().joinable()) {
        // The longest of the start's threads keeps the core that the process began on, and this one moves.
        const int core = currentCore();
        reading() = std::jthread([] { FcInit(); });
        leaveCore(core);
    }
}

void awaitFontConfiguration() {
    if (reading().joinable())
        reading().join();
}

} // namespace vestar
