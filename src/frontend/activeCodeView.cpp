/*
 * Carries one redemption from key press to reward: keyOk reads the code and starts a web request,
 * activeCodeBack parses the reply, adds the grant to the player's data, saves it and starts the
 * delayed close. mRequestData covers the time of the request and mClosing the time from the grant
 * to the close; either one blocks both buttons.
 */
#include "frontend/activeCodeView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/HttpUtils.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "frontend/FrontRewards.h"
#include "frontend/RedemptionCodes.h"
#include "host/ConfigKeys.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

bool chinese() { return Global::resType == zefCommon::res_Location_ch; }

}  // namespace

void activeCodeView::describe(engine::Type<activeCodeView>& type) {
    type.base<BaseUI>()
        .field("mInput", &activeCodeView::mInput)
        .field("mskele", &activeCodeView::mskele)
        .field("mEventSysnet", &activeCodeView::mEventSysnet)
        .field("mCanvas", &activeCodeView::mCanvas)
        .field("bg", &activeCodeView::bg)
        .method("keyOk", &activeCodeView::keyOk)
        .method("keyCancle", &activeCodeView::keyCancle);
}

void activeCodeView::start() {
    parts::show(mskele.tryGet(), false);
    if (engine::Object* panel = bg.tryGet()) {
        // The position set in the layout is the target: the panel is first moved up by 500 units,
        // then eased back in half a second, going slightly past the target before it settles.
        const engine::Vec3 home = panel->transform().localPosition();
        panel->transform().setLocalPosition({home.x, home.y + 500, home.z});
        engine::Tween::localMove(*panel, home, 0.5f).setEase(engine::Ease::OutBack);
    }
}

void activeCodeView::toast(const std::string& text) {
    if (engine::Object* canvas = mCanvas.tryGet()) ShowToast(*canvas, text, {1, 1, 1, 1}, kToastFontSize);
}

void activeCodeView::keyOk() {
    if (mRequestData || mClosing) return;
    playClickSound(world());
    // Without an input field the code is empty and takes the same path as an empty entry: a toast
    // and no request.
    mCode = mInput ? mInput->text() : std::string();
    if (mCode.empty()) {
        toast(chinese() ? "請輸入正確的兌換碼!" : "Please Insert Right Code!");
        return;
    }
    // Set before the request starts, so that a reply can only clear the flag after it was raised.
    mRequestData = true;
    parts::show(mskele.tryGet(), true);
    const std::string server = engine::Config::current().get(zefCommon::configkey::kWebServer);
    run(HttpUtils::GET(codes::requestUrl(server, mCode), {},
                       [this](int state, std::string data) { activeCodeBack(state, std::move(data)); }));
}

void activeCodeView::keyCancle() {
    if (mRequestData || mClosing) return;
    playClickSound(world());
    close();
}

void activeCodeView::activeCodeBack(int state, std::string data) {
    mRequestData = false;
    parts::show(mEventSysnet.tryGet(), true);
    parts::show(mskele.tryGet(), false);
    // The flag and the waiting animation are already reset above, so a failed request leaves both
    // buttons usable.
    if (state != 1) return;
    const codes::Reply reply = codes::readReply(data);
    if (reply.rejected) {
        toast("Error Code!");
        return;
    }
    if (!reply.kind) return;  // not a number: nothing granted, the dialog stays for another try
    const codes::Grant grant = codes::hubGrant(*reply.kind);
    if (grant.known) {
        PlayerData::setDiamond(PlayerData::Diamond() + grant.diamonds);
        // The one grenade count goes to both stocks: a grant of 2 adds 2 to Bomb1 and 2 to Bomb2.
        PlayerData::setBomb1(PlayerData::Bomb1() + grant.grenades);
        PlayerData::setBomb2(PlayerData::Bomb2() + grant.grenades);
        toast(codes::grantToast(grant, chinese(), false));
        rewards::playRewardSound(world());
    }
    // Saved after the balances change and before the callback runs, so the callback finds the new
    // amounts already stored.
    PlayerData::savtoFile();
    if (mRewardCallBack) mRewardCallBack();
    mClosing = true;
    engine::Tween::delay(kCloseAfter).linkTo(*this).onComplete([this] { close(); });
}

void activeCodeView::close() { world().destroy(&object()); }

}  // namespace zefUI
