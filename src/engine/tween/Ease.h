#pragma once
// Easing curves: each maps the linear progress 0..1 of a tween to the fraction of the way covered.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// What a tween uses when no ease is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction for `t` in 0..1; 0 gives 0 and 1 gives 1 for every curve (back and elastic
/// overshoot in between).
float applyEase(Ease ease, float t);

}  // namespace engine
