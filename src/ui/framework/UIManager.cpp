#include "ui/framework/UIManager.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/config/Global.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zefUI {
namespace {

using zefCommon::Global;

struct ViewEntry {
    ui_view id;
    std::string_view name;
    bool localised;  // "Prefabs/" + language folder + name, else "Prefabs/" + name
};

constexpr std::array<ViewEntry, 13> kViews{{
    {zefCommon::ui_view_main, "MianView", true},
    {zefCommon::ui_view_equip, "UI_equip", true},
    {zefCommon::ui_view_upgrade, "UI_upgrade", true},
    {zefCommon::ui_view_skill, "UI_skill", true},
    {zefCommon::ui_view_shop, "UI_shop2", true},
    {zefCommon::ui_view_cover, "coverView", true},
    {zefCommon::ui_view_startcinema, "UI_StartCinema", false},
    {zefCommon::ui_view_arsenal, "UI_arsenal", true},
    {zefCommon::ui_view_achive, "UI_achivement", true},
    {zefCommon::ui_view_choosemission, "UI_mission_1", true},
    {zefCommon::ui_view_team, "ui_team", true},
    {zefCommon::ui_view_mulity, "UI_MulityLaucher", true},
    {zefCommon::ui_view_mutiEquip, "UI_equip_pvp", true},
}};

constexpr const char* kStandIn = "Prefabs/ViewStandIn";

/// The views one tap on the hub leads to whose pictures take longest to come in: with a window, their
/// pages are brought in while the hub stands. Besides the pictures their prefabs name, each is given one
/// picture of every sheet its code puts up from the tables (guns, grades, shop items, boxes), which
/// brings in that whole sheet.
struct OneTapAway {
    ui_view id;
    std::array<std::string_view, 2> putUpByCode;
};
constexpr std::array<OneTapAway, 4> kFromTheHub{{
    {zefCommon::ui_view_equip, {"UITexture/weapon/gun_00", "UITexture/grade/grade_1"}},
    {zefCommon::ui_view_shop, {"UITexture/shop/shop_item_08", ""}},
    {zefCommon::ui_view_choosemission, {"UITexture/box/box_gold", "UITexture/skill/open_ring"}},
    {zefCommon::ui_view_team, {"", ""}},
}};

}  // namespace

void UIManager::describe(engine::Type<UIManager>& type) {
    type.field("mNextView", &UIManager::mNextView)
        .method("loadView", &UIManager::loadView)
        .method("setNextView", &UIManager::setNextViewById);
}

std::string UIManager::viewResource(ui_view view) {
    for (const ViewEntry& e : kViews)
        if (e.id == view)
            return "Prefabs/" + (e.localised ? Global::mResRoottPath : std::string()) + std::string(e.name);
    return {};
}

UIManager* UIManager::find(engine::World& world) {
    engine::Object* camera = world.findWithTag("MainCamera");
    return camera ? camera->getComponent<UIManager>() : nullptr;
}

void UIManager::start() {
    pickFirstView();
    loadView();
}

void UIManager::pickFirstView() {
    if (Global::mGameState == zefCommon::Game_State_none) return;  // a fresh start: the cover stays queued
    if (Global::mNextLevel) {
        Global::mNextLevel = false;
        setNextView(zefCommon::ui_view_choosemission);
    } else if (Global::mRetryGame) {
        Global::mRetryGame = false;
        setNextView(zefCommon::ui_view_team);
        if (allowTeamViewStart) allowTeamViewStart();
    } else if (Global::mToupgrade) {
        Global::mToupgrade = false;
        setNextView(zefCommon::ui_view_equip);
    } else if (next_PrefabView != zefCommon::ui_view_none) {
        setNextView(next_PrefabView);
        next_PrefabView = zefCommon::ui_view_none;
    } else {
        setNextView(zefCommon::ui_view_main);
    }
}

void UIManager::loadView() {
    if (mNextView == zefCommon::ui_view_none) return;
    // The leaving view usually asks from inside its own exit tween, so it is switched off now and
    // destroyed at the frame's end.
    if (engine::Object* old = mViewObject.tryGet()) {
        old->setActive(false);
        world().destroy(old);
    }
    mViewObject.reset();
    // Prefab templates stay cached (they are small); the leaving view's objects, pictures in use aside,
    // go with it.
    std::string path = viewResource(mNextView);
    // A view whose screen is not in this build shows the stand-in, which leads back.
    if (!path.empty() && !engine::Resources::exists(path, {".xml"})) {
        engine::log::warn("view {} has no screen {}; showing the stand-in", static_cast<int>(mNextView),
                          path);
        path = kStandIn;
    }
    if (!path.empty())
        mViewObject = engine::Ref<engine::Object>(engine::Resources::instantiate(world(), path));
    mCurView = mNextView;
    mNextView = zefCommon::ui_view_none;
    mPrepareNext = mCurView == zefCommon::ui_view_main;
}

void UIManager::update() {
    if (!mPrepareNext) return;
    mPrepareNext = false;
    auto* renderer = world().service<engine::Renderer>();
    if (!renderer || !renderer->hasWindow()) return;
    for (const OneTapAway& next : kFromTheHub) {
        const std::string path = viewResource(next.id);
        if (!engine::Resources::exists(path, {".xml"})) continue;
        if (const engine::Object* view = engine::Resources::loadPrefab(path))
            renderer->prepareForLater(*view);
        std::vector<std::string> pictures;
        for (std::string_view picture : next.putUpByCode)
            if (!picture.empty()) pictures.emplace_back(picture);
        renderer->prepareForLater(pictures);
    }
}

}  // namespace zefUI
