// The settlement of a match: the final ranking with kills, deaths, score, rank and cash, the local
// player's rewards by place (saved at once), the multiplayer statistics, the badges, the trophy, and the
// buttons back, share and rewarded video, then the rate prompt or a gift offer.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Config.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/match/BattleView.h"
#include "multiplayer/match/GameManager.h"
#include "net/client/RoomClient.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"

namespace match {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
// The index into these four tables is the final place, with 0 for the winner. Each table needs the
// eight entries that the range checks in settleExp and settleCash let through.
constexpr std::array<int, 8> kExpOnline{2500, 2000, 2000, 1200, 1200, 1200, 800, 800};
constexpr std::array<int, 8> kCashOnline{2500, 2000, 1400, 1200, 1000, 1000, 800, 800};
constexpr std::array<int, 8> kExpPractice{800, 600, 600, 500, 500, 500, 400, 400};
constexpr std::array<int, 8> kCashPractice{900, 800, 750, 700, 650, 600, 600, 600};
constexpr std::string_view kShareLink = "share.link";
constexpr std::string_view kSharePicture = "share.picture";

// A null parent gives null, so lookups can be chained without a check at each level.
engine::Object* childOf(engine::Object* o, const char* name) { return o ? o->findChild(name) : nullptr; }

// The result is null when the row, the child or the component is absent. Callers test it and skip
// that widget, so a panel lacking one still settles the match.
template <class T>
T* part(engine::Object* row, const char* name) {
    engine::Object* o = childOf(row, name);
    return o ? o->getComponent<T>() : nullptr;
}

void setText(engine::Object* row, const char* name, const std::string& text) {
    if (auto* t = part<engine::Text>(row, name)) t->setText(text);
}
}  // namespace

