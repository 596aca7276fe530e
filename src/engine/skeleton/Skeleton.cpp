/*
 * Loads a rig on first need, plays its animations and turns the resulting pose into bone matrices,
 * mirrored bone objects and textured quads. One system per world steps the registered skeletons
 * after the update phase; each step runs the hooks, moves the animation state forward and rebuilds
 * the pose. The bone matrices stored by that rebuild, in rig space, serve the bone queries, bounds
 * and drawing, which add the object's current transform when asked. Loading, restarting and
 * changing the rig replace the state object, and a running step compares state pointers to notice
 * this.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

/// Steps every skeleton of a world after the frame step, in the order they woke.
class SkeletonSystem {
public:
    // Creates and registers the system on the first call for a world; later calls find it as a
    // service, so the step is added once.
    static SkeletonSystem& of(World& world) {
        if (auto* s = world.service<SkeletonSystem>()) return *s;
        SkeletonSystem& s = world.provide(std::make_unique<SkeletonSystem>());
        world.addSystem(Phase::AfterUpdate, "skeletons", [](World& w) { of(w).step(w); });
        return s;
    }

    void add(SkeletonBase& s) { mSkeletons.emplace_back(&s); }

    void step(World& world) {
        // The count is fixed before the loop, so a skeleton that wakes during the step waits for
        // the next frame. Access is by index because such an addition can reallocate the vector.
        const size_t count = mSkeletons.size();
        if (!pauseAll) {
            for (size_t i = 0; i < count; ++i) {
                SkeletonBase* s = mSkeletons[i].tryGet();
                if (!s || !s->isActiveAndEnabled()) continue;
                world.guarded(s, "animation",
                              [&] { s->advance(world.clock().deltaTime, world.clock().unscaledDeltaTime); });
            }
        }
        // Dead references are erased after the loop, since erasing inside it would shift the
        // entries still to be visited. This also happens while paused.
        std::erase_if(mSkeletons, [](const Ref<SkeletonBase>& r) { return r.empty(); });
    }

    bool pauseAll = false;

private:
    std::vector<Ref<SkeletonBase>> mSkeletons;
};

// Scale is applied first, then rotation, then translation. Rotation 90 with scale (2, 1) gives a =
// 0, b = 2, c = -1, d = 0: the x axis points up at double length.
Affine localMatrix(const Pose::Bone& b) {
    float r = b.rotation / kDegrees;
    float c = std::cos(r), s = std::sin(r);
    Affine m;
    m.a = c * b.scaleX;
    m.b = s * b.scaleX;
    m.c = -s * b.scaleY;
    m.d = c * b.scaleY;
    m.tx = b.x;
    m.ty = b.y;
    return m;
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void SkeletonBase::describe(Type<SkeletonBase>& type) {
    type.field("rig", &SkeletonBase::mRig)
        .field("skin", &SkeletonBase::mSkin)
        .field("animation", &SkeletonBase::mAnimation)
        .field("loop", &SkeletonBase::mLoop)
        .field("timeScale", &SkeletonBase::mTimeScale)
        .field("mix", &SkeletonBase::mMix)
        .field("color", &SkeletonBase::mColor)
        .field("frozen", &SkeletonBase::mFrozen)
        .field("unscaledTime", &SkeletonBase::mUnscaledTime)
        .field("scale", &SkeletonBase::mScale)
        .field("bones", &SkeletonBase::mBones)
        .method("restart", &SkeletonBase::restart);
}
void Skeleton::describe(Type<Skeleton>& type) { type.base<SkeletonBase>(); }
void SkeletonGraphic::describe(Type<SkeletonGraphic>& type) { type.base<SkeletonBase>(); }

void registerSkeletonTypes() {
    registerType<Skeleton>("Skeleton");
    registerType<SkeletonGraphic>("SkeletonGraphic");
}

// ------------------------------------------------------------------ life

void SkeletonBase::awake() {
    // A second entry in the system would advance this skeleton twice a frame.
    if (!mRegistered) {
        SkeletonSystem::of(world()).add(*this);
        mRegistered = true;
    }
    ensureInitialized();
}

void SkeletonBase::start() { ensureInitialized(); }

void SkeletonBase::onDestroy() {
    mState.reset();
    mBeforeAdvance.clear();
}

// Once a state exists this returns true, even for the rigless state made by `state()`. A failed
// load is not tried again until `setRig` clears `mTriedRig`.
bool SkeletonBase::ensureInitialized() {
    if (mState) return true;
    if (mRig.empty() || mTriedRig) return false;
    mTriedRig = true;  // a broken rig is reported once
    std::string error;
    mRigData = RigLibrary::load(mRig, &error);
    if (!mRigData) {
        log::error("{}", error);
        return false;
    }
    restart();
    return true;
}

void SkeletonBase::setRig(std::string path) {
    mRig = std::move(path);
    // All of this must be cleared before the load: a remaining state or a set `mTriedRig` would
    // make `ensureInitialized` return early, and the cached bone objects match the old rig's
    // indices.
    mState.reset();
    mRigData.reset();
    mTriedRig = false;
    mBoneObjects.clear();
    ensureInitialized();
}

void SkeletonBase::restart() {
    if (!mRigData) {
        // The load calls `restart` again once the rig data is there, so the work below is done by
        // that inner call and this one just returns.
        if (!mState && !mTriedRig) ensureInitialized();
        return;
    }
    // A new object rather than a reset one: `advance` sees the changed pointer and stops working
    // for the old state.
    mState = std::make_shared<AnimationState>(mRigData);
    mState->defaultMix = mMix;
    mBeforeAdvance.clear();
    if (!setSkin(mSkin)) {
        log::error("rig {} has no skin \"{}\"", mRigData->path, mSkin);
        setSkin("default");
    }
    mPose.setSlotsToSetup(*mRigData);
    // The starting animation is set before the pose is applied, so bones and slots are ready
    // without waiting for a frame step.
    if (!mAnimation.empty()) mState->setAnimation(0, mAnimation, mLoop);
    applyPose();
}

// ------------------------------------------------------------------ looks

bool SkeletonBase::setSkin(std::string_view name) {
    // When the name is unknown the current skin stays as it was.
    const Skin* s = mRigData ? mRigData->findSkin(name) : nullptr;
    if (!s) return false;
    mSkinData = *s;
    return true;
}

// Covers the whole skin, not just what the slots show now, so pictures for later attachment
// changes are requested too.
void SkeletonBase::askPictures(TextureStore& store) const {
    for (const auto& [key, region] : mSkinData.attachments) store.sprite(region.path);
}

// The pointers lead into this skeleton's own skin and last until that skin is replaced, as
// `setSkin` and `restart` do.
std::vector<RegionAttachment*> SkeletonBase::regions() {
    std::vector<RegionAttachment*> out;
    for (auto& [key, region] : mSkinData.attachments) out.push_back(&region);
    return out;
}

RegionAttachment* SkeletonBase::findAttachment(std::string_view slot, std::string_view attachment) {
    int s = mRigData ? mRigData->findSlot(slot) : -1;
    return s < 0 ? nullptr : mSkinData.find(s, attachment);
}

// False means that the slot is unknown. The attachment name is not checked; a name found in no
// skin simply draws nothing.
bool SkeletonBase::setAttachment(std::string_view slot, std::string_view attachment) {
    int s = mRigData ? mRigData->findSlot(slot) : -1;
    if (s < 0 || static_cast<size_t>(s) >= mPose.slots.size()) return false;
    mPose.slots[static_cast<size_t>(s)].attachment = std::string(attachment);
    return true;
}

// ------------------------------------------------------------------ playing

AnimationState& SkeletonBase::state() {
    // Without a usable rig a state with no rig is made, so callers still get a valid reference. A
    // later `setRig` discards it together with its handlers.
    if (!ensureInitialized() && !mState) mState = std::make_shared<AnimationState>(nullptr);
    return *mState;
}

std::shared_ptr<TrackEntry> SkeletonBase::setAnimation(int track, std::string_view name, bool loop) {
    return state().setAnimation(track, name, loop);
}
std::shared_ptr<TrackEntry> SkeletonBase::addAnimation(int track, std::string_view name, bool loop,
                                                       float delay) {
    return state().addAnimation(track, name, loop, delay);
}
void SkeletonBase::clearTrack(int track) { state().clearTrack(track); }
void SkeletonBase::clearTracks() { state().clearTracks(); }
std::shared_ptr<TrackEntry> SkeletonBase::current(int track) const {
    return mState ? mState->current(track) : nullptr;
}
bool SkeletonBase::hasAnimation(std::string_view name) const {
    return mRigData && mRigData->findAnimation(name);
}
void SkeletonBase::onComplete(const Lifetime& owner, CompleteHandler fn) {
    state().onComplete(owner, std::move(fn));
}
void SkeletonBase::onEvent(const Lifetime& owner, EventHandler fn) { state().onEvent(owner, std::move(fn)); }
void SkeletonBase::onBeforeAdvance(const Lifetime& owner, std::function<void(float)> fn) {
    // The state must exist before the hook is stored: a first load goes through `restart`, which
    // clears the hook list and would drop the new hook.
    state();
    mBeforeAdvance.push_back({owner.life(), std::move(fn)});
}

void SkeletonBase::setPauseAll(bool paused) {
    if (World* w = World::currentOrNull()) SkeletonSystem::of(*w).pauseAll = paused;
}
// Unlike the setter, this only looks for the system and does not create it; no world or no system
// counts as not paused.
bool SkeletonBase::pauseAll() {
    World* w = World::currentOrNull();
    return w && w->service<SkeletonSystem>() && w->service<SkeletonSystem>()->pauseAll;
}

void SkeletonBase::advance(float frameTime, float unscaledFrameTime) {
    if (!mState || !mRigData || mFrozen) return;
    const float dt = mUnscaledTime ? unscaledFrameTime : frameTime;
    // Hooks and handlers may restart this skeleton or destroy it at once: hold what they could free.
    const std::shared_ptr<Life> self = life();
    std::shared_ptr<AnimationState> state = mState;
    std::erase_if(mBeforeAdvance, [](const BeforeAdvance& b) { return !b.owner->alive; });
    // Iterates over a copy, because a hook may add another hook or clear the list through
    // `restart`.
    auto hooks = mBeforeAdvance;
    for (auto& h : hooks) {
        // Checked again for each hook, since an earlier one may have ended this owner's life.
        if (h.owner->alive) h.fn(dt);
        // After a restart or rig change the rest of this step is dropped; the new state first
        // advances on a later step.
        if (!self->alive || mState != state) return;
    }
    // Only the animation gets the time scale: with a step of 0.02 and a scale of 0.5, hooks
    // receive 0.02 and the state 0.01.
    state->update(dt * mTimeScale);
    // Here only a missing state stops the step. If a handler restarted the skeleton, the pose of
    // the new state is applied.
    if (!self->alive || !mState) return;
    applyPose();
}

void SkeletonBase::applyPose() {
    mState->apply(mPose);
    const size_t n = mRigData->bones.size();
    mWorld.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Affine local = localMatrix(mPose.bones[i]);
        int p = mRigData->bones[i].parent;
        // Parents come first in the rig, so the parent's matrix is already from this pass. The
        // local matrix acts first, then the parent's.
        mWorld[i] = p < 0 ? local : mWorld[static_cast<size_t>(p)].then(local);
    }
    syncBoneObjects();
}

// ------------------------------------------------------------------ bones

Affine SkeletonBase::toObject() const {
    Affine s;
    // With the scale 0.01 of `Skeleton`, a bone at rig x 250 lies at 2.5 in the object's space.
    s.a = s.d = mScale;
    return s;
}

Affine SkeletonBase::boneMatrix(int bone) const {
    if (bone < 0 || static_cast<size_t>(bone) >= mWorld.size()) return {};
    return mWorld[static_cast<size_t>(bone)];
}

bool SkeletonBase::hasBone(std::string_view name) const { return mRigData && mRigData->findBone(name) >= 0; }

std::optional<Vec3> SkeletonBase::boneWorldPosition(std::string_view name) const {
    int b = mRigData ? mRigData->findBone(name) : -1;
    if (b < 0 || mWorld.empty()) return std::nullopt;
    // Read from right to left: bone to rig space, to object space, to world. The transform is read
    // now, so moving the object moves the answer without an animation step.
    Affine m = transform().worldMatrix().then(toObject()).then(boneMatrix(b));
    return Vec3{m.tx, m.ty, m.tz};
}

std::optional<float> SkeletonBase::boneWorldAngle(std::string_view name) const {
    int b = mRigData ? mRigData->findBone(name) : -1;
    if (b < 0 || mWorld.empty()) return std::nullopt;
    Affine m = transform().worldMatrix().then(toObject()).then(boneMatrix(b));
    float a = std::atan2(m.b, m.a) * kDegrees;
    // `atan2` gives -180 to 180; negative angles are shifted up, so -90 is returned as 270.
    return a < 0 ? a + 360 : a;
}

void SkeletonBase::setBoneRoot(Object* root) {
    mBones = Ref<Object>(root);
    // Cached objects belong to the previous root. The next sync finds or creates children under
    // the new one; a null root ends the mirroring.
    mBoneObjects.clear();
    if (mState) applyPose();
}

void SkeletonBase::syncBoneObjects() {
    Object* root = mBones.tryGet();
    if (!root) return;
    const size_t n = mRigData->bones.size();
    mBoneObjects.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const BoneData& data = mRigData->bones[i];
        Object* parent = data.parent < 0 ? root : mBoneObjects[static_cast<size_t>(data.parent)].tryGet();
        if (!parent) continue;
        Object* o = mBoneObjects[i].tryGet();
        // A cached object is kept only while it is alive and under the right parent. Otherwise the
        // first child with the bone's name is adopted, and one is created if there is none.
        if (!o || o->parent() != parent) {
            o = nullptr;
            for (const auto& c : parent->children())
                if (c->name() == data.name) {
                    o = c.get();
                    break;
                }
            if (!o) o = world().create(data.name, parent);
            mBoneObjects[i] = Ref<Object>(o);
        }
        // Bone objects carry position and turn, not scale, so what hangs below keeps its own size.
        const Affine& w = mWorld[i];
        Vec2 at{w.tx * mScale, w.ty * mScale};
        float angle = std::atan2(w.b, w.a) * kDegrees;
        if (data.parent >= 0) {
            const Affine& pw = mWorld[static_cast<size_t>(data.parent)];
            float pa = std::atan2(pw.b, pw.a);
            Vec2 d = at - Vec2{pw.tx * mScale, pw.ty * mScale};
            // Turns the offset back by the parent's angle, giving a position local to a parent
            // object that has no scale. With the parent at the origin turned by 90 and the bone at
            // (0, 10), the result is (10, 0); a bone angle of 120 becomes 30.
            at = {d.x * std::cos(pa) + d.y * std::sin(pa), -d.x * std::sin(pa) + d.y * std::cos(pa)};
            angle -= pa * kDegrees;
        }
        // Depth is not part of the pose, so the object's own z is kept.
        Vec3 lp = o->transform().localPosition();
        o->transform().setLocalPosition({at.x, at.y, lp.z});
        o->transform().setLocalAngle(angle);
    }
}

// ------------------------------------------------------------------ drawing

bool SkeletonBase::slotQuad(size_t s, TextureStore& store, const Affine& toSpace, Quad& out) const {
    const Pose::Slot& slot = mPose.slots[s];
    if (slot.attachment.empty()) return false;
    // The skeleton's own skin is searched first, then the rig's "default" if the skin has another
    // name. An attachment removed from an own copy of "default" therefore stays hidden.
    const RegionAttachment* region = mSkinData.find(static_cast<int>(s), slot.attachment);
    if (!region)
        if (const Skin* fallback = mRigData->findSkin("default");
            fallback && fallback->name != mSkinData.name)
            region = fallback->find(static_cast<int>(s), slot.attachment);
    if (!region) return false;
    out.tint = multiply(multiply(mColor, slot.color), region->color);
    // Fully transparent slots stop here, before their picture is requested.
    if (out.tint.a <= 0) return false;
    out.frame = store.sprite(region->path);
    if (!out.frame) return false;
    // Both sides must be positive for the region's size to count; otherwise the picture's own size
    // is used.
    const Vec2 size = region->size.x > 0 && region->size.y > 0 ? region->size : out.frame->size;
    Pose::Bone placement{region->x, region->y, region->rotation, region->scaleX, region->scaleY};
    out.m = toSpace.then(mWorld[static_cast<size_t>(mRigData->slots[s].bone)]).then(localMatrix(placement));
    // The pivot is a fraction of the size and lands on the attachment's origin: size 100 by 50
    // with pivot (0.5, 0) spans x -50 to 50 and y 0 to 50.
    out.x0 = -out.frame->pivot.x * size.x;
    out.y0 = -out.frame->pivot.y * size.y;
    out.x1 = out.x0 + size.x;
    out.y1 = out.y0 + size.y;
    return true;
}

bool SkeletonBase::poseBounds(Rect& bounds) const {
    if (!mRigData || mWorld.empty()) return false;
    auto* store = world().service<TextureStore>();
    if (!store) return false;
    const Affine toSpace = transform().worldMatrix().then(toObject());
    Vec2 lo{0, 0}, hi{0, 0};
    bool any = false;
    Quad q;
    for (size_t s = 0; s < mRigData->slots.size() && s < mPose.slots.size(); ++s) {
        if (!slotQuad(s, *store, toSpace, q)) continue;
        for (Vec2 c : {Vec2{q.x0, q.y0}, Vec2{q.x1, q.y0}, Vec2{q.x1, q.y1}, Vec2{q.x0, q.y1}}) {
            const Vec3 p = q.m.apply({c.x, c.y, 0});
            // The first corner sets both limits, so the zero start values never stretch the box
            // towards the origin.
            lo = any ? glm::min(lo, Vec2{p.x, p.y}) : Vec2{p.x, p.y};
            hi = any ? glm::max(hi, Vec2{p.x, p.y}) : Vec2{p.x, p.y};
            any = true;
        }
    }
    // With no visible slot `bounds` is left untouched.
    if (!any) return false;
    bounds = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

void SkeletonBase::draw(DrawContext& context) {
    if (!mRigData || mWorld.empty()) return;
    auto* store = world().service<TextureStore>();
    if (!store) return;
    const Affine toSpace = transform().worldMatrix().then(toObject());
    // Neighbouring slots with the same texture share one mesh. Draw order forbids gathering
    // further: textures A, A, B, A make three meshes.
    const Texture* batchTexture = nullptr;
    mVertices.clear();
    mIndices.clear();
    auto flush = [&] {
        if (!mIndices.empty())
            context.mesh(batchTexture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                         static_cast<int>(mIndices.size()));
        mVertices.clear();
        mIndices.clear();
    };
    Quad q;
    for (size_t s = 0; s < mRigData->slots.size() && s < mPose.slots.size(); ++s) {
        if (!slotQuad(s, *store, toSpace, q)) continue;
        const SpriteFrame* frame = q.frame;
        if (frame->texture != batchTexture) {
            flush();
            batchTexture = frame->texture;
        }
        int base = static_cast<int>(mVertices.size());
        auto corner = [&](float x, float y, float u, float v) {
            Vec3 p = q.m.apply({x, y, 0});
            mVertices.push_back({{p.x, p.y}, q.tint, {u, v}});
        };
        // The lower edge takes `v1` and the upper edge `v0`, as v runs against the quad's y.
        corner(q.x0, q.y0, frame->u0, frame->v1);
        corner(q.x1, q.y0, frame->u1, frame->v1);
        corner(q.x1, q.y1, frame->u1, frame->v0);
        corner(q.x0, q.y1, frame->u0, frame->v0);
        // Two triangles share the diagonal from corner 0 to corner 2. For the second quad of a
        // batch `base` is 4, giving 4, 5, 6 and 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) mIndices.push_back(base + i);
    }
    // The last batch has no texture change after it to send it.
    flush();
}

}  // namespace engine
