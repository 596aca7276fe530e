// Draws 2,000 sprites from one atlas on the offscreen target and reports the draw calls and frame time.
// Fails when one frame takes more than five draw calls.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace {

// Builds a throwaway atlas in the temp folder, scatters sprites cut from it at repeatable
// pseudo-random places, and times repeated offscreen draws of that unchanging scene. The atlas is
// written before the renderer is given its root, and one untimed draw comes before the clock
// starts. The statistics read afterwards decide the exit code, while the time is only printed.
constexpr int kSprites = 2000;
constexpr int kFrames = 60;
constexpr int kMaxDrawCalls = 5;
constexpr const char* kPictures[] = {"bench/a", "bench/b", "bench/c", "bench/d"};

/// A 128 x 32 atlas of four 32 x 32 pictures, each a colour of its own.
std::filesystem::path makeAtlas() {
    const auto root = std::filesystem::temp_directory_path() / "kestrova-render-bench";
    std::filesystem::create_directories(root / "atlas");
    engine::PixelImage image;
    image.width = 128;
    image.height = 32;
    const std::uint32_t colours[4] = {0xFF3040E0u, 0xFF30E040u, 0xFFE04030u, 0xFFE0E0E0u};
    // Pixels go in row by row, so x / 32 picks the picture: columns 0 to 31 take colour 0 and
    // columns 96 to 127 colour 3. The index written below uses the same 32-pixel step for its x
    // values.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(colours[x / 32]);
    engine::savePng(image, root / "atlas" / "bench.png");
    std::ofstream index(root / "atlas" / "bench.xml");
    index << "<atlas image=\"bench.png\" scale=\"2\">\n";
    for (int i = 0; i < 4; ++i)
        index << "  <sprite name=\"" << kPictures[i] << "\" x=\"" << i * 32
              << "\" y=\"0\" w=\"32\" h=\"32\"/>\n";
    index << "</atlas>\n";
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    const auto root = makeAtlas();
    engine::World world;
    engine::Renderer& renderer = engine::Renderer::install(world);
    renderer.setAssetRoot(root);

    engine::Object* cameraObject = world.create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0, 0, -10});
    cameraObject->addComponent<engine::Camera>();

    std::uint32_t seed = 12345;
    // The seed wraps at 32 bits and its top 24 bits are divided by 2^24, so results lie in [0, 1)
    // and each run lays the sprites out alike.
    auto random01 = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        engine::Object* o = world.create("sprite");
        o->transform().setPosition({random01() * 9 - 4.5f, random01() * 5 - 2.5f, random01() * 4});
        o->transform().setAngle(random01() * 360);
        o->addComponent<engine::Sprite>()->setSprite(kPictures[i % 4]);
    }
    world.step();

    renderer.drawOffscreen();  // uploads the atlas
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) renderer.drawOffscreen();
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - begin).count() / kFrames;

    const engine::FrameStats& stats = renderer.stats();
    std::printf(
        "render_bench: %d sprites from one atlas, %d draw calls a frame (at most %d), %.2f ms a frame "
        "on the 1280 x 720 software target\n",
        stats.meshes, stats.drawCalls, kMaxDrawCalls, ms);
    if (argc > 1) renderer.shot(argv[1]);
    // With an error code passed in, a failed removal does not throw and so cannot change the
    // result.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    // A low draw-call count could also come from sprites that were not drawn, so all 2,000 must be
    // counted too.
    return stats.drawCalls <= kMaxDrawCalls && stats.meshes == kSprites ? 0 : 1;
}
