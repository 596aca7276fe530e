#pragma once
// A translucent fan of light (up to a full circle) that walls on "maplayer" cut short. It watches the
// objects tagged "Player", or a given list, and tells its listeners once each time one comes into the
// light or leaves it, also when only the cone moves. Switched off it is dark, silent and forgets what
// it saw. Watching runs in the late step, so it needs no window; the fan's shape is cast as it is drawn.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class LightCone : public Drawable {
public:
    static void describe(Type<LightCone>& type);

    using Listener = std::function<void(Object&)>;
    /// `owner`, when given, drops the listener once it is destroyed.
    void addEnterListener(Listener fn, const Component* owner = nullptr);
    void addExitListener(Listener fn, const Component* owner = nullptr);
    /// Drops the listeners of `owner` (all of them with nullptr).
    void removeListeners(const Component* owner = nullptr);

    /// Degrees, 0 to 360, centred on the object's front (its local +y).
    float angle() const { return mAngle; }
    void setAngle(float degrees);
    float radius() const { return mRadius; }
    void setRadius(float radius) { mRadius = radius; }
    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }
    /// Objects watched instead of those tagged `watchTag` (empty: the tag).
    void setTargets(std::vector<Ref<Object>> targets) { mTargets = std::move(targets); }

    /// Whether the object is in the light now.
    bool contains(const Object& object) const;
    const std::vector<Ref<Object>>& inside() const { return mInside; }

    /// Where a point lies in the light: within the radius and angle and not behind a wall.
    bool lights(Vec2 point) const;

    /// Looks for the watched objects and reports changes; the late step does this every frame.
    void refresh();

    void draw(DrawContext& context) override;

private:
    void lateUpdate() override;
    void onDisable() override;
    Vec2 origin() const;
    float facing() const;  // degrees from +x
    float reach(Vec2 direction, float limit) const;
    void buildFan();
    void report(const std::vector<Ref<Object>>& now);

    float mAngle = 60;
    float mRadius = 3;
    Color mColor{1, 0.95f, 0.7f, 0.35f};
    float mSoftEdge = 0.3f;  // part of each ray that fades out towards its end
    int mRays = 0;           // 0: one ray for every 2 degrees
    std::string mWatchTag = "Player";
    std::vector<Ref<Object>> mTargets;

    struct Subscriber {
        Listener fn;
        const Component* owner = nullptr;
        Ref<Component> alive;
    };
    std::vector<Subscriber> mOnEnter, mOnExit;
    std::vector<Ref<Object>> mInside;
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
};

/// Makes LightCone known by name to prefabs.
void registerLightTypes();

}  // namespace engine
