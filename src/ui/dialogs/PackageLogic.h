#pragma once
// The pulsing package button of the main pages, mission select, the equipment view and the battle HUD:
// which shop item it offers, that item's picture, the two-hour countdown of a timed sale offer and the
// celebration of a completed package purchase. Pressing it is the carrying screen's business: it opens
// the gift offer with getPackageIdx().

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace zefUI {

class PackageLogic : public engine::Component {
public:
    static void describe(engine::Type<PackageLogic>& type);

    static constexpr double kSaleSeconds = 7200;
    /// The weighted draw of the offered package; `roll` from 1 to 99.
    static int drawPackage(int roll);
    /// The countdown text of `remaining` seconds: "hh : mm : ss".
    static std::string countdownText(double remaining);
    /// The picture of an item, and whether it shows the overlay animation ("" when none) and its
    /// natural size; false when the item keeps the current picture.
    struct Icon {
        std::string sprite;
        std::string overlay;
        bool nativeSize = false;
    };
    static bool iconFor(int item, Icon& out);

    int getPackageIdx() const { return m_curShopIdx; }
    void setPackageIdx(int idx);
    void resetIcon();

    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Text> m_textTime;
    engine::Ref<engine::Object> mCanvas;
    engine::Ref<engine::SkeletonGraphic> m_animation;
    bool m_isMissionView = false;
    bool m_isEquipView = false;
    int m_shopIdx = -1;
    int m_curShopIdx = -1;
    bool isreseticon = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void replaceSaleOffer();
    void replaceGunOffer();
    bool mChosen = false;
};

}  // namespace zefUI
