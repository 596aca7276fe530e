#pragma once
// The social dialog: share the game, invite friends and visit the game's page, each paying Diamond for
// the first success of the day. Share and invite go through the social wrapper, whose results come
// back to the two result handlers while the dialog is open.

#include <string>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Object;
}

namespace zefUI {

class FaceBookDialog : public BaseUI {
public:
    static void describe(engine::Type<FaceBookDialog>& type);

    static constexpr int kShareDiamonds = 5;
    static constexpr int kInviteDiamonds = 5;
    static constexpr int kWebDiamonds = 2;

    void share();
    void invite();
    void toFacebookWeb();
    void exit();
    void actionExitComplete();

    void shareCallBack(bool success, std::string result);
    void inviteSuccess(bool success, std::string result);

    /// One daily reward: its flag, stored key, amount and toast.
    struct Reward;

protected:
    void start() override;
    void onDestroy() override;

private:
    void pay(const Reward& reward);
    void toast(const std::string& text);

    engine::Ref<engine::Object> mCanvas;
    // The game's page and what a share or invitation carries: values of the layout.
    std::string mPage;
    std::string mLink;
    std::string mPicture;
    int mShareHandler = -1;
    int mInviteHandler = -1;
    bool mClosing = false;
};

}  // namespace zefUI
