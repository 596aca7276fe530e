/*
 * Puts an object's x, y and angle into the view's stream on the owner and reads them back on the
 * copies as a target. Each frame update closes part of the gap to that target, or jumps when it
 * exceeds snapDistance; z is not sent and keeps its local value.
 */
#include "net/views/NetTransform.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/scene/World.h"

namespace net {

void NetTransform::setTarget(engine::Vec2 position, float angle) {
    mTarget = position;
    mTargetAngle = angle;
    mHasTarget = true;
}

void NetTransform::writeState(NetValue::List& out) {
    const engine::Vec3 p = transform().position();
    out.push_back(static_cast<double>(p.x));
    out.push_back(static_cast<double>(p.y));
    out.push_back(static_cast<double>(transform().angle()));
}

bool NetTransform::readState(const NetValue::List& in, size_t& at) {
    if (at + 3 > in.size()) return false;
    // All three values are checked before one is used, so a bad stream leaves both the target and
    // at unchanged.
    for (size_t i = 0; i < 3; ++i)
        if (!in[at + i].isNumber() || !std::isfinite(in[at + i].asFloat())) return false;
    setTarget({static_cast<float>(in[at].asFloat()), static_cast<float>(in[at + 1].asFloat())},
              static_cast<float>(in[at + 2].asFloat()));
    at += 3;
    return true;
}

void NetTransform::update() {
    NetView* view = getComponent<NetView>();
    if (!mHasTarget || !view || view->isMine()) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec2 here{p.x, p.y};
    if (glm::distance(here, mTarget) > snapDistance) {
        transform().setPosition({mTarget.x, mTarget.y, p.z});
        transform().setAngle(mTargetAngle);
        return;
    }
    const float dt = world().clock().unscaledDeltaTime;
    // With followRate 12 and a 0.05 s frame k is 0.6; the cap at 1 keeps a long frame from
    // overshooting.
    const float k = std::min(1.0f, followRate * dt);
    engine::Vec2 glide = (mTarget - here) * k;
    if (const float most = catchUpSpeed * dt; catchUpSpeed > 0 && glm::length(glide) > most)
        glide *= most / glm::length(glide);
    const engine::Vec2 next = here + glide;
    transform().setPosition({next.x, next.y, p.z});
    // From 350 to 10 degrees: 10 - 350 + 540 = 200, less 180 gives +20 rather than -340.
    float turn = std::fmod(mTargetAngle - transform().angle() + 540.f, 360.f) - 180.f;  // the short way
    transform().setAngle(transform().angle() + turn * k);
}

}  // namespace net
