/*
 * Gives render tests a temporary asset folder with a small two-colour atlas, and helpers that put
 * cameras and sprites into a world. A test keeps an AssetFolder for as long as the renderer may
 * read from it, since its destructor deletes the files.
 */
#pragma once
// A throwaway atlas and a few small drawables for the render tests.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace engine::testing {

// Copying the bytes keeps r, g, b, a in that order in memory on any processor, which shifting them
// into an integer would not.
inline std::uint32_t rgba(int r, int g, int b, int a = 255) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
    std::uint32_t out;
    std::memcpy(&out, bytes, 4);
    return out;
}

/// assets/atlas/test.png: a 64 x 32 atlas at scale 2 holding "art/red" (left half) and "art/green",
/// and "art/halves", the two side by side.
class AssetFolder {
public:
    AssetFolder() {
        // The process id keeps test programs running at the same time apart, and the counter keeps
        // folders within one process apart.
        root = std::filesystem::temp_directory_path() /
               ("render-test-" + std::to_string(::getpid()) + "-" + std::to_string(sCount++));
        std::filesystem::create_directories(root / "atlas");
        PixelImage atlas;
        atlas.width = 64;
        atlas.height = 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) atlas.pixels.push_back(x < 32 ? rgba(255, 0, 0) : rgba(0, 255, 0));
        std::string error;
        // This is an EXPECT because a fatal ASSERT can't be used in a constructor.
        EXPECT_TRUE(savePng(atlas, root / "atlas" / "test.png", &error)) << error;
        std::ofstream(root / "atlas" / "test.xml") << R"(<atlas image="test.png" scale="2">
  <sprite name="art/red" x="0" y="0" w="32" h="32"/>
  <sprite name="art/green" x="32" y="0" w="32" h="32" pivot="0 1" border="1 2 3 4"/>
  <sprite name="art/halves" x="0" y="0" w="64" h="32"/>
</atlas>)";
    }
    ~AssetFolder() {
        // With an error code remove_all reports a failure without throwing, as a destructor must
        // not let an exception out.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;

private:
    static inline int sCount = 0;
};

inline Camera* addCamera(World& world, Vec3 at = {0, 0, -10}, bool main = true) {
    Object* o = world.create(main ? "Main Camera" : "Camera");
    // Camera::main goes by this tag and not by the object's name.
    if (main) o->setTag("MainCamera");
    o->transform().setPosition(at);
    return o->addComponent<Camera>();
}

inline Sprite* addSprite(World& world, std::string name, Vec3 at, Vec2 size, Color color,
                         std::string picture = "") {
    Object* o = world.create(std::move(name));
    o->transform().setPosition(at);
    auto* s = o->addComponent<Sprite>();
    s->setSize(size);
    s->setColor(color);
    s->setSprite(std::move(picture));
    return s;
}

}  // namespace engine::testing
