#pragma once
// A laser tripwire: a beam stretched between two emitters that blinks (shown `showTime`, hidden
// `DismissTime`) and may slide back and forth. A soldier who walks into the beam while it shows sets
// off the alarm: the emitters switch to their "animation3" loop for 6 s and the listed enemies that are
// dormant, standing or patrolling turn to where he stood. The beam's collider stays on throughout; only
// entries while the beam shows count.
//
//   <object name="beam"><Sprite sprite="world/laser_beam"/><BoxCollider size="1 0.08" isTrigger="true"/>
//     <Siren EndPoint1="@../emitter_a" EndPoint2="@../emitter_b" mVec="1 0"/></object>

#include <memory>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace zefCommon {

class MonsterAi;

class Siren : public BaseScript {
public:
    static void describe(engine::Type<Siren>& type);

    static constexpr float kAlarmTime = 6;

    // Level data.
    engine::Ref<engine::Object> EndPoint1;
    engine::Ref<engine::Object> EndPoint2;
    float showTime = 2;
    float DismissTime = 1;
    std::vector<engine::Ref<MonsterAi>> mActivedMonster;
    engine::Vec2 mVec{0, 0};
    float MoveDistance = 1;

    // State.
    float mShowTimeCount = 0;
    float mDisTimeCount = 0;
    bool isShow = true;
    engine::Ref<engine::Sprite> mRender;
    engine::Vec2 mSrcPos{0, 0};
    bool showContact = false;

protected:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void setEmitterAnimation(engine::Object* emitter, const char* name);
};

}  // namespace zefCommon
