#pragma once
// The rate dialog: asks the player to rate the game in the store and pays 20 Diamond for going there.
// One at a time: a second dialog made while one is shown goes at once.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace zefUI {

class RateView : public engine::Component {
public:
    static void describe(engine::Type<RateView>& type);

    using RateExit = std::function<void()>;

    static constexpr int kRateDiamonds = 20;
    /// A rate dialog exists.
    static inline bool hasRateView = false;

    void keyToRate();
    void KeyExit();

    /// Called after the dialog closed, whichever way.
    RateExit exitCallBack;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void close();

    engine::Ref<engine::Object> mBg;
    bool mHoldsFlag = false;
    bool mClosed = false;
};

}  // namespace zefUI
