#pragma once
// The hazards that hurt whatever stands in their zone:
//   TimeBomb             the C-4 charge the soldier plants ("Prefabs/timeBomb"): it counts down on a small
//                        text, explodes ("bomb", whose "attacking" event strikes), alerts the enemies
//                        around it and pushes and sets off nearby props and explosives;
//   DamagedBySpineEvent  an animated hazard that strikes its zone at each attack event of its skeleton;
//                        an attack event named "bomb" is also a blast;
//   DamagedByTime        a contact hazard that strikes what touches it once every interval.
// Each keeps lists of the objects inside its trigger (DamagedByTime: or touching its solid collider).

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Skeleton;
class WorldText;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace zefCommon {

class TimeBomb : public engine::Component {
public:
    static void describe(engine::Type<TimeBomb>& type);

    /// The countdown's text for `seconds` left: "00:0S" below 10 s, else "00:SS" (whole seconds).
    static std::string countdownText(float seconds);

    float WaiteTime = 10;  // seconds left
    engine::Ref<engine::WorldText> mTextTime;
    float Damage = 100;
    float mVoicePrint = 2;  // alert radius of the explosion's noise
    bool isbomb = false;
    std::vector<engine::Ref<engine::Object>> colloderMonster, colloderProp, colloderRole;

protected:
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void explode();
    void strike();

    float mRemoveIn = -1;  // seconds until the spent charge goes; counts only while rigs play
};

class DamagedBySpineEvent : public engine::Component {
public:
    static void describe(engine::Type<DamagedBySpineEvent>& type);

    /// Plays `anima` looping on track 0 of the hazard's skeleton.
    void setAnimation(const std::string& anima);

    bool attackRole = false;
    bool attackEnemy = false;
    float mDamage = 200;
    bool mCompleteDestory = false;
    std::string m_attackEvent = "attacking";
    std::vector<engine::Ref<engine::Object>> colloderMonster, collderRole;
    float maxdis = 1;  // reach for soldiers

protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void onEvent(const engine::SkeletonEvent& e);
    void strike();
};

class DamagedByTime : public engine::Component {
public:
    static void describe(engine::Type<DamagedByTime>& type);

    float mDamage = 1000;
    float mDamageDelta = 1;
    bool attackRole = false;
    bool attackEnemy = false;
    float mDamageTiming = 0;
    std::vector<engine::Ref<engine::Object>> colloderMonster, collderRole;

protected:
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    void touch(engine::Object& o, bool entering);
    void strike();
};

}  // namespace zefCommon
