#pragma once
// Anything whose colour a fade or a colour tween can drive: images, sprites, texts and skeletons
// implement it next to their component base.

#include "engine/scene/FieldCodec.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

}  // namespace engine
