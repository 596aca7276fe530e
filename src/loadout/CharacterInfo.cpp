/*
 * Drops a pop-up in over the current view and fills it once, in start, with the figures of the
 * role in play as PlayerData holds them. start also wires the close button, and keyExit destroys
 * the whole object.
 */
#include "loadout/CharacterInfo.h"

#include <algorithm>

#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "loadout/LoadoutText.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::PlayerData;
using zefCommon::PlayerRole;

void CharacterInfo::describe(engine::Type<CharacterInfo>& type) {
    type.method("keyExit", &CharacterInfo::keyExit);
}

CharacterInfo* CharacterInfo::open(engine::World& world) { return openPopup<CharacterInfo>(world, kPrefab); }

int CharacterInfo::bestDamage(const PlayerRole& role) {
    // Starting from 0 gives 0 when no slot has damage; 12.9, 30.2 and 7 give 30.
    int best = 0;
    for (int slot = 0; slot < 3; ++slot) best = std::max(best, static_cast<int>(role.getDamage(slot)));
    return best;
}

void CharacterInfo::start() {
    mCanvas = engine::Ref<engine::Object>(object().findChild("Canvas"));
    engine::Object* root = parts::find(mCanvas.tryGet(), "img_infobg_1");
    mRoot = engine::Ref<engine::Object>(root);
    if (root) {
        const engine::Vec3 p = root->transform().localPosition();
        // The panel starts 450 above its laid-out height, and the tween ends at local y 0,
        // whatever p.y was.
        root->transform().setLocalPosition({p.x, p.y + kDropHeight, p.z});
        engine::Tween::localMoveY(*root, 0, kDropTime).setEase(engine::Ease::OutBack).linkTo(*this);
    }
    if (engine::Button* b = parts::button(parts::find(root, "btn_info_1")))
        b->onClick.add(*this, [this] { keyExit(); });

    const int idx = PlayerData::mCurUsedPlayIdx;
    // Without a valid role the texts keep what the layout holds; the close button is already
    // wired, so the panel can still be shut.
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return;
    const PlayerRole& c = PlayerData::mListRole[idx];
    // Levels count from 0, so Level() 4 reads "LV. 5".
    parts::setText(parts::find(root, "txt_lv_1"), "LV. " + std::to_string(c.Level() + 1));
    engine::Object* data = parts::find(root, "txt_equipmentdata");
    parts::setText(parts::find(data, "img_number2/txt_number22"), floatText(c.getDef()));
    parts::setText(parts::find(data, "img_replace2/txt_replace22"), floatText(c.getRoleHp()));
    parts::setText(parts::find(data, "img_speed2/txt_speed22"), floatText(c.getMoveSpeed(-1)));
    parts::setText(parts::find(data, "img_hit2/txt_hit22"), floatText(static_cast<float>(bestDamage(c))));
    if (engine::Object* bar = parts::find(root, "role_blood_2")) {
        // A need of 0 gives an empty bar instead of a division by zero; 30 of 120 fills 0.25.
        const int next = c.nextLevelExp();
        if (auto* img = bar->getComponent<engine::Image>())
            img->setFillAmount(next > 0 ? static_cast<float>(c.Experience()) / static_cast<float>(next)
                                        : 0.f);
    }
}

void CharacterInfo::keyExit() {
    // A second press must not destroy the object or click again.
    if (mClosing) return;
    mClosing = true;
    world().destroy(&object());
    playClickSound(world());
}

}  // namespace zefUI
