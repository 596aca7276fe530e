#pragma once
// `PlayerAtkBox`, the knife's reach: a trigger child of the soldier that lists the enemies in reach
// with a clear line (nothing of the map in between), in order of arrival, and keeps the HUD's offer of
// a silent kill up to date.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Collider;
}  // namespace engine

namespace zefCommon {

class playerContral;

class PlayerAtkBox : public engine::Component {
public:
    static void describe(engine::Type<PlayerAtkBox>& type);

    /// Names the first listed enemy that can be surprised to the HUD, or withdraws the offer.
    void flushStealthAtk();
    /// Forgets destroyed entries, scanning from the last to the first.
    void clearDisAbleData();
    void clearData() { AtkedMonster.clear(); }
    std::vector<engine::Ref<engine::Object>>& getAtkedMonsters() { return AtkedMonster; }

    engine::Ref<playerContral> Player;
    std::vector<engine::Ref<engine::Object>> AtkedMonster;

protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool listed(const engine::Object& o) const;
    bool clearLine(const engine::Object& o) const;
};

}  // namespace zefCommon
