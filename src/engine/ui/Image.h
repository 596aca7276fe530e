#pragma once
// A picture on the UI: a sprite (or a plain colour), drawn simple, nine-sliced from the sprite's border,
// or filled part way. Game code may derive from it to build its own mesh and hit test.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/NamedEnum.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array kNames{"simple", "sliced", "filled"};
};
template <>
struct FieldCodec<ImageType> : NamedEnumCodec<ImageType> {};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array kNames{"horizontal", "vertical", "radial360"};
};
template <>
struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod> {};

class Image : public Graphic {
public:
    static void describe(Type<Image>& type) {
        type.base<Graphic>()
            .field("sprite", &Image::mSprite)
            .field("type", &Image::mType)
            .field("fillMethod", &Image::mFillMethod)
            .field("fillOrigin", &Image::mFillOrigin)
            .field("fillAmount", &Image::mFillAmount)
            .field("fillClockwise", &Image::mFillClockwise)
            .field("preserveAspect", &Image::mPreserveAspect)
            .method("setFillAmount", &Image::setFillAmount)
            .method("setNativeSize", &Image::setNativeSize);
    }

    /// The sprite's resource path ("UITexture/btn_ok"); empty draws a plain rectangle of the colour.
    const std::string& sprite() const { return mSprite; }
    void setSprite(std::string path);
    /// The sprite's frame, from the renderer's store; nullptr without one.
    const SpriteFrame* spriteFrame() const;
    void askPictures(TextureStore& store) const override {
        if (!mSprite.empty()) store.sprite(mSprite);
    }

    ImageType imageType() const { return mType; }
    void setImageType(ImageType type);
    FillMethod fillMethod() const { return mFillMethod; }
    void setFillMethod(FillMethod method);
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return mFillOrigin; }
    void setFillOrigin(int origin);
    /// 0 to 1; NaN and infinities count as the nearest end (NaN as 0).
    float fillAmount() const { return clampFill(mFillAmount); }
    void setFillAmount(float amount);
    bool fillClockwise() const { return mFillClockwise; }
    void setFillClockwise(bool clockwise);
    bool preserveAspect() const { return mPreserveAspect; }
    void setPreserveAspect(bool on);
    /// Sizes the rectangle to the sprite's design size.
    void setNativeSize();

    static float clampFill(float amount);

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    void addSimple(UiMesh& mesh, const SpriteFrame* frame) const;
    void addSliced(UiMesh& mesh, const SpriteFrame& frame) const;
    void addFilled(UiMesh& mesh, const SpriteFrame* frame) const;

    std::string mSprite;
    ImageType mType = ImageType::Simple;
    FillMethod mFillMethod = FillMethod::Horizontal;
    int mFillOrigin = 0;
    float mFillAmount = 1;
    bool mFillClockwise = true;
    bool mPreserveAspect = false;
};

}  // namespace engine
