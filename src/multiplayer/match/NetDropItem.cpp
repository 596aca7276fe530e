/*
 * Runs the life of a pick-up and of a supply crate across devices. A pick-up takes its kind from
 * the creation data, waits out a short delay and is then claimed by a device that finds one of its
 * own soldiers in reach: that device credits the soldier through his view and sends netPickup,
 * which removes the copies. Expiry is counted by the owner and ends in the same call. A crate is
 * judged by its owner, which sends collected to open it and reClose to shut it, while the other
 * devices advance the countdown themselves between states.
 */
#include "multiplayer/match/NetDropItem.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "battle/actors/pickups/DropItem.h"
#include "core/config/Enums.h"
#include "core/config/Global.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "multiplayer/match/GameManager.h"
#include "multiplayer/match/MatchMessages.h"
#include "multiplayer/match/RoleManager.h"
#include "net/views/NetSession.h"

namespace match {

using zefCommon::Global;

// ---- the pick-up

void NetDropItem::describe(engine::Type<NetDropItem>& type) {
    // setWaitTime is registered by name because createPickup reaches it through sendMessage, not
    // through a typed call.
    type.field("mPropType", &NetDropItem::mPropType)
        .field("mIdx", &NetDropItem::mIdx)
        .field("mNum", &NetDropItem::mNum)
        .field("mWaiteTime", &NetDropItem::mWaiteTime)
        .field("m_dissTime", &NetDropItem::m_dissTime)
        .method("setWaitTime", &NetDropItem::setWaitTime);
}

void NetDropItem::describeRemote(net::Remote<NetDropItem>& r) {
    bindCall(r, msg::netPickup, &NetDropItem::NetPickup);
    bindCall(r, msg::setEquipAndWeaponIdx, &NetDropItem::setEquipAndWeaponIdx);
}

// An object without a view counts as owned by this device.
bool NetDropItem::isMine() const {
    net::NetView* v = getComponent<net::NetView>();
    return !v || v->isMine();
}

void NetDropItem::awake() {
    mWaiteTime = 0.5f;
    // The creation carries the kind, the id and the amount, so a copy starts as what it is.
    net::NetView* v = getComponent<net::NetView>();
    if (!v) return;
    const auto& data = v->instantiationData();
    // The kind and the id are required, the amount is optional. A value out of range is dropped by
    // itself and leaves its field at the default.
    if (data.size() < 2) return;
    auto kind = net::WireArg<int>::from(data[0]);
    auto idx = net::WireArg<int>::from(data[1]);
    if (kind && *kind >= zefCommon::PROP_ITEM_BULLET && *kind <= zefCommon::PROP_ITEM_EQUIP)
        mPropType = *kind;
    // The id later travels as a net::Byte, which could not hold a larger one.
    if (idx && *idx >= 0 && *idx <= 255) mIdx = *idx;
    if (data.size() >= 3)
        if (auto num = net::WireArg<int>::from(data[2]); num && *num > 0) mNum = *num;
}

void NetDropItem::start() {
    mAnimaIdx = 0;
    skeletonAnimation = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    auto* sk = skeletonAnimation.tryGet();
    switch (mPropType) {
        case zefCommon::PROP_ITEM_BULLET:
            if (sk) sk->setAnimation(0, "box2", true);
            break;
        case zefCommon::PROP_ITEM_BOMB1:
            if (sk) sk->setAnimation(0, "box3", true);
            break;
        case zefCommon::PROP_ITEM_BOMB2:
            if (sk) sk->setAnimation(0, "box4", true);
            break;
        case zefCommon::PROP_ITEM_BOX:
        case zefCommon::PROP_ITEM_MONEY:
        case zefCommon::PROP_ITEM_HP:
            if (sk) sk->setAnimation(0, "standby", true);
            break;
        case zefCommon::PROP_ITEM_GUN:
        case zefCommon::PROP_ITEM_EQUIP: {
            showIcon();
            // Scales to 0.25 and then to 0.2, 0.7 for each step, and repeats without end; the link
            // ties the loop to this object.
            auto pulse = engine::Tween::sequence();
            pulse.append(engine::Tween::scale(object(), 0.25f, 0.7f).setEase(engine::Ease::Linear));
            pulse.append(engine::Tween::scale(object(), 0.2f, 0.7f).setEase(engine::Ease::Linear));
            pulse.setLoops(-1);
            pulse.linkTo(object());
            break;
        }
        default:
            break;
    }
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, -0.3f});
}

void NetDropItem::showIcon() {
    auto* sprite = getComponent<engine::Sprite>();
    if (!sprite) return;
    if (mPropType == zefCommon::PROP_ITEM_GUN) {
        if (const auto* w = Global::mWeapons.find(mIdx)) sprite->setSprite(w->mIcon);
    } else if (mPropType == zefCommon::PROP_ITEM_EQUIP) {
        if (const auto* e = Global::mEquips.find(mIdx)) sprite->setSprite(e->mIcon);
    }
}

