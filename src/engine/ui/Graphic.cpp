/*
 * Keeps a mesh in local space and draws a transformed copy of it. The mesh is rebuilt when marked
 * dirty or when the rectangle's size or pivot differs from the last build; moving the element only
 * changes the matrix used in draw.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/World.h"
#include "engine/ui/RectUtil.h"

namespace engine {

void Graphic::awake() { transform().makeRect(); }

void Graphic::setColor(Color color) {
    if (color == mColor) return;
    mColor = color;
    // Subclasses may bake the colour into their vertices, so a change needs a rebuild. The tint
    // needs none, as draw multiplies it in.
    mDirty = true;
}

void Graphic::setAlpha(float alpha) {
    Color c = mColor;
    c.a = alpha;
    setColor(c);
}

bool Graphic::hitTest(Vec2 screenPoint) const { return rectContainsScreenPoint(transform(), screenPoint); }

TextureStore* Graphic::textures() const { return world().service<TextureStore>(); }

const UiMesh& Graphic::mesh() {
    const Vec2 size = transform().rectSize();
    const Vec2 pivot = transform().hasRect() ? transform().rect().pivot : Vec2{0.5f, 0.5f};
    if (mDirty || size != mBuiltSize || pivot != mBuiltPivot) {
        mDirty = false;  // populateMesh may ask again (a picture not loaded yet)
        mMesh.clear();
        mMesh.texture = nullptr;
        populateMesh(mMesh);
        mBuiltSize = size;
        mBuiltPivot = pivot;
    }
    return mMesh;
}

void Graphic::draw(DrawContext& context) {
    const UiMesh& m = mesh();
    if (m.indices.empty()) return;
    const Affine world = transform().worldMatrix();
    // The cached mesh stays untouched; writing back into it would apply matrix and tint again on
    // the next draw.
    mScratch.resize(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vertex v = m.vertices[i];
        const Vec3 p = world.apply({v.position.x, v.position.y, 0});
        v.position = {p.x, p.y};
        v.color = {v.color.r * mTint.r, v.color.g * mTint.g, v.color.b * mTint.b, v.color.a * mTint.a};
        mScratch[i] = v;
    }
    context.mesh(m.texture, mScratch.data(), static_cast<int>(mScratch.size()), m.indices.data(),
                 static_cast<int>(m.indices.size()));
}

}  // namespace engine