// Experience needed to leave a level is 4 * (level + 1)^4 + 200: level 0 needs 204, level 4 needs
// 2700. The product is formed in long long and capped before the cast, because it would outgrow
// int at high levels; the cap takes hold from level 149.
int junjieStep(int level) {
    const long long l = level + 1;
    return static_cast<int>(std::min<long long>(4 * l * l * l * l + 200, 2'000'000'000LL));
}

// Place 1 gives 2000 online and 600 in practice. A place outside 0 to 7 gives 0 instead of reading
// past the table.
int settleExp(int place, bool online) {
    if (place < 0 || place > 7) return 0;
    return (online ? kExpOnline : kExpPractice)[static_cast<size_t>(place)];
}

// Both the cash text of a row and the local player's payout come from here, so the amount shown
// and the amount paid agree.
int settleCash(int place, bool online) {
    if (place < 0 || place > 7) return 0;
    return (online ? kCashOnline : kCashPractice)[static_cast<size_t>(place)];
}

// The roll picks a column: up to 50, 51 to 60, 61 to 80, 81 to 90, and above 90. Payment is tested
// first, so owning a premium gun matters only for someone who has paid. A roll of 55 gives 100034
// to a player who never paid, 8 to a paying owner of a premium gun and 23 to another paying
// player.
int giftOffer(int roll, bool hasPaid, bool ownsPremiumGun) {
    const int column = roll <= 50 ? 0 : roll <= 60 ? 1 : roll <= 80 ? 2 : roll <= 90 ? 3 : 4;
    static constexpr int kNeverPaid[5] = {100023, 100034, 100034, 100011, 100011};
    static constexpr int kGunOwner[5] = {11, 8, 8, 10, 17};
    static constexpr int kOthers[5] = {23, 23, 34, 34, 34};
    if (!hasPaid) return kNeverPaid[column];
    return ownsPremiumGun ? kGunOwner[column] : kOthers[column];
}

void BattleView::showSettlement() {
    // The flag makes the settlement run once. A second pass would add the experience, the gold and
    // the statistics again.
    if (mSettled) return;
    mSettled = true;
    Global::mRequestIntisAds = true;
    // The online loading cover must not outlive the match, whatever became of the own soldier.
    if (engine::Object* cover = Global::m_mulitiLoading.tryGet()) world().destroy(cover);
    Global::m_mulitiLoading.reset();
    if (auto* s = m_shootStick.tryGet()) s->DisActive();
    if (auto* s = m_moveStick.tryGet()) s->DisActive();
    engine::Object* panel = mSettlePanel.tryGet();
    if (panel) panel->setActive(true);

    // Sorting has to come first: from here on the index in playerdata is the final place, and
    // rows, rewards and cup all depend on it.
    std::sort(playerdata.begin(), playerdata.end(), ranksBefore);
    const bool online = isOnline();
    const int me = localPlayerId();
    engine::Object* list = mSettleList.tryGet();
    int mostKills = -1, mostKillsPlace = 0;
    int fewestDeaths = 100000, fewestDeathsPlace = 0;
    mLocalPlace = 0;
    for (int i = 0; i < 8; ++i) {
        engine::Object* row = list ? list->findChild(fmt::format("item{}", i)) : nullptr;
        // With fewer than eight players the remaining rows are hidden, and the index check keeps
        // the loop from reading past the end of playerdata.
        if (i >= static_cast<int>(playerdata.size())) {
            if (row) row->setActive(false);
            continue;
        }
        netPlayerScoreData& d = playerdata[static_cast<size_t>(i)];
        if (engine::Object* badge = childOf(row, "tubiao")) badge->setActive(false);
        d.m_roleExp += settleExp(i, online);
        int level = d.m_roleLevel;
        // One reward can raise several levels, and each step is paid off at the old level before
        // the level goes up. From level 0 with 2600 experience the steps 204, 264, 524 and 1224
        // are taken off, leaving level 4 with 384. The comparison is strict, so exactly 204 at
        // level 0 stays there with a full bar.
        while (level < 150 && d.m_roleExp > junjieStep(level)) {
            d.m_roleExp -= junjieStep(level);
            level += 1;
        }
        d.m_roleLevel = level;
        setText(row, "TextLevel", fmt::format("LV. {}", level));
        if (auto* bar = part<engine::Image>(row, "ImageExp")) {
            // The bar starts empty and fills to the share of the next step, for example 384 /
            // 2700, about 0.14. The tween is linked to the image because its lambdas hold a raw
            // pointer to it.
            bar->setFillAmount(0);
            const float to = static_cast<float>(d.m_roleExp) / static_cast<float>(junjieStep(level));
            engine::Tween::to([bar] { return bar->fillAmount(); }, [bar](float v) { bar->setFillAmount(v); },
                              to, 1)
                .linkTo(*bar);
        }
        if (auto* badge = part<engine::Image>(row, "junjie")) {
            const std::string path = fmt::format("junjie/junjie{}", Global::getJunjieByLevel(level));
            // A level whose rank picture does not exist keeps the picture the row already has.
            if (engine::Resources::exists(path, {".xml"})) {
                // The rank prefab is created only to read its sprite, then destroyed at once so
                // that it does not stay in the scene.
                engine::Object* icon = engine::Resources::instantiate(world(), path);
                if (auto* sprite = icon ? icon->getComponent<engine::Sprite>() : nullptr)
                    badge->setSprite(sprite->sprite());
                if (icon) world().destroyImmediate(icon);
            }
        }
        setText(row, "TextCash", fmt::format("{}", settleCash(i, online)));
        setText(row, "TextName", d.m_Name);
        setText(row, "TextKill", fmt::format("{}", d.m_killNum));
        setText(row, "TextDied", fmt::format("{}", d.m_diedNum));
        setText(row, "TextScore", fmt::format("{}", d.m_score));
        // Icons are stored from 0 but the pictures count from 1, so 3 loads choose_p_4. Clamping
        // keeps a value outside the range on an existing number: 9 loads choose_p_8.
        if (auto* head = part<engine::Image>(row, "headicon"))
            head->setSprite(fmt::format("UITexture/choose_p_{}", std::clamp(d.m_headicon, 0, 7) + 1));
        // Both comparisons are strict, so in a tie the better placed player keeps the badge.
        if (d.m_killNum > mostKills) {
            mostKills = d.m_killNum;
            mostKillsPlace = i;
        }
        if (d.m_diedNum < fewestDeaths) {
            fewestDeaths = d.m_diedNum;
            fewestDeathsPlace = i;
        }
        // What follows is for the local player's row only. The kill and death comparisons stand
        // above this line because they must cover everybody.
        if (d.m_id != me) continue;
        const int cash = settleCash(i, online);
        PlayerData::setGold(PlayerData::Gold() + cash);
        PlayerData::addJunjieExp(settleExp(i, online));
        // This holds twice the cash and adsCallBack pays half of it, so the video doubles the
        // reward. An online winner gets 2500 here and another 2500 for the video.
        rewardgold = cash * 2;
        // The win achievement counts online matches only, while the first-place statistic below
        // also counts practice.
        if (online && i == 0) PlayerData::addAchiveNum(zefCommon::achiveType_winMulitNum, 1);
        PlayerData::m_MulityHighestScore = std::max(PlayerData::m_MulityHighestScore, d.m_score);
        if (i == 0) PlayerData::m_MulityFirstRankNum += 1;
        PlayerData::m_MulityKillNum += d.m_killNum;
        if (auto* own = row ? row->getComponent<engine::Image>() : nullptr)
            own->setSprite("UITexture/pvp_bit8");
        mLocalPlace = i;
    }
    // The count goes up before the rate prompt tests it, so the first online match is seen there
    // as 1.
    if (online) PlayerData::m_MulityPlayNum += 1;
    // The rewards reach the file now, so a closed app loses none of them.
    PlayerData::savtoFile();

    mRateOpened = false;
    const bool rated = engine::Settings::current().hasKey("rate");
    // The limit on m_showrateNum applies to both cases: a top-three place online without a stored
    // rating, or a play count of exactly 1.
    if (((mLocalPlace <= 2 && online && !rated) || PlayerData::m_MulityPlayNum == 1) &&
        Global::m_showrateNum <= 2) {
        engine::Object* rate =
            engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_appraise");
        if (rate) {
            zefCommon::androidMethd::onEvent("Rate_popup_PVP", "param,1");
            // pollRateDialog watches this reference to notice that the dialog is gone, and
            // mRateOpened holds back the gift offer meanwhile.
            mRateDialog = engine::Ref<engine::Object>(rate);
            mRateOpened = true;
        }
    }

    if (!playerdata.empty() && list) {
        // The winners are known only after the whole loop. When one player leads in both, only the
        // kill badge is shown, since a row has a single badge object.
        if (fewestDeathsPlace != mostKillsPlace)
            if (auto* badge = part<engine::SkeletonGraphic>(
                    list->findChild(fmt::format("item{}", fewestDeathsPlace)), "tubiao")) {
                badge->object().setActive(true);
                badge->setAnimation(0, "2", true);
            }
        if (auto* badge = part<engine::SkeletonGraphic>(
                list->findChild(fmt::format("item{}", mostKillsPlace)), "tubiao")) {
            badge->object().setActive(true);
            badge->setAnimation(0, "1", true);
        }
    }

    if (engine::Object* bg = childOf(panel, "bg")) {
        // The resting position is read before the panel is moved up by 600; the tween needs it to
        // bring the panel back down after the delay.
        const engine::Vec3 home = bg->transform().localPosition();
        bg->transform().setLocalPosition({home.x, home.y + 600, home.z});
        engine::Tween::localMoveY(*bg, home.y, 0.5f).setDelay(4).setEase(engine::Ease::OutBack);
    }
    for (const char* b : {"btnback", "btnfb", "btnads"})
        if (engine::Object* o = childOf(panel, b)) o->setActive(false);

    // This can run long after showSettlement has returned, so it looks the panel up again through
    // the reference instead of keeping the pointer.
    auto buttonsBack = [this] {
        engine::Object* p = mSettlePanel.tryGet();
        if (engine::Object* cup = childOf(p, "cup")) cup->setActive(false);
        for (const char* b : {"btnback", "btnfb", "btnads"})
            if (engine::Object* o = childOf(p, b)) o->setActive(true);
        // The gift offer is left out when the rate dialog was opened, so the two do not lie on top
        // of each other.
        if (!mRateOpened) showPackage();
    };
    auto* cup = part<engine::SkeletonGraphic>(panel, "cup");
    // Without a cup there is no animation whose end could bring the buttons back, so they return
    // at once; otherwise the player would have no way out of the panel.
    if (!cup) {
        buttonsBack();
        return;
    }
    cup->object().setActive(true);
    // The animations are named from 1, so place 0 plays "1". It must not loop, as its end is what
    // releases the buttons.
    cup->setAnimation(0, fmt::format("{}", mLocalPlace + 1), false);
    cup->onComplete(*this, [buttonsBack, this](engine::TrackEntry&) {
        // A further completion event must not open a second gift offer.
        if (mCupDone) return;
        mCupDone = true;
        buttonsBack();
    });
}

void BattleView::pollRateDialog() {
    // Reports once, after the dialog was opened and its reference has become empty. A stored
    // "rate" key by then is taken as a click.
    if (!mRateOpened || mRateDialog || mRateReported) return;
    mRateReported = true;
    if (engine::Settings::current().hasKey("rate"))
        zefCommon::androidMethd::onEvent("Rate_click_PVP", "param,1");
}

void BattleView::showPackage() {
    engine::Object* o =
        engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_shopgift");
    auto* gift = o ? o->getComponent<zefUI::GiftDialog>() : nullptr;
    if (!gift) return;
    bool premium = false;
    // One of these guns is enough to make the player a premium owner for giftOffer.
    for (int gun : {25, 39, 10, 29, 38, 30, 34}) premium = premium || PlayerData::isGetWeapon(gun);
    gift->Shpoidx = giftOffer(engine::Random::range(1, 100), Global::m_playerPayNumber > 0, premium);
}

void BattleView::keyBack() {
    // The instance can be null here, because the manager clears it when it is destroyed. The
    // soldiers are removed before the connection is closed.
    if (GameManager::Instance) GameManager::Instance->CleadRoles();
    if (net::RoomClient* c = GameManager::roomOf(world())) c->disconnect();
    zefUI::playClickSound(world());
    zefUI::UIManager::next_PrefabView = zefCommon::ui_view_mulity;
    Global::mGameState = zefCommon::Game_State_end;
    world().loadScene("UIScene");
}

void BattleView::keyFB() {
    zefUI::playClickSound(world());
    zefCommon::androidMethd::onEvent("muilit_settlement_keyFB", "param,1");
    const engine::Config& config = engine::Config::current();
    zefCommon::FaceBookUtils::FaceBookInstance().shareLink(config.get(kShareLink), "Kestrova", "",
                                                           config.get(kSharePicture));
}

void BattleView::keyAds() {
    // Refuses a second press while a video callback is still registered, and every press after the
    // reward was paid.
    if (!zefCommon::AdsScript::mVideoCallback.empty() || mAdsPaid) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,muilitySettlement");
    zefUI::playClickSound(world());
    // The listener is added before the request, so an answer that arrives during the call still
    // finds it.
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool ok, std::string network) { adsCallBack(ok, network); });
    zefCommon::AdsScript::RequestVideo("");
}

void BattleView::adsCallBack(bool success, const std::string&) {
    // Removing the listener first, on success and failure alike, empties the list that keyAds
    // tests; after a failure the button can be used again.
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
    if (success) {
        const int pay = rewardgold / 2;
        zefCommon::androidMethd::onPurchase("Cash", pay, 0);
        PlayerData::setGold(PlayerData::Gold() + pay);
        // The gold is saved before the button and dialog work, so closing the app at the dialog
        // does not lose it.
        PlayerData::savtoFile();
        mAdsPaid = true;
        if (engine::Object* btn = childOf(mSettlePanel.tryGet(), "btnads"))
            if (auto* img = btn->getComponent<engine::Image>()) {
                img->setRaycastTarget(false);
                img->setColor({0.5f, 0.5f, 0.5f, 1});
            }
        zefUI::DialogGet::open(world(), pay, "UITexture/mission/mission_toolbar_6");
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,muilitySettlement");
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,muilitySettlement");
        zefUI::MessageDialog::open(world(), "UITexture/frame/message_bg_1",
                                   "\nGet ads reward faild,please try later.");
    }
}

}  // namespace match
