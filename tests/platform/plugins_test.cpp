/*
 * Loads the SVG plugin's reader by name on a short-lived thread and uses it on the main one, then
 * asks for functions that cannot be found.
 */
#include "platform/environment/plugins.h"
#include "platform/environment/resources.h"
#include "platform/environment/svg_picture.h"
#include "support/test_support.h"

#include <thread>

namespace vestar {
namespace {

TEST(Plugins, OpenOnAnyThreadAndNameTheFeatureWhenMissing) {
    // As the start opens the SVG plugin, on a thread of its own.
    ReadSvg read = nullptr;
    // join() comes before the first use of read, which the thread writes; the function must stay
    // callable after the thread that loaded it ended.
    std::thread([&] { read = pluginFunction<ReadSvg>(svgPlugin, readSvgFunction, "prikaz ikona"); }).join();
    const std::unique_ptr<SvgPicture> picture(read(resourcePath("icons/list.svg")));
    EXPECT_FALSE(picture->defaultSize().isEmpty());
    EXPECT_TRUE(std::unique_ptr<SvgPicture>(read("nepostoji.svg"))->defaultSize().isEmpty());

    // A plugin that does not exist and an existing plugin without the function give the same
    // message.
    for (const char* plugin : {"vestar-nepostoji", svgPlugin}) {
        SCOPED_TRACE(plugin);
        EXPECT_EQ(errorOf([&] { pluginAddress(plugin, "nepostojecaFunkcija", "probu"); }),
                  "Dio programa za probu nije moguće učitati. Instalirajte program ponovo.");
    }
}

} // namespace
} // namespace vestar
