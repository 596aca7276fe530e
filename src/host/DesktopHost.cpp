/*
 * Hands the game's service registry pointers to this object's own members, and clears the registry
 * on destruction only if install() ran.
 */
#include "host/DesktopHost.h"

#include "core/services/HostServices.h"
#include "engine/scene/World.h"

namespace host {

DesktopHost::DesktopHost(engine::World& world) : mUi(world) {}

DesktopHost::~DesktopHost() {
    if (mInstalled) zefCommon::HostServices::clear();
}

void DesktopHost::install() {
    zefCommon::HostServices::install({&mActivity, &mAds, &mOfferwall, &mSocial, &mServer});
    mInstalled = true;
}

}  // namespace host
