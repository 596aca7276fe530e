#pragma once
// The desktop stand-ins for the outside services, installed together: the host activity, the ad
// networks, the social network and the local date and code server. While installed the game's bridge
// takes this machine for its host. Uninstalls itself when destroyed.

#include <memory>

#include "host/DesktopActivity.h"
#include "host/HostUi.h"
#include "host/HouseAds.h"
#include "host/HouseSocial.h"
#include "host/LocalDateCodeServer.h"

namespace engine {
class World;
}

namespace host {

class DesktopHost {
public:
    explicit DesktopHost(engine::World& world);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Makes these the game's services (HostServices).
    void install();

    HostUi& ui() { return mUi; }
    DesktopActivity& activity() { return mActivity; }
    HouseAds& ads() { return mAds; }
    HouseOfferwall& offerwall() { return mOfferwall; }
    HouseSocial& social() { return mSocial; }
    LocalDateCodeServer& server() { return mServer; }

private:
    HostUi mUi;
    DesktopActivity mActivity{mUi};
    HouseAds mAds{mUi};
    HouseOfferwall mOfferwall{mUi};
    HouseSocial mSocial{mUi};
    LocalDateCodeServer mServer{mUi.mailbox()};
    bool mInstalled = false;
};

}  // namespace host
