/*
 * Gives names to the numbers that the configuration tables, the saved progress and the running
 * battle share. The table readers cast numbers straight to several of these types without checking
 * them, so a switch over such a value needs to cope with numbers that have no name. The
 * enumerations are unscoped: their members convert to int and can be compared with plain integer
 * fields, and the long prefixes keep them apart within the namespace.
 */
#pragma once
// The game-wide enumerations. Stored data and the configuration tables use the numbers, so every value
// is fixed; all are 32-bit signed.

#include <cstdint>

namespace zefCommon {

// Zero is the running state, so a zero-initialised field means a running battle, not "none".
// HeroDie and BuyDialog are values of their own: a test for Pause or faild alone does not catch
// them.
enum Game_State : std::int32_t {
    Game_State_none = -1,
    Game_State_Runing = 0,
    Game_State_Pause = 1,
    Game_State_faild = 2,
    Game_State_success = 3,
    Game_State_end = 4,
    Game_State_HeroDie = 5,    // the soldier is down, revive pending
    Game_State_BuyDialog = 6,  // a purchase dialog holds the battle
};

enum Camera_state : std::int32_t {
    Camera_state_normal = 0,
    Camera_state_moveAction = 1,
};

enum GAME_MODE : std::int32_t {
    GAME_MODE_NORMAL = 0,
    GAME_MODE_ENDLESS = 1,
    GAME_MODE_MULITY = 2,
};

// MAX is the number of states counted from 0, not a state; a new one goes before it and moves it
// up.
enum MAP_STATE : std::int32_t {
    MAP_STATE_NONE = -1,
    MAP_STATE_NORMAL = 0,
    MAP_STATE_CHANGEING = 1,
    MAP_STATE_CHANGEOVER = 2,
    MAP_STATE_MAX = 3,
};

// Zero is a real gun, so "no gun" has to be set explicitly as -1.
enum GUN_TYPE : std::int32_t {
    GUN_TYPE_NONE = -1,
    GUN_TYPE_HANDGUN = 0,
    GUN_TYPE_SUBMACHINE = 1,
    GUN_TYPE_RIFLE = 2,
    GUN_TYPE_SANDANG = 3,  // shotgun
    GUN_TYPE_BAZOOKA = 4,
    GUN_TYPE_FIREGUN = 5,  // flame gun
    GUN_TYPE_LMG = 6,      // light machine gun
};

enum EQUIP_TYPE : std::int32_t {
    EQUIP_TYPE_NONO = -1,
    EQUIP_TYPE_TOUKUI = 0,   // helmet
    EQUIP_TYPE_CLOTH = 1,    // body armour
    EQUIP_TYPE_SHOUTAO = 2,  // gloves
    EQUIP_TYPE_KUZI = 3,     // trousers
    EQUIP_TYPE_XIEZI = 4,    // boots
};

enum SKILL_TYPE : std::int32_t {
    SKILL_TYPE_NONE = -1,
    SKILL_TYPE_SPECIAL = 0,
    SKILL_TYPE_NORMAL = 1,
};

enum SKILL_RELEASETYPE : std::int32_t {
    SKILL_RELEASETYPE_NONE = -1,
    SKILL_RELEASETYPE_ACTIVE = 0,
    SKILL_RELEASETYPE_PASSIVE = 1,
};

// Only missions of type level_normal are added to PlayerData's count of normal missions when the
// level table is read.
enum level_Type : std::int32_t {
    level_normal = 0,
    level_reward1 = 1,
    level_reward2 = 2,
};

enum payType : std::int32_t {
    payType_diamond = 0,
    payType_gold = 1,
    payType_money = 2,  // through the store; the price is in cents
};

enum res_Location : std::int32_t {
    res_Location_en = 0,
    res_Location_ch = 1,
};

enum weaponCoeIdx : std::int32_t {
    weaponCoeIdx_atk = 0,
    weaponCoeIdx_rate = 1,
    weaponCoeIdx_bulletnum = 2,
    weaponCoeIdx_bullettime = 3,
};

// These members have the same values, 0 to 3, as those of weaponCoeIdx. Used as subscripts both
// turn into plain ints, so the compiler does not notice when one is used in place of the other.
enum weapon_attr_idx : std::int32_t {
    weapon_attr_idx_A = 0,
    weapon_attr_idx_B = 1,
    weapon_attr_idx_C = 2,
    weapon_attr_idx_D = 3,
};

enum equip_attr_idx : std::int32_t {
    equip_attr_idx_def = 0,
    equip_attr_idx_hp = 1,
};

enum used_ItemType : std::int32_t {
    used_ItemType_bomb = 0,
    used_ItemType_bomb2 = 1,
    used_ItemType_mine = 2,
};

enum collection_type : std::int32_t {
    collection_type_none = -1,
    collection_type_sample = 0,
    collection_type_data = 1,
    collection_type_feed = 2,
};

// Its none member is 0, unlike the others.
enum star_task_type : std::int32_t {
    // With none at 0, a test for "no task" has to compare with 0 here, not with -1.
    star_task_type_none = 0,
    star_task_type_passLevel = 1,
    star_task_type_exposeNUm = 2,
    star_task_type_hpPecent = 3,
    star_task_typ_knifekillNum = 4,
    star_task_type_opendoor = 5,
    star_task_usehandgun = 6,
    star_task_type_gettargetnum = 7,
    star_task_type_viphp = 8,
    star_task_type_useSubmachineGun = 9,
    star_task_type_timelimite = 10,
    star_task_type_limiterelife = 11,
    star_task_type_limitereHp = 12,
    star_task_type_limiterebulletNum = 13,
    star_task_type_bombkillNum = 14,
    star_task_type_bosskillTime = 15,
};

// Slot n is achievement record n and entry n of the saved achievement values.
enum achiveType : std::int32_t {
    // The slots run from 0 to 37 without a gap. New ones belong at the end: inserting one in the
    // middle would shift the later numbers and attach saved values to other achievements.
    achiveType_StealthKill = 0,
    achiveType_killMechNum = 1,
    achiveType_pistolKill = 2,
    achiveType_AllKillNum = 3,
    achiveType_completeTeach = 4,
    achiveType_completeLevel4 = 5,
    achiveType_completeAllStarTask = 6,
    achiveType_completeLevel6 = 7,
    achiveType_completeLevel12 = 8,
    achiveType_completeLevel16 = 9,
    achiveType_smgKill = 10,
    achiveType_AssaultRifeKill = 11,
    achiveType_buyBulletNum = 12,
    achiveType_winMulitNum = 13,
    achiveType_endlessMaxTurn = 14,
    achiveType_muilitSaveNum = 15,
    achiveType_startMuilitMode = 16,
    achiveType_startEndlessMode = 17,
    achiveType_20greenBox = 18,
    achiveType_20Box = 19,
    achiveType_20EliteBox = 20,
    // The graded slots do not follow their base slot: StealthKill is 0, but its grades are 21 to
    // 23. A grade's slot therefore cannot be computed from the base by adding a step.
    achiveType_StealthKill_10 = 21,
    achiveType_StealthKill_30 = 22,
    achiveType_StealthKill_60 = 23,
    achiveType_killMechNum_1 = 24,
    achiveType_killMechNum_10 = 25,
    achiveType_pistolKill30 = 26,
    achiveType_pistolKill100 = 27,
    achiveType_pistolKill500 = 28,
    achiveType_AllKillNum500 = 29,
    achiveType_AllKillNum1000 = 30,
    achiveType_AllKillNum5000 = 31,
    achiveType_smgKill100 = 32,
    achiveType_smgKill500 = 33,
    achiveType_AssaultRifeKill100 = 34,
    achiveType_AssaultRifeKill500 = 35,
    achiveType_buyBulletNum1000 = 36,
    achiveType_buyBulletNum10000 = 37,
};

}  // namespace zefCommon
