#pragma once
// The loading screen between the menus and a single-player mission, the working part of the scenes
// "Loading" and "LoadingScene". It resets the battle state for a fresh mission, types a line over the
// chosen mission's picture, loads the mission's map and "GameScene" (held back from activating), creates
// the map once both are ready, builds its waypoint graph, waits 4 s and then lets "GameScene" in. While
// it waits it reads what the fight would otherwise read on first use.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class Text;
struct SceneLoad;
}  // namespace engine

namespace zefUI {

/// A resource load: the map's template, once read.
struct ResourceLoad {
    const engine::Object* asset = nullptr;
    bool isDone = false;
};

class LoadingScene : public engine::Component {
public:
    static void describe(engine::Type<LoadingScene>& type);

    /// Seconds the screen holds the created map before the battle opens.
    static constexpr float kMapWait = 4;
    /// Seconds the mission's line takes to type.
    static constexpr float kTypeTime = 2;
    static constexpr const char* kTeachPicture = "UITexture/loading/loadingteach";
    static constexpr const char* kTeachLine =
        "Welcome to Morrowen.I'm your liaison and instructor.Now I'll guide you finish basic training,get "
        "ready.";

    /// Every battle field of Global, the bullet pool and the drone as a fresh mission starts with them.
    static void resetBattleState();

    std::shared_ptr<engine::SceneLoad> async;
    engine::Ref<engine::Text> mTxt;
    engine::Ref<engine::Object> mMap;
    std::shared_ptr<ResourceLoad> req;
    bool mapLoad = false;
    bool misinstanceMap = false;
    engine::Ref<engine::Image> teachImage;
    std::vector<std::string> levelstr;
    std::vector<std::string> m_imgName;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine loadMap();
    engine::Routine loadScene();
    engine::Routine InstantdMap();
    /// No level, map or battle scene: back to the menus rather than a screen that never ends.
    void giveUp(const std::string& why);
};

}  // namespace zefUI
