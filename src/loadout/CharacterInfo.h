#pragma once
// The character panel: a pop-up that drops in over a menu view with the figures of the character
// played (level, defence, HP, move speed, the best gun's damage and the experience bar) and closes
// with its own button.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefCommon {
class PlayerRole;
}

namespace zefUI {

class CharacterInfo : public engine::Component {
public:
    static void describe(engine::Type<CharacterInfo>& type);

    static constexpr const char* kPrefab = "Prefabs/UI_roleinfo";
    static constexpr float kDropHeight = 450;
    static constexpr float kDropTime = 0.5f;

    /// Opens the panel at the scene's root; nullptr when its resource did not load.
    static CharacterInfo* open(engine::World& world);
    /// The largest attack of the three gun slots, each cut to a whole number; 0 with none.
    static int bestDamage(const zefCommon::PlayerRole& role);

    void keyExit();

protected:
    void start() override;

private:
    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::Object> mRoot;
    bool mClosing = false;
};

}  // namespace zefUI
