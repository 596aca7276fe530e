/*
 * Walks the player through a fixed list of steps, each pairing a text with the rectangle left
 * clear in the dark mask. start shows the current step and every touch raises idx and shows the
 * next, so idx alone decides what appears. The tutorial spans two instances, linked by the static
 * flag Global::m_showMulitiTeach1: the first runs steps 0 to 3, destroys itself and raises the
 * flag, and the next one sees it in awake and goes straight to the closing text.
 */
#include "multiplayer/frontend/teachInMulitiMode.h"

#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuideHighlightMask.h"

namespace zefUI {

using zefCommon::Global;

namespace {
struct Step {
    const char* text;
    engine::Vec2 size;
    engine::Vec2 position;
};
// With a size of 1 by 1 this puts the clear rectangle out of view, so a text can show with nothing
// highlighted.
constexpr engine::Vec2 kOffScreen{1000, 1000};
constexpr Step kSteps[] = {
    {"In this mode,you need play agains other player. To get better rank and reward", {1, 1}, kOffScreen},
    {"This area shows your ID and level,Tap it you can see your record", {246, 69}, {-349, 228}},
    {"This area shows equip and gun you may rent, Tap to rent and then put it on here",
     {377, 450},
     {-357, -41}},
    {"Now,let's take a practice,here", {277, 295}, {336, 30}},
};
constexpr const char* kClosingText = "All the tutorial is over,why not try a online battle?";
}  // namespace

void teachInMulitiMode::describe(engine::Type<teachInMulitiMode>& type) {
    type.field("m_Clip", &teachInMulitiMode::m_Clip)
        .field("m_mask", &teachInMulitiMode::m_mask)
        .field("m_text", &teachInMulitiMode::m_text)
        .field("m_textBg", &teachInMulitiMode::m_textBg)
        .field("m_Arrow", &teachInMulitiMode::m_Arrow)
        .method("Touched", &teachInMulitiMode::Touched);
}

void teachInMulitiMode::awake() {
    // A raised flag means the four steps already ran, so showStep must skip the table; any idx
    // outside 0 to 3 does that.
    if (Global::m_showMulitiTeach1) idx = kEndStep;
}

void teachInMulitiMode::start() { showStep(); }

void teachInMulitiMode::update() {
    if (!mUpdateclip) return;
    if (GuideHighlightMask* mask = m_mask.tryGet()) mask->setUpdateClip();
}

void teachInMulitiMode::Touched() {
    // Cleared first because a step placed without shrinking does not touch the flag itself.
    mUpdateclip = false;
    ++idx;
    showStep();
}

void teachInMulitiMode::place(engine::Vec2 size, engine::Vec2 position, bool shrink) {
    engine::Object* clip = m_Clip.tryGet();
    if (!clip) return;
    clip->transform().rect().sizeDelta = size;
    clip->transform().setLocalPosition({position.x, position.y, 0});
    if (engine::Object* arrow = m_Arrow.tryGet())
        arrow->transform().setLocalPosition({position.x, position.y, 0});
    if (!shrink) {
        clip->transform().setLocalScale({1, 1, 1});
        return;
    }
    // The rectangle starts at twenty times its size and closes in on the target within half a
    // second; update refreshes the mask each frame meanwhile, and the callback stops that.
    clip->transform().setLocalScale({20, 20, 1});
    mUpdateclip = true;
    engine::Tween::scale(*clip, 1, 0.5f).linkTo(*this).onComplete([this] { mUpdateclip = false; });
}

void teachInMulitiMode::showStep() {
    GuideHighlightMask* mask = m_mask.tryGet();
    if (idx >= 0 && idx <= 3) {
        const Step& s = kSteps[idx];
        parts::setText(m_text.tryGet(), s.text);
        place(s.size, s.position, idx > 0);
        if (idx == 0) parts::show(m_Arrow.tryGet(), false);
        if (idx == 1) parts::show(m_Arrow.tryGet(), true);
        zefCommon::androidMethd::onEvent("muliti_teach_" + std::to_string(idx), "param,1");
        if (mask) mask->setClip(m_Clip.tryGet(), true);
        return;
    }
    engine::Settings& settings = engine::Settings::current();
    // Reached with idx 10 from awake. Setting idx to 9 makes the next touch count up to 10 again,
    // and with the flag now lowered that touch falls through to the end below.
    if (Global::m_showMulitiTeach1) {
        idx = kClosingStep;
        parts::setText(m_text.tryGet(), kClosingText);
        place({1, 1}, kOffScreen, false);
        parts::show(m_Arrow.tryGet(), false);
        Global::m_showMulitiTeach1 = false;
        if (mask) mask->setClip(m_Clip.tryGet(), true);
        return;
    }
    settings.setInt("teachmuliti", 1);
    settings.save();
    world().destroy(&object());
    // Only the closing overlay gets here with idx 10; the first one arrives with 4 and raises the
    // flag instead.
    if (idx == kEndStep) {
        Global::m_showMulitiTeach1 = false;
        if (!settings.hasKey("rate")) {
            const std::string path = "Prefabs/" + Global::mResRoottPath + kRatePrefab;
            if (engine::Resources::exists(path, {".xml"})) engine::Resources::instantiate(world(), path);
            zefCommon::androidMethd::onEvent("Rate_popup_PVP", "param,1");
        }
        return;
    }
    Global::m_showMulitiTeach1 = true;
}

}  // namespace zefUI
