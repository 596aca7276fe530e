/*
 * Matches the current promotion link against the configured list and dresses a tile from a fixed
 * table of icons and slogans. The position in Global::m_hutuiApps is also the table row, so both
 * must keep the same order. fill refreshes Global::m_hutuiUrl, and press later opens and reports
 * that same link, so fill has to run first.
 */
#include "ui/flow/HutuiTile.h"

#include <array>

#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Screens.h"

namespace zefUI::hutui {

using zefCommon::Global;

namespace {
// In the order of the configured promotions (Global::m_hutuiApps).
constexpr std::array<Row, 4> kRows{{
    {"UITexture/hutui/icon_bg_3", {"Race the storm across the dunes!", "Free to play: drift, boost, win."}},
    {"UITexture/hutui/icon_bg_4", {"Build your fort, hold the line!", "Towers, traps and one last stand."}},
    {"UITexture/hutui/icon_bg_2", {"Fly the night sky as a combat pilot!", "Dogfights over the mountains."}},
    {"UITexture/hutui/icon_bg_5", {"Match, blast and clear the board!", "Hundreds of puzzles, no waiting."}},
}};
}  // namespace

// The remainder keeps the lookup inside the table when more promotions are configured than it has
// rows: index 5 shows row 1.
const Row& row(int index) { return kRows[static_cast<std::size_t>(index) % kRows.size()]; }

void fill(engine::Object* tile, const std::string& shownEvent) {
    Global::getHutuiUrl();
    const std::string& url = Global::m_hutuiUrl;
    int found = -1;
    // There is no early exit, so with duplicate links the last one decides the row. An empty link
    // matches nothing, which hides the tile below.
    for (std::size_t i = 0; i < Global::m_hutuiApps.size(); ++i)
        if (!url.empty() && Global::m_hutuiApps[i] == url) found = static_cast<int>(i);
    if (!tile) return;
    engine::Object* icon = tile->findChild("icon");
    if (found < 0) {
        tile->setActive(false);
        return;
    }
    const Row& r = row(found);
    if (auto* image = icon ? icon->getComponent<engine::Image>() : nullptr) image->setSprite(r.icon);
    if (engine::Object* textObj = tile->findChild("Text"))
        if (auto* text = textObj->getComponent<engine::Text>())
            text->setText(engine::Random::range(1, 100) > 49 ? r.slogans[0] : r.slogans[1]);
    if (url.empty()) return;
    zefCommon::androidMethd::onEvent(shownEvent, "url," + url);
    if (!icon) return;
    const float y = icon->transform().localPosition().y;
    engine::Tween bounce = engine::Tween::sequence();
    // Pairs of height above the rest position and seconds to get there. Each target is y + up, not
    // a step from the last one, so rounding cannot make the icon drift.
    const std::array<std::pair<float, float>, 8> steps{
        {{40, 0.01f}, {0, 0.2f}, {20, 0.1f}, {0, 0.1f}, {10, 0.08f}, {0, 0.07f}, {5, 0.05f}, {0, 0.05f}}};
    for (const auto& [up, time] : steps) bounce.append(engine::Tween::localMoveY(*icon, y + up, time));
    // The one second delay is the pause between rounds; a round lasts 0.66 + 1 + 0.1 = 1.76 s.
    bounce.append(engine::Tween::localMoveY(*icon, y, 0.1f).setDelay(1));
    bounce.setLoops(-1).linkTo(*icon);
}

void press(engine::World& world, const std::string& pressedEvent) {
    playClickSound(world);
    zefCommon::androidMethd::toGooglePlay(Global::m_hutuiUrl);
    zefCommon::androidMethd::onEvent(pressedEvent, "url," + Global::m_hutuiUrl);
}

}  // namespace zefUI::hutui
