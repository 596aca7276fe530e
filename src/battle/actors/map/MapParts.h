#pragma once
// The pieces a map is drawn up from, so that a map prefab reads as a plan:
//
//   <object name="yard" pos="0 0 0.5"><MapFloor mMaterial="depot/floor_dirt" mPoints="-10 -6;10 -6;10 6;-10
//   6"/></object> <object name="north"><MapWall mPoints="-10 6;10 6"
//   mMaterial="depot/wall_concrete"/></object> <object name="junk"><MapScatter mMin="-9 -5" mMax="-2 5"
//   mSeed="7" mCount="6" mPictures="depot/bush;depot/oil_stain"/></object>
//
// Points are in the object's own space. Walls make their own colliders on "maplayer", tagged "map", so
// they block walking, shots, sight and light; scatter keeps clear of the walls of its map.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Draw.h"

namespace zefCommon {

/// Ground of one material over a polygon (convex or not), tiled from a seamless picture.
class MapFloor : public engine::Drawable {
public:
    static void describe(engine::Type<MapFloor>& type);
    void draw(engine::DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(engine::Rect& bounds) const override;

    std::vector<engine::Vec2> mPoints;
    std::string mMaterial;      // a seamless picture; its size is one tile unless mTile says otherwise
    float mTile = 0;            // tile side in world units; 0: the picture's own width
    engine::Vec2 mPhase{0, 0};  // shifts the tiling, so neighbouring floors need not line up
    engine::Color mColor{1, 1, 1, 1};
    int mOrder = 0;

    /// The polygon cut into triangles, as indices into mPoints (three a triangle).
    static std::vector<int> triangulate(const std::vector<engine::Vec2>& polygon);

private:
    const engine::SpriteFrame* mFrame = nullptr;
    std::string mFramePath;
};

/// A wall along points: sides tiled from a picture, a post at every corner, a shadow to the lower right,
/// and a solid collider for each stretch.
class MapWall : public engine::Drawable {
public:
    static void describe(engine::Type<MapWall>& type);
    void awake() override;
    void draw(engine::DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(engine::Rect& bounds) const override;

    std::vector<engine::Vec2> mPoints;
    bool mClosed = false;  // the last point joins the first
    float mThickness = 0.24f;
    std::string mMaterial = "depot/wall_concrete";
    std::string mPost = "depot/wall_post";
    std::string mShadow = "depot/wall_shadow";
    int mOrder = 0;

    /// The stretches as pairs of world points.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> worldSegments() const;
    /// Distance from a world point to the nearest face of this wall (0 inside it).
    float distanceTo(engine::Vec2 world) const;
};

/// Dressing scattered from a seed over a rectangle: pictures drawn flat (decals, bushes) and props made
/// from prefabs (crates, drums), kept clear of the map's walls and of each other.
class MapScatter : public engine::Drawable {
public:
    static void describe(engine::Type<MapScatter>& type);
    void start() override;
    void draw(engine::DrawContext& context) override;
    int sortOrder() const override { return mOrder; }
    bool worldBounds(engine::Rect& bounds) const override;

    engine::Vec2 mMin{-1, -1};
    engine::Vec2 mMax{1, 1};
    int mSeed = 1;
    int mCount = 5;
    std::vector<std::string> mPictures;
    std::vector<std::string> mProps;  // prefab paths, made as children
    engine::Vec2 mScale{1, 1};        // smallest and largest scale
    bool mSpin = true;                // a drawn turn for each piece
    float mClearance = 0.4f;          // from walls
    float mSpacing = 0.6f;            // between pieces
    engine::Color mColor{1, 1, 1, 1};
    int mOrder = 0;

    struct Piece {
        engine::Vec2 at;  // local
        float angle = 0;
        float scale = 1;
        int kind = 0;  // index into pictures, then props
    };
    /// Where the pieces go: the same seed and walls give the same places.
    std::vector<Piece> layout() const;
    const std::vector<Piece>& pieces() const { return mPieces; }

private:
    std::vector<Piece> mPieces;
    std::vector<const engine::SpriteFrame*> mFrames;
    bool mResolved = false;
};

}  // namespace zefCommon