void NetDropItem::update() {
    const float dt = world().clock().deltaTime;
    net::NetView* view = getComponent<net::NetView>();
    // A lifetime of zero or less is not counted down at all, so such an item does not expire. It
    // also keeps the expiry from being sent again once the time has run out.
    if (isMine() && m_dissTime > 0) {
        m_dissTime -= dt;
        // Expiry does not ask whether it was taken: a kind nobody can collect is only marked taken by
        // the soldier who reaches it, and must still go.
        if (m_dissTime <= 0) {
            mAnimaIdx = 1;
            if (view) sendCall(*view, msg::netPickup);
            return;
        }
    }
    // Covers the gap between marking the item and its removal by the call, so the soldier is not
    // credited again on the next frame.
    if (taken()) return;
    // Nobody can collect the item until the delay is used up. The frame that uses up the rest
    // still returns, so collecting starts on the one after.
    if (mWaiteTime > 0) {
        mWaiteTime -= dt;
        return;
    }
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const engine::Vec3 p = transform().position();
    for (const auto& ref : gm->mRoles) {
        RoleManager* r = ref.tryGet();
        // A device looks for its own soldiers only, so the credit is sent by the device that owns
        // the collector.
        if (!r || !r->isMine() || glm::distance(r->position2(), engine::Vec2{p.x, p.y}) > kReach) continue;
        mAnimaIdx = 1;
        const bool collectable =
            mPropType == zefCommon::PROP_ITEM_BULLET || mPropType == zefCommon::PROP_ITEM_MONEY ||
            mPropType == zefCommon::PROP_ITEM_BOMB1 || mPropType == zefCommon::PROP_ITEM_HP ||
            mPropType == zefCommon::PROP_ITEM_GUN || mPropType == zefCommon::PROP_ITEM_EQUIP;
        if (collectable) {
            const bool keepsId =
                mPropType == zefCommon::PROP_ITEM_GUN || mPropType == zefCommon::PROP_ITEM_EQUIP;
            const net::Byte kind{static_cast<std::uint8_t>(mPropType)};
            const net::Byte idx{static_cast<std::uint8_t>(keepsId ? mIdx : 0)};
            // The credit goes through the soldier's view and not through this one, as the next
            // call removes this object.
            if (net::NetView* rv = r->view()) sendCall(*rv, msg::colletItem, kind, idx);
            if (view) sendCall(*view, msg::netPickup);
        }
        break;
    }
}

// The owner takes the object out through the session; a device that does not own it drops its
// local copy.
void NetDropItem::NetPickup() {
    mAnimaIdx = 1;
    net::NetSession* s = net::NetSession::of(world());
    if (s && isMine())
        s->destroy(&object());
    else
        world().destroy(&object());
}

void NetDropItem::setEquipAndWeaponIdx(net::Byte idx) {
    mIdx = idx.value;
    if (mPropType == zefCommon::PROP_ITEM_GUN || mPropType == zefCommon::PROP_ITEM_EQUIP) showIcon();
}

// The order must match readState: taken flag, kind, amount, delay, lifetime. A negative kind is
// sent as 255, because a byte cannot hold -1.
void NetDropItem::writeState(net::NetValue::List& out) {
    out.push_back(net::WireArg<int>::to(mAnimaIdx));
    out.push_back(net::WireArg<net::Byte>::to({static_cast<std::uint8_t>(mPropType < 0 ? 255 : mPropType)}));
    out.push_back(net::WireArg<int>::to(mNum));
    out.push_back(net::WireArg<float>::to(mWaiteTime));
    out.push_back(net::WireArg<float>::to(m_dissTime));
}

bool NetDropItem::readState(const net::NetValue::List& in, size_t& at) {
    // Nothing is stored and the read position stays put until all five values have been decoded,
    // so a malformed state changes nothing.
    if (at + 5 > in.size()) return false;
    auto anim = net::WireArg<int>::from(in[at]);
    auto kind = net::WireArg<net::Byte>::from(in[at + 1]);
    auto num = net::WireArg<int>::from(in[at + 2]);
    auto wait = net::WireArg<float>::from(in[at + 3]);
    auto diss = net::WireArg<float>::from(in[at + 4]);
    if (!anim || !kind || !num || !wait || !diss || !std::isfinite(*wait) || !std::isfinite(*diss))
        return false;
    at += 5;
    // The flag only goes from 0 to 1 here: a state written before its sender heard of the pick-up
    // cannot make a taken item available again.
    if (mAnimaIdx == 0) mAnimaIdx = *anim == 0 ? 0 : 1;
    if (kind->value >= zefCommon::PROP_ITEM_BULLET && kind->value <= zefCommon::PROP_ITEM_EQUIP)
        mPropType = kind->value;
    mNum = *num;
    mWaiteTime = *wait;
    m_dissTime = *diss;
    return true;
}

