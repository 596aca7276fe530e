#pragma once
// A particle system, simulated in the frame's logic (so it runs the same without a window): particles
// are emitted at a rate and in bursts, fly out at a speed within a spread about the object's up
// direction, and change size and colour over their life. In world space they stay where they were
// emitted when the object moves; in local space they move with it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class Particles : public Drawable {
public:
    static void describe(Type<Particles>& type);

    void awake() override;
    void start() override;
    void update() override;
    void draw(DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(Rect& bounds) const override;
    void askPictures(TextureStore& store) const override {
        if (!mSprite.empty()) store.sprite(mSprite);
    }

    /// Starts (or restarts) emitting; fires the burst.
    void play();
    /// Stops emitting; live particles finish their lives.
    void stop() { mPlaying = false; }
    /// Drops every live particle.
    void clear() { mLive.clear(); }
    /// Emits `count` particles now.
    void emit(int count);
    bool isPlaying() const { return mPlaying; }
    /// Whether it is playing or any particle is alive.
    bool isAlive() const { return mPlaying || !mLive.empty(); }
    int particleCount() const { return static_cast<int>(mLive.size()); }
    /// Where the live particles are, in world units.
    std::vector<Vec3> worldPositions() const;

private:
    struct Particle {
        Vec2 position;  // world, or local to the object
        Vec2 velocity;
        float age = 0;
        float life = 1;
    };
    float random01();
    Vec2 toWorld(Vec2 position) const;

    float mEmissionRate = 10;  // particles a second while playing
    int mBurst = 0;            // emitted at once when it starts playing and at each loop
    float mDuration = 1;       // seconds of one loop
    bool mLooping = true;
    bool mPlayOnAwake = true;
    float mLifetime = 1;
    float mLifetimeRandom = 0;  // up to this much less
    float mSpeed = 1;
    float mSpeedRandom = 0;  // up to this much less
    float mSpread = 360;     // degrees about the object's up direction
    float mStartSize = 0.1f;
    float mEndSize = 0.1f;
    Color mStartColor{1, 1, 1, 1};
    Color mEndColor{1, 1, 1, 0};
    bool mWorldSpace = true;
    int mMaxParticles = 500;
    std::string mSprite;
    int mOrder = 0;

    std::vector<Particle> mLive;
    bool mPlaying = false;
    float mElapsed = 0;
    float mToEmit = 0;
    std::uint32_t mSeed = 0x9E3779B9u;
};

}  // namespace engine
