#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"
#include "support/ToneWav.h"

namespace engine::testing {
namespace {

/// What a process that read pages on other threads while its main thread decoded a sound found.
enum Outcome : int { kWhole = 0, kNoDevice = 2, kSoundLost = 3 };

/// Pages read at once on other threads while the main thread decodes a mono sound, which the
/// mixer converts to its stereo output through SDL's sample converters; then the process ends, its
/// status saying whether the sound decoded.
[[noreturn]] void readPagesWhileDecodingASound(const std::filesystem::path& root, int pages) {
    World world;
    Audio& audio = Audio::install(world);
    if (!audio.hasDevice()) _exit(kNoDevice);
    Renderer& renderer = Renderer::install(world);
    renderer.setAssetRoot(root);
    renderer.expectWindow();  // pictures asked for from now on are read on other threads
    for (int i = 0; i < pages; ++i) renderer.textures().sprite("art/p" + std::to_string(i));
    const AudioClipPtr sound = audio.clip("audios/mono");
    _exit(sound && sound->hasSound() ? kWhole : kSoundLost);  // the reads still under way end with it
}

// SDL works out the processor's features on first use, from whichever thread asks; two threads doing
// it at once could lose some for good, and without SSE2 on this processor SDL has no sample
// converter, so every mono sound after it failed to decode. Each try runs in a process of its own, as
// the working-out happens once a process.
TEST(PageReadersTest, PagesReadOnOtherThreadsLeaveSoundsDecodable) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempAssets assets;
    assets.write("audios/mono.wav", testsupport::toneWav(0.05f));
    constexpr int kPages = 12;
    for (int i = 0; i < kPages; ++i) {
        PixelImage page;
        page.width = page.height = 64;
        page.pixels.assign(64 * 64, rgba(10 * i, 0, 0));
        const std::string name = "page_" + std::to_string(i);
        assets.write("atlas/" + name + ".xml", "<atlas image=\"" + name +
                                                   ".png\" width=\"64\" height=\"64\">" +
                                                   "<sprite name=\"art/p" + std::to_string(i) +
                                                   "\" x=\"0\" y=\"0\" w=\"64\" h=\"64\"/></atlas>");
        std::string error;
        ASSERT_TRUE(savePng(page, assets.root() / "atlas" / (name + ".png"), &error)) << error;
    }
    std::vector<int> outcomes;
    for (int attempt = 0; attempt < 48; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) readPagesWhileDecodingASound(assets.root(), kPages);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        outcomes.push_back(WEXITSTATUS(status));
    }
    unsetenv("SDL_AUDIODRIVER");
    if (outcomes.front() == kNoDevice) GTEST_SKIP() << "the dummy audio driver is not available";
    EXPECT_EQ(outcomes, std::vector<int>(outcomes.size(), kWhole));
}

}  // namespace
}  // namespace engine::testing
