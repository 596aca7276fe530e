#pragma once
// Skeletal animation components: `Skeleton` in the world, `SkeletonGraphic` on a canvas. Both play a
// rig from assets/rigs/ through an animation state with tracks:
//
//   skeleton->setAnimation(0, "attack1", false);
//   skeleton->onComplete(*this, [this](engine::TrackEntry& e) { if (e.animationName() == "attack1") ... });
//   skeleton->onEvent(*this, [this](engine::TrackEntry&, const engine::SkeletonEvent& ev) { ... });
//
// Handlers belong to their owner and are dropped when it is gone; `restart` drops them all. A
// completion is reported at the end of every loop, never when an animation is replaced. A frozen
// skeleton keeps its pose and accepts animations; its bones still follow the object.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Draw.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/tween/Tintable.h"

namespace engine {

class SkeletonBase : public Drawable, public Tintable {
public:
    static void describe(Type<SkeletonBase>& type);

    // The rig and its looks.
    const Rig* rig() const { return mRigData.get(); }
    const std::string& rigPath() const { return mRig; }
    /// Reads another rig and restarts.
    void setRig(std::string path);
    /// This skeleton's own copy of its skin: changing it touches no other skeleton.
    Skin& skin() { return mSkinData; }
    /// Takes a copy of the rig's skin of that name; false when there is none.
    bool setSkin(std::string_view name);
    void setSkin(Skin skin) { mSkinData = std::move(skin); }
    /// Every region attachment of the current skin.
    std::vector<RegionAttachment*> regions();
    RegionAttachment* findAttachment(std::string_view slot, std::string_view attachment);
    /// Shows `attachment` (empty: nothing) in `slot` until an animation keys that slot.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    /// Tint of the whole skeleton, multiplied into every slot and attachment.
    Color color() const override { return mColor; }
    void setColor(Color color) override { mColor = color; }

    // Playing.
    AnimationState& state();
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    std::shared_ptr<TrackEntry> current(int track = 0) const;
    bool hasAnimation(std::string_view name) const;
    void onComplete(const Lifetime& owner, CompleteHandler fn);
    void onEvent(const Lifetime& owner, EventHandler fn);
    /// Called every frame before the animation advances, with the frame's time (not this skeleton's
    /// time scale); skipped while frozen or paused, like the animation itself.
    void onBeforeAdvance(const Lifetime& owner, std::function<void(float frameTime)> fn);
    /// Back to the rig's setup pose with the starting animation, a new state and no handlers.
    void restart();
    /// What `restart` (and waking) plays on track 0.
    void setStartingAnimation(std::string name, bool loop = true) {
        mAnimation = std::move(name);
        mLoop = loop;
    }
    const std::string& startingAnimation() const { return mAnimation; }

    float timeScale() const { return mTimeScale; }
    void setTimeScale(float scale) { mTimeScale = scale; }
    bool frozen() const { return mFrozen; }
    void setFrozen(bool frozen) { mFrozen = frozen; }
    /// While set, no skeleton of the running world advances (story dialogues hold the scene).
    static void setPauseAll(bool paused);
    static bool pauseAll();

    // Bones, placed by the object's current transform.
    bool hasBone(std::string_view name) const;
    std::optional<Vec3> boneWorldPosition(std::string_view name) const;
    std::optional<float> boneWorldAngle(std::string_view name) const;
    /// The object whose children mirror the bones (by name, parents first), or nullptr.
    Object* boneRoot() const { return mBones.tryGet(); }
    /// Mirrors the bones as children of `root` from now on; existing children of a bone's name are used.
    void setBoneRoot(Object* root);

    const Pose& pose() const { return mPose; }

    /// The frame's animation step (the skeleton system calls it).
    void advance(float frameTime, float unscaledFrameTime);
    void draw(DrawContext& context) override;
    void askPictures(TextureStore& store) const override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

    float mScale = 1;  // rig units (design pixels) to the object's units

private:
    bool ensureInitialized();
    void applyPose();
    void syncBoneObjects();
    Affine boneMatrix(int bone) const;  // rig space
    Affine toObject() const;            // rig space to the object's local space

protected:
    /// The box round the attachments in the current pose (frozen or not), in the space they draw in.
    bool poseBounds(Rect& bounds) const;

private:
    /// One slot's picture in the current pose: its frame, its placement in world space and its corners.
    struct Quad {
        const SpriteFrame* frame = nullptr;
        Affine m;
        Color tint;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    bool slotQuad(size_t slot, TextureStore& store, const Affine& toSpace, Quad& out) const;

    // Designer fields.
    std::string mRig;
    std::string mSkin = "default";
    std::string mAnimation;
    bool mLoop = true;
    float mTimeScale = 1;
    float mMix = 0;
    Color mColor;
    bool mFrozen = false;
    bool mUnscaledTime = false;
    Ref<Object> mBones;

    // Run-time state.
    std::shared_ptr<const Rig> mRigData;
    std::shared_ptr<AnimationState> mState;
    Skin mSkinData;
    Pose mPose;
    std::vector<Affine> mWorld;  // bones in rig space
    std::vector<Ref<Object>> mBoneObjects;
    struct BeforeAdvance {
        std::shared_ptr<Life> owner;
        std::function<void(float)> fn;
    };
    std::vector<BeforeAdvance> mBeforeAdvance;
    bool mTriedRig = false;
    bool mRegistered = false;

    // Drawing scratch; drawing changes nothing that the game sees.
    mutable std::vector<Vertex> mVertices;
    mutable std::vector<int> mIndices;
};

/// A skeleton in the world; rig pixels are scaled to world units (100 to one).
class Skeleton : public SkeletonBase {
public:
    static void describe(Type<Skeleton>& type);
    Skeleton() { mScale = 0.01f; }
    /// Its world box, so that the renderer tells its object when it comes into view and leaves it.
    bool worldBounds(Rect& bounds) const override { return poseBounds(bounds); }
};

/// A skeleton drawn on a canvas, in canvas units; banners, boxes and prompts.
class SkeletonGraphic : public SkeletonBase {
public:
    static void describe(Type<SkeletonGraphic>& type);
    bool isUi() const override { return true; }
};

/// Makes the skeleton components known by name.
void registerSkeletonTypes();

}  // namespace engine
