// Arbitrary bytes as the save file. A file is loaded whole or refused; one that loads saves again into
// a file that loads to the same progress.

#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "Tables.h"

using zefCommon::PlayerData;

KESTROVA_FUZZ_TARGET(save) {
    fuzz::quietLog();
    fuzz::loadTables();
    fuzz::freshProgress();
    if (!PlayerData::loadDataFromDataBuffer(fuzz::text(data, size), false)) return 0;

    const std::int32_t key = 0x5a17;
    const std::string saved = PlayerData::encodeSave(key);
    const int gold = PlayerData::Gold(), level = PlayerData::OpenedLevel();
    const std::size_t guns = PlayerData::mListWeapon.size(), roles = PlayerData::mListRole.size();
    fuzz::freshProgress();
    std::string why;
    if (!PlayerData::loadDataFromDataBuffer(saved, false, &why)) std::abort();
    if (PlayerData::Gold() != gold || PlayerData::OpenedLevel() != level) std::abort();
    if (PlayerData::mListWeapon.size() != guns || PlayerData::mListRole.size() != roles) std::abort();
    return 0;
}
