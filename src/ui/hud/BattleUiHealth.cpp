// Health: the bar with its number, the hurt overlay that pulses while the soldier is low, the boss bar
// and the boss warning, and the blast flash.

#include <chrono>

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/hud/BattleUi.h"
#include "ui/hud/HudRules.h"

namespace zefCommon {

namespace {
constexpr float kHpPulseHalf = 0.2f;
constexpr float kLowHealth = 0.25f;
constexpr int kWarningLoops = 2;

// Restarts a banner's starting animation and calls `done` at the end of its every loop.
void replay(engine::SkeletonGraphic& sk, float timeScale, const engine::Lifetime& owner,
            std::function<void()> done) {
    sk.restart();
    if (auto entry = sk.current(0)) entry->timeScale = timeScale;
    if (done) sk.onComplete(owner, [done = std::move(done)](engine::TrackEntry&) { done(); });
}
}  // namespace

void BattleUi::updateHpPectet(float pecent, float curHp) {
    auto* bar = mHpImage.tryGet();
    if (!bar) return;
    bar->setFillAmount(pecent);
    bar->setColor(hud::hpBandColor(pecent));
    engine::Object& o = bar->object();
    if (!engine::Tween::isTweening(o)) {
        engine::Tween::scale(o, 1.1f, kHpPulseHalf);
        engine::Tween::scale(o, 1, kHpPulseHalf).setDelay(kHpPulseHalf);
    }
    if (auto* t = mHpTextObj.tryGet()) t->setText(fmt::format("{}", static_cast<int>(curHp)));
}

void BattleUi::showHurtEft() {
    engine::Object* hurt = mRoleHurt.tryGet();
    if (!hurt) return;
    if (!hurt->activeSelf()) hurt->setActive(true);
    if (!mCanupdatehurtEft) return;  // a flash is playing
    mCanupdatehurtEft = false;
    if (auto* sk = mHurtEft.tryGet()) replay(*sk, 1, *this, [this] { hurtEftComplete(); });
}

void BattleUi::hurtEftComplete() {
    mCanupdatehurtEft = true;
    const playerContral* p = player();
    auto* sk = mHurtEft.tryGet();
    if (!p || !sk) return;
    if (p->HpPecent() > kLowHealth) return;  // the flash ends on its last, clear frame
    // A slow pulse while low; a new hit may still restart it at full speed.
    replay(*sk, 0.5f, *this, [this] { hurtEftComplete(); });
}

void BattleUi::updateBossHp(float Pecent) {
    auto* fill = mBossHp.tryGet();
    engine::Object* bar = fill ? fill->object().parent() : nullptr;
    if (!fill || !bar) return;
    if (bar->activeSelf()) {
        fill->setFillAmount(Pecent);
        return;
    }
    bar->setActive(true);
    fill->setFillAmount(0);
    engine::Ref<engine::Image> ref(fill);
    engine::Tween::to([ref] { return ref ? ref->fillAmount() : 0.f; },
                      [ref](float v) {
                          if (ref) ref->setFillAmount(v);
                      },
                      1, 0.2f, fill);
    if (!Global::mIsInTeachLevel) showBossWaring();
}

void BattleUi::showBossWaring() {
    if (Global::showBossWaring) return;
    if (Global::mIsInTeachLevel) androidMethd::onEvent("teachlevel_showboss", "param,1");
    sendToCamera("playeSound", "alarm");
    Global::showBossWaring = true;
    waringcount = 0;
    auto* sk = mBossWaring.tryGet();
    if (!sk) return;
    sk->object().setActive(true);
    replay(*sk, 1, *this, [this] { bossWaringColplete(); });
}

void BattleUi::bossWaringColplete() {
    if (++waringcount < kWarningLoops) return;
    waringcount = 0;
    Global::showBossWaring = false;
    if (auto* sk = mBossWaring.tryGet()) sk->object().setActive(false);
    using namespace std::chrono;
    Global::bossstart = duration<double>(system_clock::now().time_since_epoch()).count();
}

void BattleUi::showBombEft() {
    auto* sk = mBombEft.tryGet();
    if (!sk) return;
    sk->object().setActive(true);
    sk->restart();
}

}  // namespace zefCommon
