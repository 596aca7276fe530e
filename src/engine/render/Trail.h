#pragma once
// A ribbon that follows its object and fades: points are dropped where the object has been and live
// mTime seconds, narrowing and changing colour with age.

#include <string>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class Trail : public Drawable {
public:
    static void describe(Type<Trail>& type);

    void onEnable() override;
    void lateUpdate() override;
    void draw(DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(Rect& bounds) const override;
    void askPictures(TextureStore& store) const override {
        if (!mSprite.empty()) store.sprite(mSprite);
    }

    /// Forgets the ribbon (after a jump, so no streak crosses the map).
    void clear() { mPoints.clear(); }
    void setEmitting(bool emitting) { mEmitting = emitting; }
    int pointCount() const { return static_cast<int>(mPoints.size()); }

private:
    struct Point {
        Vec2 position;
        double born;
    };
    /// The live points with the head (the object's current position) last.
    std::vector<Point> ribbon() const;

    float mTime = 0.5f;  // seconds a point lives
    float mStartWidth = 0.1f;
    float mEndWidth = 0;
    Color mStartColor{1, 1, 1, 1};
    Color mEndColor{1, 1, 1, 0};
    float mMinVertexDistance = 0.05f;
    bool mEmitting = true;
    std::string mSprite;  // stretched along the ribbon; none draws it in plain colour
    int mOrder = 0;

    std::vector<Point> mPoints;  // oldest first
    double mNow = 0;
};

}  // namespace engine
