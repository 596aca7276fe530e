#pragma once
// The multiplayer gun catalogue: the guns a match may use, with their match values (damage, rate,
// magazine, reload, range), rank grade and rent price (masked, see NetCatalogue.h). One catalogue
// lives from the launcher's first opening to the end of the app; later copies of its template remove
// themselves.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "multiplayer/frontend/NetCatalogue.h"

namespace zefCommon {

class NetWeaponData : public engine::Component {
public:
    struct GunDataInNet : NetCatalogueEntry {
        static void describe(engine::Type<GunDataInNet>& type);

        std::int32_t m_WeaponId = 0;  // a key of Global::mWeapons
        float mDamage = 0;            // one shot
        float mFireRate = 1;          // shots a second
        std::int32_t mBulletNum = 0;  // magazine
        float mBuletTime = 0;         // reload seconds
        float mMoveSpdMole = 0;       // not read
        float mRange = 0;             // world units

        /// Damage times rate, nine times that for a shotgun, truncated.
        int getPower() const;
    };

    static void describe(engine::Type<NetWeaponData>& type);

    static constexpr const char* kPrefab = "Prefabs/NetWeaponData";
    static inline NetWeaponData* s_Instance = nullptr;

    /// The first entry carrying that weapon id, or nullptr.
    GunDataInNet* getWeaponData(int wpIdx);
    /// Picks for a computer player: a handgun, and a gun of any other type.
    int getAIHnadGun() const;
    int getAIOtherGun() const;

    std::vector<GunDataInNet> mWeapons;

protected:
    void awake() override;
    void onDestroy() override;
};

/// A random index below count - 1 (never the last), or 0 for a single candidate. The catalogues' and
/// the waiting room's picks share this rule.
int pickIndexSkippingLast(int count);

}  // namespace zefCommon
