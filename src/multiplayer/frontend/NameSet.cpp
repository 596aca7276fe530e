/*
 * Runs the name and avatar dialog, from its opening animation to the stored result. start unfolds
 * the panel in two chained tweens and openingDone then brings in what stands on it. Choose puts
 * the avatar index into PlayerData only; KeyConfirm writes name and index to the settings
 * together, raises viewExit and destroys the dialog.
 */
#include "multiplayer/frontend/NameSet.h"

#include "core/progress/PlayerData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::PlayerData;

void NameSet::describe(engine::Type<NameSet>& type) {
    type.base<BaseUI>()
        .field("m_canvas", &NameSet::m_canvas)
        .field("m_choose", &NameSet::m_choose)
        .field("m_input", &NameSet::m_input)
        .method("Choose", &NameSet::Choose)
        .method("KeyConfirm", &NameSet::KeyConfirm);
}

void NameSet::start() {
    engine::Object* dialog = parts::find(m_canvas.tryGet(), "Dialog");
    m_setDilog = engine::Ref<engine::Object>(dialog);
    if (!dialog) return;
    // The panel starts with no width and a tenth of its height, so it first widens as a thin strip
    // and then unfolds upwards and downwards.
    dialog->transform().setLocalScale({0, 0.1f, 1});
    engine::Tween::scaleX(*dialog, 1, 0.5f).linkTo(*this).onComplete([this] {
        // Looked up again through the reference, because half a second has passed since start
        // found the panel.
        if (engine::Object* d = m_setDilog.tryGet())
            engine::Tween::scaleY(*d, 1, 0.5f)
                .setEase(engine::Ease::OutBack)
                .linkTo(*this)
                .onComplete([this] { openingDone(); });
    });
}

void NameSet::openingDone() {
    engine::Object* dialog = m_setDilog.tryGet();
    for (int i = 1; i <= 4; ++i)
        if (engine::Object* avatar = parts::find(dialog, "solider" + std::to_string(i))) {
            avatar->setActive(true);
            avatar->transform().setLocalScale({0, 0, 1});
            engine::Tween::scale(*avatar, 1, 0.5f);
        }
    for (const char* name : {"Text1", "Text2"})
        if (engine::Object* text = parts::find(dialog, name)) {
            text->setActive(true);
            text->transform().setLocalScale({0, 1, 1});
            engine::Tween::scaleX(*text, 1, 0.5f);
        }
    for (const char* name : {"Name", "Confirm"})
        if (engine::Object* o = parts::find(dialog, name))
            if (engine::Image* image = o->getComponent<engine::Image>()) engine::Tween::fade(*image, 1, 0.5f);
}

void NameSet::Choose(int idx) {
    engine::Object* marker = m_choose.tryGet();
    parts::show(marker, true);
    // Index 0 belongs to "solider1" and index 7 to "solider8". The marker copies the avatar's
    // local position, so both must hang under the same parent to line up.
    if (idx >= 0 && idx < kAvatars && marker)
        if (engine::Object* avatar = parts::find(marker->parent(), "solider" + std::to_string(idx + 1)))
            marker->transform().setLocalPosition(avatar->transform().localPosition());
    PlayerData::m_headIdx = idx;
}

void NameSet::KeyConfirm() {
    if (mClosed) return;
    playClickSound(world());
    const engine::InputField* input = m_input.tryGet();
    const std::string name = input ? input->text() : std::string();
    if (name.empty()) {
        if (engine::Object* canvas = m_canvas.tryGet())
            ShowToast(*canvas, kEmptyName, {1, 1, 1, 1}, kToastBackground, kToastFontSize);
        return;
    }
    // Set only once a name is accepted: an empty one leaves the dialog usable, while a second
    // press after this does nothing.
    mClosed = true;
    PlayerData::mPlayerName = name;
    engine::Settings& settings = engine::Settings::current();
    settings.setString("playerName", name);
    settings.setInt("headidx", PlayerData::m_headIdx);
    settings.save();
    // Raised after saving, so listeners find the new name stored, and before destroy, because the
    // signal is a member of this object.
    viewExit();
    world().destroy(&object());
}

}  // namespace zefUI
