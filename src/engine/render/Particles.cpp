/*
 * Simulates short-lived particles and draws them as one mesh of squares. Each update ages and
 * moves the live ones, removes those whose life is over, and only then adds new ones, so a
 * particle added there first moves in the next update. Bursts, the steady rate and direct calls
 * all go through emit, which applies the cap. Positions are kept in world or local space, and
 * drawing, bounds and position queries convert them through toWorld.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

/// Each system draws from a stream of its own, so effects never shift the game's random numbers.
std::uint32_t nextSeed() {
    // Counts the systems seeded so far, so a system's seed depends on the order in which they
    // awake.
    static std::uint32_t systems = 0;
    return 0x9E3779B9u ^ (++systems * 0x85EBCA6Bu);
}

}  // namespace

void Particles::describe(Type<Particles>& type) {
    type.field("mEmissionRate", &Particles::mEmissionRate)
        .field("mBurst", &Particles::mBurst)
        .field("mDuration", &Particles::mDuration)
        .field("mLooping", &Particles::mLooping)
        .field("mPlayOnAwake", &Particles::mPlayOnAwake)
        .field("mLifetime", &Particles::mLifetime)
        .field("mLifetimeRandom", &Particles::mLifetimeRandom)
        .field("mSpeed", &Particles::mSpeed)
        .field("mSpeedRandom", &Particles::mSpeedRandom)
        .field("mSpread", &Particles::mSpread)
        .field("mStartSize", &Particles::mStartSize)
        .field("mEndSize", &Particles::mEndSize)
        .field("mStartColor", &Particles::mStartColor)
        .field("mEndColor", &Particles::mEndColor)
        .field("mWorldSpace", &Particles::mWorldSpace)
        .field("mMaxParticles", &Particles::mMaxParticles)
        .field("mSprite", &Particles::mSprite)
        .field("mOrder", &Particles::mOrder)
        .method("play", &Particles::play)
        .method("stop", &Particles::stop)
        .method("clear", &Particles::clear)
        .method("emit", &Particles::emit);
}

void Particles::awake() { mSeed = nextSeed(); }

void Particles::start() {
    if (mPlayOnAwake && !mPlaying) play();
}

// Particles already alive stay; only the loop clock and the fractional carry start over.
void Particles::play() {
    mPlaying = true;
    mElapsed = 0;
    mToEmit = 0;
    emit(mBurst);
}

float Particles::random01() {
    // xorshift32: cheap, and the same sequence on every machine
    mSeed ^= mSeed << 13;
    mSeed ^= mSeed >> 17;
    mSeed ^= mSeed << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(mSeed >> 8) / static_cast<float>(1u << 24);
}

// Whatever would exceed mMaxParticles is dropped, not queued for later; a count of zero or less
// adds nothing.
void Particles::emit(int count) {
    const Vec3 origin = transform().position();
    // Local particles leave out the object's angle because toWorld applies its matrix later;
    // adding it here would turn them twice.
    const float baseAngle = mWorldSpace ? transform().angle() : 0;
    for (int i = 0; i < count && static_cast<int>(mLive.size()) < mMaxParticles; ++i) {
        Particle p;
        // 90 degrees is straight up: a spread of 60 gives 60 to 120 degrees before the base angle
        // is added.
        const float angle = (baseAngle + 90 + (random01() - 0.5f) * mSpread) * kDegToRad;
        const float speed = mSpeed - mSpeedRandom * random01();
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.position = mWorldSpace ? Vec2{origin.x, origin.y} : Vec2{0, 0};
        // The floor keeps life above zero, since draw divides by it.
        p.life = std::max(mLifetime - mLifetimeRandom * random01(), 1e-3f);
        mLive.push_back(p);
    }
}

void Particles::update() {
    const float dt = world().clock().deltaTime;
    for (Particle& p : mLive) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(mLive, [](const Particle& p) { return p.age >= p.life; });
    if (!mPlaying) return;
    mElapsed += dt;
    if (mElapsed >= mDuration) {
        if (!mLooping) {
            mPlaying = false;
            return;
        }
        // Keeps the overshoot: 1.02 s into a 1 s loop goes on from 0.02. A step spanning several
        // loops still fires one burst.
        mElapsed = std::fmod(mElapsed, std::max(mDuration, 1e-3f));
        emit(mBurst);
    }
    // Carries the fraction between frames: at 10 a second and 0.016 s steps, the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    mToEmit += mEmissionRate * dt;
    const int whole = static_cast<int>(mToEmit);
    mToEmit -= whole;
    emit(whole);
}

Vec2 Particles::toWorld(Vec2 position) const {
    if (mWorldSpace) return position;
    const Vec3 p = transform().worldMatrix().apply({position.x, position.y, 0});
    return {p.x, p.y};
}

std::vector<Vec3> Particles::worldPositions() const {
    std::vector<Vec3> out;
    out.reserve(mLive.size());
    const float z = transform().position().z;
    for (const Particle& p : mLive) {
        const Vec2 w = toWorld(p.position);
        out.push_back({w.x, w.y, z});
    }
    return out;
}

void Particles::draw(DrawContext& context) {
    if (mLive.empty()) return;
    const SpriteFrame* frame = nullptr;
    if (!pictureOf(object(), mSprite, frame)) return;
    const float u0 = frame ? frame->u0 : 0, u1 = frame ? frame->u1 : 1;
    const float v0 = frame ? frame->v0 : 0, v1 = frame ? frame->v1 : 1;
    const float scale = mWorldSpace ? 1 : transform().lossyScale().y;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(mLive.size() * 4);
    indices.reserve(mLive.size() * 6);
    for (const Particle& p : mLive) {
        const float t = std::clamp(p.age / p.life, 0.f, 1.f);
        const float half = (mStartSize + (mEndSize - mStartSize) * t) * scale * 0.5f;
        const Color c = mix(mStartColor, mEndColor, t);
        const Vec2 at = toWorld(p.position);
        const int k = static_cast<int>(vertices.size());
        // v0 is the picture's top edge, so the two lower corners take v1.
        vertices.push_back({at + Vec2{-half, -half}, c, {u0, v1}});
        vertices.push_back({at + Vec2{half, -half}, c, {u1, v1}});
        vertices.push_back({at + Vec2{half, half}, c, {u1, v0}});
        vertices.push_back({at + Vec2{-half, half}, c, {u0, v0}});
        indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    context.mesh(frame ? frame->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                 indices.data(), static_cast<int>(indices.size()));
}

bool Particles::worldBounds(Rect& bounds) const {
    // boundsOf reads the first point unconditionally, so an empty system must leave here.
    if (mLive.empty()) return false;
    std::vector<Vec2> at;
    at.reserve(mLive.size());
    for (const Particle& p : mLive) at.push_back(toWorld(p.position));
    bounds = boundsOf(at.data(), static_cast<int>(at.size()), std::max(mStartSize, mEndSize));
    return true;
}

}  // namespace engine
