#pragma once
// Map scripting by time rather than by the soldier's position:
//   TimeEvent      acts on a list of objects after a delay of running game time, once or over and over;
//   LoadEnemy      spawns waves of copies of its enemy templates;
//   DropBomb       flies its object to a point and drops copies of a bomb on the way;
//   MoveObject     moves its object to a target (the soldier unless told otherwise);
//   FreezTranform  holds the listed enemies and turrets in place while it is switched on;
//   TriggerParam   the spawn-area data the map tool writes; the game only draws it for the editor.
//
//   <object name="reinforcements" active="false">
//     <TimeEvent mEventType="3" TimeDelta="4" mListObject="@../squad_a;@../squad_b"/>
//   </object>

#include <cstdint>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace zefCommon {

enum TimeEvent_type : std::int32_t {
    TimeEvent_type_activeObject = 0,
    TimeEvent_type_disActiveObject = 1,
    TimeEvent_type_destoryObject = 2,
    TimeEvent_type_activeMonster = 3,
    TimeEvent_type_StopMonsterFire = 4,
    TimeEvent_type_ResumeMonsterFire = 5,
};

class TimeEvent : public engine::Component {
public:
    static void describe(engine::Type<TimeEvent>& type);

    TimeEvent_type mEventType = TimeEvent_type_activeObject;
    float TimeDelta = 0;  // seconds of running game time before acting
    bool mLoop = false;   // act again every TimeDelta; else act once and remove the object
    std::vector<engine::Ref<engine::Object>> mListObject;
    float mTiming = 0;

protected:
    void onEnable() override;
    void update() override;

private:
    void act(engine::Object& target);
};

class LoadEnemy : public engine::Component {
public:
    static void describe(engine::Type<LoadEnemy>& type);

    std::vector<engine::Ref<engine::Object>> mLoadObject;  // templates, copied below their own parents
    std::int32_t mLoadWaves = 0;                           // 0 or less: one wave
    float mLoadDelta = 2;                                  // seconds before each wave
    float mLoadTiming = 0;

protected:
    void update() override;
};

class DropBomb : public engine::Component {
public:
    static void describe(engine::Type<DropBomb>& type);

    float mDropDelta = 0.5f;
    engine::Ref<engine::Object> mTargetPos;
    float mMoveTime = 3;
    engine::Ref<engine::Object> m_dropGameobject;  // none drops nothing
    float mTiming = 0;

protected:
    void start() override;
    void update() override;
};

class MoveObject : public BaseScript {
public:
    static void describe(engine::Type<MoveObject>& type);

    engine::Ref<engine::Object> m_targetPos;  // none: the player's soldier
    float m_time = 0;
    float m_delayTime = 0;
    bool m_endDestroyObject = false;
    bool m_moveWithRotate = false;

protected:
    void start() override;
    void update() override;

private:
    void startMove();
    bool mMoving = false;
};

class FreezTranform : public engine::Component {
public:
    static void describe(engine::Type<FreezTranform>& type);

    bool freezPosistion = true;
    bool freezrtate = true;
    bool unfreezOnDisable = true;
    std::vector<engine::Ref<engine::Object>> m_freezedObjs;

    /// What "freezTranform" carries: 2 holds the position, 4 the rotation.
    int freezBits() const { return (freezPosistion ? 2 : 0) + (freezrtate ? 4 : 0); }

protected:
    void onEnable() override;
    void onDisable() override;
};

class TriggerParam : public engine::Component {
public:
    struct Monster {
        static void describe(engine::Type<Monster>& type);
        float mShowTime = 0;
        engine::Ref<engine::Object> mObject;
    };

    static void describe(engine::Type<TriggerParam>& type);

    struct Line {
        engine::Vec2 from, to;
    };
    /// The editor's green debug lines of the area: its outline (four sides, corners at the object's
    /// position plus and minus max_X, max_Y), then one from the centre to each listed enemy.
    std::vector<Line> drawLine() const;

    float max_X = 0;
    float max_Y = 0;
    std::int32_t mTriggerCount = 1;
    float mDelta = 5;
    std::vector<Monster> gameobj;
};

}  // namespace zefCommon
