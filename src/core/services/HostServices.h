#pragma once
// Where the game finds the outside services. The app installs them at start (the desktop stand-ins, or
// none in tests that want the bridge silent); the game only reads them. Nothing here owns them.

namespace zefCommon {

class HostActivity;
class AdMediation;
class SecondOfferwall;
class SocialNetwork;
class LocalServer;

struct HostServices {
    HostActivity* activity = nullptr;
    AdMediation* ads = nullptr;
    SecondOfferwall* offerwall = nullptr;
    SocialNetwork* social = nullptr;
    LocalServer* server = nullptr;

    static HostServices& current();
    /// Replaces them all; the previous set is forgotten.
    static void install(const HostServices& services) { current() = services; }
    static void clear() { current() = HostServices{}; }
};

}  // namespace zefCommon
