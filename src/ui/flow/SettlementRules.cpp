#include "ui/flow/SettlementRules.h"

#include "core/config/Enums.h"
#include "core/config/Global.h"

namespace zefUI::settlement {

using zefCommon::Global;

bool taskAchieved(const zefCommon::levelStarTast& task, bool won) {
    const int value = task.mValue;
    if (!won && task.mType > zefCommon::star_task_type_useSubmachineGun) return false;
    switch (task.mType) {
        case zefCommon::star_task_type_passLevel:
            return won;  // the lost screen must not show "complete the mission" as met
        case zefCommon::star_task_type_exposeNUm:
            return Global::m_ExposeNum < value;
        case zefCommon::star_task_type_hpPecent:
            return Global::mHpPecnet * 100 >= static_cast<float>(value);
        case zefCommon::star_task_typ_knifekillNum:
            return Global::m_kinfeKillNum >= value;
        case zefCommon::star_task_type_opendoor:
            return Global::mOpenHideDoor;
        case zefCommon::star_task_usehandgun:
            return Global::mKeepUseHandGun;
        case zefCommon::star_task_type_gettargetnum: {
            int sum = 0;
            for (const auto& [kind, count] : Global::mCollectionNum) sum += count;
            return sum >= value;
        }
        case zefCommon::star_task_type_viphp:
            return Global::mVipHpPecent * 100 >= static_cast<float>(value);
        case zefCommon::star_task_type_useSubmachineGun:
            return Global::mKeepUseSubmachineGun;
        case zefCommon::star_task_type_timelimite:
            return value >= static_cast<int>(Global::mGamePassTime);
        case zefCommon::star_task_type_limiterelife:
            return Global::mRelifeNum <= value;
        case zefCommon::star_task_type_limitereHp:
            return !Global::m_isUseHpIngame;
        case zefCommon::star_task_type_limiterebulletNum:
            return Global::m_usedBulletInGame <= value;
        case zefCommon::star_task_type_bombkillNum:
            return Global::m_bombKillNum <= value;  // at most
        case zefCommon::star_task_type_bosskillTime:
            return value >= static_cast<int>(Global::m_killbossTime);
        default:
            return false;
    }
}

Grade gradeFor(int achieved, float passTime, float timeLimit) {
    switch (achieved) {
        case 3:
            return passTime <= 0.8f * timeLimit ? Grade{5, 1.4f, 1.4f} : Grade{4, 1.4f, 1.2f};
        case 2:
            return {3, 1.2f, 1.1f};
        case 1:
            return {2, 1.0f, 1.05f};
        default:
            return {1, 1.0f, 1.0f};
    }
}

Reward rewardFor(const zefCommon::LevelData& level, const Grade& grade, int characterLevel) {
    const auto l = static_cast<float>(characterLevel);
    const float gold =
        grade.goldMultiplier * static_cast<float>(level.Gold() + level.GoldCoe() * characterLevel);
    const float exp =
        grade.expMultiplier * (level.ExpNumCoe() * l * l * l + static_cast<float>(level.ExpNum()));
    return {static_cast<int>(gold), static_cast<int>(exp)};
}

int linearIndex(int levelKey) { return levelKey % 10 + Global::max_mission_target * (levelKey / 10); }

const char* gradePicture(int code) {
    switch (code) {
        case 5:
            return "UITexture/settle/settle_img_s";
        case 4:
            return "UITexture/settle/settle_img_a";
        case 3:
            return "UITexture/settle/settle_img_b";
        case 2:
            return "UITexture/settle/settle_img_c";
        default:
            return "UITexture/settle/settle_img_d";
    }
}

}  // namespace zefUI::settlement
