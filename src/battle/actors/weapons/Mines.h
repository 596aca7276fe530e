#pragma once
// The two mines of a mission map.
//
// `Bomb_mine`, the land mine: a level mine (mTriggerByRole set) goes off when the player's side steps
// into its light cone; a mine the soldier plants ("Prefabs/bombmine", mTriggerByRole clear) goes off
// when a listed enemy comes within activeDis. Either way the blast event "attacking" damages every enemy
// and soldier inside its trigger area, and the bang alerts the unaware enemies within mVoicePrint.
//
// `Bomb_mine_atkmonster`, the contact mine: goes off when an enemy touches it and hurts that enemy alone.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class Skeleton;
class Collider;
class CircleCollider;
class LightCone;
}  // namespace engine

namespace zefCommon {

class Bomb_mine : public engine::Component {
public:
    static void describe(engine::Type<Bomb_mine>& type);

    float Damage = 0;
    float mVoicePrint = 2;
    engine::Ref<engine::LightCone> dlight;
    bool mTriggerByRole = false;
    float activeDis = 0.6f;
    engine::Ref<engine::Skeleton> spineAnimation;
    bool isbomb = false;
    std::vector<engine::Ref<engine::Object>> colloderMonster;
    std::vector<engine::Ref<engine::Object>> collderRole;

    /// How long a mine that went off stays before its object is removed.
    static constexpr float kRemoveDelay = 2.34f;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void onLightEnter(engine::Object& seen);
    void goOff(bool planted);
    void attack();
};

class Bomb_mine_atkmonster : public engine::Component {
public:
    static void describe(engine::Type<Bomb_mine_atkmonster>& type);

    /// Removes the mine's object; reached by a delayed call by name.
    void destorySelf();

    float m_damage = 0;
    std::string m_standbyAnima = "standby2";
    std::string m_bombAnima = "bomb";
    engine::Ref<engine::Skeleton> m_spineAnima;
    bool isbomb = false;
    engine::Ref<engine::CircleCollider> m_c2d;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zefCommon
