#include "shell/startup/font_configuration.h"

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
    if (!reading().joinable())
        reading() = std::jthread([] { FcInit(); });
}

void awaitFontConfiguration() {
    if (reading().joinable())
        reading().join();
}

} // namespace vestar
