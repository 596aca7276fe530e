#pragma once
// The enemy's rules that need no scene: damage through defence and the drop rolls.

#include "battle/actors/enemies/MonsterData.h"

namespace zefCommon {

/// Damage x (1 - sqrt(defence) / 100).
float damageAfterDefence(float damage, float defence);
/// The pick-up band of a roll of 1 to 99 (0 box, 1 ammunition, 2 money, 3 grenade, 4 cryo grenade,
/// 5 health), or -1 when the roll is above the bands' total.
int dropBand(const MonsterData::DropData& d, int roll);
/// The battle buff of the same roll (0 to 5 in the table's order), or -1.
int dropBuff(const MonsterData::DropData& d, int roll);
/// The weapon id of the weighted gun drop for the roll, or -1 for none.
int dropWeightedGun(const MonsterData::DropData& d, int roll);

}  // namespace zefCommon
