/*
 * Turns linear progress into eased progress through a table of function pointers indexed by the
 * enumeration. The in curves are written out, elastic and bounce start from their out form, and
 * two templates derive the remaining forms by mirroring. applyEase answers both ends itself, so a
 * curve that rounding leaves slightly off at 0 or 1 still starts and lands exactly.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual 10% overshoot
// inOut halves the height of its curve. With this constant the curve dips by about 0.2, which
// halves to the same 0.1 that kBack gives.
constexpr float kBackInOut = kBack * 1.525f;

// Arcs of one parabola, each moved to its own centre and raised so that it reaches 1 at its edges.
// At t = 0.5 the second applies: 0.5 - 1.5 / 2.75 = -0.045, giving about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The decaying wave is still about 0.0005 off at t = 1, so the ends are given exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float inElastic(float t) { return 1 - outElastic(1 - t); }
float inBounce(float t) { return 1 - outBounce(1 - t); }

/// The out and in-out forms of an in curve.
template <float (*In)(float)>
float out(float t) {
    return 1 - In(1 - t);
}
template <float (*In)(float)>
float inOut(float t) {
    // With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

using EaseCurve = float (*)(float);
// In the order of the enumeration.
// clang-format off
constexpr EaseCurve kCurves[] = {
    linear,
    inSine,    out<inSine>,  inOut<inSine>,
    inQuad,    out<inQuad>,  inOut<inQuad>,
    inCubic,   out<inCubic>, inOut<inCubic>,
    inQuint,   out<inQuint>, inOut<inQuint>,
    inBack,    out<inBack>,  inOut<inBackInOut>,
    inElastic, outElastic,   inOut<inElastic>,
    inBounce,  outBounce,    inOut<inBounce>,
};
// clang-format on
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The assertion checks only the number of curves, so a new ease must take the same place in
    // both lists.
    return kCurves[static_cast<size_t>(ease)](t);
}

}  // namespace engine
