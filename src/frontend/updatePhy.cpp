/*
 * Shows the stamina count, bar and countdown from the values in PlayerData and Global. The texts
 * are compared at every update and written only when they differ, while the bar is refilled at the
 * start and when this widget takes the shared mUpdatePhy flag.
 */
#include "frontend/updatePhy.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void updatePhy::describe(engine::Type<updatePhy>& type) {
    type.field("progress", &updatePhy::progress)
        .field("mTime", &updatePhy::mTime)
        .field("mNum", &updatePhy::mNum);
}

std::string updatePhy::countdownText(float seconds) {
    // For example, 125.9 becomes 125, which is 2 minutes and 5 seconds, so "02:05"; zero or a
    // negative time gives "00:00". Below 600 seconds the minutes have one digit and need the
    // leading zero.
    const int t = seconds > 0 ? static_cast<int>(seconds) : 0;
    const int minutes = t / 60;
    const int rest = t % 60;
    return (t < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

void updatePhy::start() {
    fill();
    writeTexts();
}

void updatePhy::update() {
    // The first widget to see a change takes the flag; the others keep their bar until the next change.
    if (Global::mUpdatePhy) {
        Global::mUpdatePhy = false;
        fill();
    }
    writeTexts();
}

void updatePhy::fill() {
    // A maximum of 0 or less would be a bad divisor, so the bar is then left alone. The casts keep
    // the fraction: 15 of 20 fills 0.75, where integer division would give 0.
    if (engine::Image* bar = progress.tryGet(); bar && Global::maxPhy > 0)
        bar->setFillAmount(static_cast<float>(PlayerData::Phy()) / static_cast<float>(Global::maxPhy));
}

void updatePhy::writeTexts() {
    const bool full = PlayerData::Phy() >= Global::maxPhy;
    if (engine::Text* time = mTime.tryGet()) {
        time->object().setActive(!full);
        if (!full) {
            const std::string text = countdownText(PlayerData::mPhyTime);
            if (time->text() != text) time->setText(text);
        }
    }
    if (engine::Text* num = mNum.tryGet()) {
        const std::string text = std::to_string(PlayerData::Phy()) + "/" + std::to_string(Global::maxPhy);
        if (num->text() != text) num->setText(text);
        // Only the alpha is kept from the present colour, so a fade set elsewhere survives the
        // change between green and white.
        const engine::Color c = num->color();
        num->setColor(full ? engine::Color{0, 1, 0, c.a} : engine::Color{1, 1, 1, c.a});
    }
}

}  // namespace zefUI
