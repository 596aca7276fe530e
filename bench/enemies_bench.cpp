// One logic frame of a battle with awake enemies (chasing over the waypoint graph, aiming, striking and
// animating) and 300 bullets in flight among walls, at 60 and at 240 enemies. Each frame is timed on its
// own; the counters give the mean and the 99th percentile in milliseconds. The fight without enemies (0)
// is the floor: the bullets, walls and soldier alone. After the timed frames one frame is drawn on the
// offscreen target with the whole arena in view, and its draw calls counted (ENEMIES_BENCH_SHOT=FILE.png
// saves that frame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/actors/enemies/EnemyTypes.h"
#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponTypes.h"
#include "core/config/Global.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using namespace zefCommon;

constexpr int kBullets = 300;
constexpr float kArena = 20;  // half width
constexpr float kGrid = 4;    // waypoint spacing
constexpr int kWarmFrames = 100;
constexpr int kFrames = 1000;

struct Lcg {
    std::uint32_t s = 12345;
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }
};

/// A bullet that flies straight and comes back in from the other side.
class Round : public engine::Component {
public:
    void update() override {
        engine::Vec3 p = transform().position();
        if (std::abs(p.x) > kArena || std::abs(p.y) > kArena)
            transform().setPosition({-p.x * 0.9f, -p.y * 0.9f, p.z});
    }
};

/// A waypoint grid over the arena, each point linked to its right and upper neighbours.
std::string gridText() {
    std::string out;
    const int n = static_cast<int>(2 * kArena / kGrid) - 1;
    auto at = [](int i) { return -kArena + kGrid * static_cast<float>(i + 1); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const std::string p = std::to_string(at(i)) + "," + std::to_string(at(j));
            if (i + 1 < n) out += p + ":" + std::to_string(at(i + 1)) + "," + std::to_string(at(j)) + ";";
            if (j + 1 < n) out += p + ":" + std::to_string(at(i)) + "," + std::to_string(at(j + 1)) + ";";
        }
    return out;
}

struct Battle {
    engine::World world;
    engine::Object* soldier = nullptr;
    float clock = 0;

    explicit Battle(int enemies) {
        world.makeCurrent();
        engine::installPhysics(world);
        engine::RigLibrary::setSource(
            [](std::string_view path) { return engine::Resources::loadText(path); });
        Global::classInit();
        MonsterAi::resetShared();
        Global::mGameState = Game_State_Runing;
        Global::mCameraState = Camera_state_normal;

        engine::Object* cam = world.create("MianCamera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        engine::Object* map = world.create("map");
        auto* mapScript = map->addComponent<MapScript>();
        mapScript->mGraph = StZefGraph::read(gridText());
        for (int i = 0; i < 10; ++i) {  // short walls between the grid lines
            engine::Object* w = world.create("wall", map);
            w->setLayer(engine::Layers::kMap);
            w->setTag("map");
            w->transform().setPosition({-18.f + 4.f * static_cast<float>(i), (i % 3 - 1) * 6.f + 2, 0});
            w->addComponent<engine::BoxCollider>()->setSize({0.3f, 2.4f});
        }

        engine::Object* holder = world.create("soldiers");
        soldier = world.create("role", holder);
        soldier->setTag("Player");
        auto* s = soldier->addComponent<playerContral>();
        s->setEnabled(false);
        Global::mCurControledRole = engine::Ref<playerContral>(s);

        Lcg random;
        const char* kinds[] = {"enemies/rifleman", "enemies/guard", "enemies/brute", "enemies/shotgunner"};
        for (int i = 0; i < enemies; ++i) {
            engine::Object* e =
                engine::Resources::instantiate(world, std::string("Prefabs/") + kinds[i % 4], map);
            e->transform().setPosition(
                {random.between(-kArena + 1, kArena - 1), random.between(-kArena + 1, kArena - 1), -2});
            auto* ai = e->getComponent<MonsterAi>();
            ai->monsterState = MONSTER_STATE_Attack;
            ai->enableFire = false;  // the rounds in flight are the 300 below
            if (auto* sk = e->getComponent<engine::Skeleton>()) sk->setFrozen(false);
        }
        for (int i = 0; i < kBullets; ++i) {
            engine::Object* b = world.create("bullet", map);
            b->transform().setPosition(
                {random.between(-kArena, kArena), random.between(-kArena, kArena), -2.1f});
            auto* body = b->addComponent<engine::Rigidbody>();
            body->setBodyType(engine::BodyType::Kinematic);
            b->addComponent<engine::BoxCollider>()->setTrigger(true);
            b->addComponent<Round>();
            auto* look = b->addComponent<engine::Sprite>();  // as the enemies' rounds are drawn
            look->setSprite("fx/bullet_enemy");
            look->setOrder(20);
            const float a = random.between(0, 6.283f);
            body->setVelocity({std::cos(a) * 12, std::sin(a) * 12});
        }
        world.step();
        // The skeletons froze at their first run; every enemy of this fight is on screen.
        for (auto* sk : world.findComponents<engine::Skeleton>()) sk->setFrozen(false);
    }

    void step() {
        clock += engine::Clock::kStep;
        soldier->transform().setPosition({std::cos(clock * 0.4f) * 9, std::sin(clock * 0.4f) * 9, -1});
        world.step();
    }

    /// Draw calls of one frame with the whole fight in view: every enemy and every round.
    int drawCalls() {
        engine::Renderer& renderer = engine::Renderer::install(world);
        renderer.setAssetRoot(engine::Resources::root());
        if (engine::Camera* cam = engine::Camera::main(world)) {
            cam->transform().setPosition({0, 0, -10});
            cam->setOrthographicSize(kArena);
        }
        step();
        renderer.drawOffscreen();  // reads the pictures
        renderer.drawOffscreen();
        if (const char* shot = std::getenv("ENEMIES_BENCH_SHOT")) renderer.shot(shot);
        return renderer.stats().drawCalls;
    }
};

void EnemyFrame(benchmark::State& state) {
    engine::registerEngineTypes();
    registerEnemyTypes();
    registerWeaponTypes();
    engine::registerType<playerContral>("playerContral");
    Battle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmFrames; ++i) battle.step();
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            battle.step();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    double sum = 0;
    for (double m : ms) sum += m;
    std::sort(ms.begin(), ms.end());
    state.counters["frame_ms_mean"] = sum / static_cast<double>(ms.size());
    state.counters["frame_ms_p99"] = ms[static_cast<size_t>(ms.size() * 0.99)];
    state.counters["enemies"] = static_cast<double>(state.range(0));
    state.counters["awake"] = static_cast<double>(battle.world.findComponents<MonsterAi>().size());
    state.counters["draw_calls"] = battle.drawCalls();
}
BENCHMARK(EnemyFrame)->Arg(0)->Arg(60)->Arg(240)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