// ---- the supply crate

void NetBox::describe(engine::Type<NetBox>& type) {
    type.field("m_FlushDelta", &NetBox::m_FlushDelta)
        .field("m_openedDistance", &NetBox::m_openedDistance)
        .field("mDropData", &NetBox::mDropData);
}

void NetBox::describeRemote(net::Remote<NetBox>& r) {
    bindCall(r, msg::collected, &NetBox::Collected);
    bindCall(r, msg::reClose, &NetBox::reClose);
}

void NetBox::awake() {
    if (engine::Object* t = object().findChild("TextTime")) {
        m_txtMesh = engine::Ref<engine::WorldText>(t->getComponent<engine::WorldText>());
        t->setActive(false);
    }
}

void NetBox::start() { m_spineAnimation = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>()); }

// The fraction is cut off: with m_FlushDelta 20 and 0.5 elapsed it gives 19. It turns negative
// once the time is a full second over, so the callers clamp it at 0.
int NetBox::secondsLeft() const { return static_cast<int>(m_FlushDelta - m_flushTime); }

void NetBox::update() {
    net::NetView* view = getComponent<net::NetView>();
    if (!view) return;
    const float dt = world().clock().deltaTime;
    if (view->isMine()) {
        if (!m_isopened) {
            GameManager* gm = GameManager::Instance;
            if (!gm) return;
            const engine::Vec3 p = transform().position();
            // Unlike the pick-up, the crate's owner tests every soldier in the list, whoever plays
            // him, since it alone decides the opening.
            for (const auto& ref : gm->mRoles) {
                RoleManager* r = ref.tryGet();
                if (!r || glm::distance(r->position2(), engine::Vec2{p.x, p.y}) > m_openedDistance) continue;
                // The drops go out through the opener's view. The break below keeps a second
                // soldier in reach from rolling again in the same frame.
                DropItem(*r);
                sendCall(*view, msg::collected);
                break;
            }
            return;
        }
        m_flushTime += dt;
        if (m_flushTime >= m_FlushDelta) {
            sendCall(*view, msg::reClose);
            return;
        }
    } else {
        if (!m_isopened) return;
        // A copy counts on its own, so its number keeps running between states; readState then
        // puts the owner's time in its place.
        m_flushTime += dt;
    }
    if (auto* t = m_txtMesh.tryGet()) t->setText(fmt::format("{}", std::max(0, secondsLeft())));
}

void NetBox::DropItem(RoleManager& rm) {
    net::NetView* v = rm.view();
    std::vector<DropData::Drop> drops = mDropData.roll();
    if (drops.empty()) drops.push_back({static_cast<std::uint8_t>(zefCommon::PROP_ITEM_BULLET), 0});
    if (!v) return;
    const engine::Vec3 p = transform().position();
    for (const DropData::Drop& d : drops)
        sendCall(*v, msg::dropItemFromCrate, p, DropData::forceDir(), net::Byte{d.itemtype},
                 net::Byte{d.idx});
}

// The time is set back to zero before the text is written, so the display starts from the full
// m_FlushDelta and not from the end of the last countdown.
void NetBox::Collected() {
    if (auto* sk = m_spineAnimation.tryGet()) sk->setAnimation(0, "open", false);
    m_flushTime = 0;
    m_isopened = true;
    if (auto* t = m_txtMesh.tryGet()) {
        t->object().setActive(true);
        t->setText(fmt::format("{}", std::max(0, secondsLeft())));
    }
}

// m_flushTime keeps its old value here; Collected zeroes it at the next opening.
void NetBox::reClose() {
    m_isopened = false;
    if (auto* sk = m_spineAnimation.tryGet()) sk->setAnimation(0, "standby", true);
    if (auto* t = m_txtMesh.tryGet()) t->object().setActive(false);
}

void NetBox::writeState(net::NetValue::List& out) {
    out.push_back(net::WireArg<float>::to(m_flushTime));
    out.push_back(net::WireArg<bool>::to(m_isopened));
}

// Reads in writeState's order, time and then open flag; a failure leaves the read position and
// both fields untouched.
bool NetBox::readState(const net::NetValue::List& in, size_t& at) {
    if (at + 2 > in.size()) return false;
    auto t = net::WireArg<float>::from(in[at]);
    auto open = net::WireArg<bool>::from(in[at + 1]);
    if (!t || !open || !std::isfinite(*t)) return false;
    at += 2;
    m_flushTime = *t;
    m_isopened = *open;
    return true;
}

}  // namespace match
