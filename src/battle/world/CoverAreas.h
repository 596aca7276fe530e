#pragma once
// Places of a map that work with the soldier rather than against him:
//   FrogLogic       a dark area: while he is inside, its black cover is hidden and he carries a lamp
//                   (overlapping areas share one lamp through his lamp count);
//   hideArea        a hiding place: while he is inside, enemies whose light catches him do not notice;
//   collectionItem  a sample, data or feed that he picks up by walking within 0.5 units; the battle
//                   counts each kind for the collection star task.

#include "core/config/Enums.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace zefCommon {

class playerContral;

class FrogLogic : public engine::Component {
public:
    static void describe(engine::Type<FrogLogic>& type);

    engine::Ref<playerContral> mRole;
    engine::Ref<engine::Sprite> mBlack;  // level: the area's black cover
    bool mremoved = true;                // this area holds no lamp on the soldier

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;

private:
    bool isRole(const engine::Collider& other) const;
};

class hideArea : public engine::Component {
public:
    static void describe(engine::Type<hideArea>& type);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

class collectionItem : public engine::Component {
public:
    static void describe(engine::Type<collectionItem>& type);

    static constexpr float kPickReach = 0.5f;

    collection_type mType = collection_type_none;  // level
    engine::Ref<engine::Object> mRole;

protected:
    void start() override;
    void update() override;
};

}  // namespace zefCommon
