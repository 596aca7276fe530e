#pragma once
// The exit dialog the back key opens: it offers one of the maker's other apps that is not installed,
// chosen by a weighted rotation that survives restarts, with buttons to quit, stay, open that app's
// store page or the more-games page. With no app left to offer it hands over to the host's own exit
// dialog and goes away at once. While it is open the back key opens no second one.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace zefCommon {

class exitGame : public engine::Component {
public:
    static void describe(engine::Type<exitGame>& type);

    struct Promotion {
        std::string_view package;
        std::string_view picture;  // under "UITexture/hutui/"
        int weight;
    };
    /// The rotation, in its order: the first app shows three times in eight, the second twice.
    static constexpr std::array<Promotion, 5> kPromotions = {{
        {"org.example.dunerace", "exit_app_1", 3},
        {"org.example.fortline", "exit_app_2", 2},
        {"org.example.nightwing", "exit_app_3", 1},
        {"org.example.blastboard", "exit_app_4", 1},
        {"org.example.deepreef", "exit_app_5", 1},
    }};

    struct Choice {
        int entry = -1;  // none: every app installed, or the count past the apps left
        int total = 0;   // the weights of the apps left
    };
    /// The app the showing count `count` picks.
    static Choice choose(int count, const std::function<bool(std::string_view package)>& installed);
    /// The count after a showing that picked an app.
    static int nextCount(int count, int total) { return count + 1 >= total ? 0 : count + 1; }

    /// True while an exit dialog is shown.
    static inline bool hasView = false;

    void keyExitGame();
    void keyExit();
    void keyPlay();
    void keyMoreGame();

    const std::string& url() const { return m_url; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Object> m_root;
    engine::Ref<engine::Object> m_root2;
    std::string m_url;
    bool mShowing = false;
};

}  // namespace zefCommon
