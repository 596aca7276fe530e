// kestrova-economy: walks the campaign as a careful player who never pays real money nor watches a
// video, and prints on arrival at each mission its battleValue, the player's power, level and purse,
// and the replays of the mission before that it took to get there. Only missions, the training and the
// achievements on the way pay; daily rewards and strongboxes are left out, so the figures are a floor.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "Profile.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/config/TextResource.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

int main(int argc, char** argv) {
    CLI::App cli{"kestrova-economy: the campaign's pay and prices as a careful player meets them"};
    int stars = 2;
    int replays = 2;
    std::string folder;
    cli.add_option("--stars", stars, "Star tasks met in each mission (0-3; 2 is grade B)");
    cli.add_option("--replays", replays, "Most replays of a mission to afford the next");
    cli.add_option("--data-dir", folder, "A scratch folder for settings (default: none written)")->required();
    CLI11_PARSE(cli, argc, argv);

    engine::files::setDataFolder(folder);
    engine::Settings::open(folder);
    const auto assets = engine::Resources::findDefaultRoot();
    engine::Resources::setRoot(assets);
    core::setAssetRoot(assets);
    zefCommon::Global::mWritePath = folder + "/";
    if (!zefCommon::GameLoder::initData()) {
        std::fprintf(stderr, "the game data did not load\n");
        return 1;
    }
    std::printf(
        "| mission | battleValue | power | gun | health | defence | level | cash on arrival | paid so far | "
        "replays | gear |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    int shortOf = 0;
    for (const drive::profile::Stop& s : drive::profile::walk({.buyGear = true, .stars = stars}, replays)) {
        const bool enough = !s.checked || s.power >= static_cast<float>(s.battleValue);
        shortOf += !enough;
        std::printf("| %d-%d | %d | %d%s | %d | %d | %d | %d | %d | %d | %d | %s |\n", s.key / 10 + 1,
                    s.key % 10 + 1, s.battleValue, static_cast<int>(s.power), enough ? "" : " (short)",
                    static_cast<int>(s.gunPower), static_cast<int>(s.health), static_cast<int>(s.defence),
                    s.level + 1, s.cash, s.cashPaid, s.replays, s.gear.c_str());
    }
    return shortOf == 0 ? 0 : 2;
}
